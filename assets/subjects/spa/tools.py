"""The spa's tool table, and the catalogue rows that lock its tools or pay for using them.

The game knows the tools by page and position. Only treats are locked, never a step.
"""

from collections.abc import Iterator
from dataclasses import dataclass

from pipeline.catalogue import VIDEO, Mode, Row, earns, price
from pipeline.outputs import Output
from pipeline.tools import NONE, Effects, Tool, standing, tool_table
from sketchbook.geometry import Point

from .effects import FOAM, PAINT_BRUSH, SMALL_FOAM, WIPE_BRUSH, particle_path
from .model import layer_path, own_path
from .tray import on_stand, pair_on_stand, share

FIRST_ID = 25001
PAYS = "spa_tool_pays"
TERMS = {
    PAYS: earns(2),
    "spa_tool_steamer": VIDEO,
    "spa_tool_orange": VIDEO,
    "spa_tool_heart_pad": price(15),
    "spa_tool_powder": price(20),
}

UPRIGHT = "UsingShadow_5"
LEANING = "UsingShadow_11"
TILTED = "UsingShadow_3"
PICK_SOUND = "sound/tool/pick.mp3"


@dataclass(frozen=True)
class Handling:
    """How a tool looks and sounds. It is held by `grip` and works at `tip`, in its drawing."""

    stand: str
    held: str  # The using effect that turns it.
    grip: Point
    tip: Point
    sound: str
    spray: str = ""


SHOWER = Handling("mat_gold", UPRIGHT, (28, -90), (-28, -136), "water", "water")
HANDLING = {
    "shampoo": Handling("mat_mint", TILTED, (0, -80), (-38, -166), "foam", "bubbles"),
    "conditioner": Handling("mat_mint", TILTED, (0, -90), (0, -172), "squeeze"),
    "drier": Handling("mat_mint", UPRIGHT, (24, -70), (-84, -129), "drier", "wind"),
    "towel": Handling("mat_gold", LEANING, (0, -50), (0, -70), "towel", "twinkles"),
    "cleanser": Handling("mat_pink", TILTED, (0, -60), (0, -150), "foam", "bubbles"),
    "scrub": Handling("mat_mint", TILTED, (0, -36), (0, -104), "rub"),
    "sponge": Handling("mat_pink", LEANING, (0, -36), (0, -60), "rub", "bubbles"),
    "steamer": Handling("mat_pink", UPRIGHT, (0, -56), (-30, -156), "steam", "steam"),
    "spot_wand": Handling("mat_mint", LEANING, (0, -70), (0, -160), "pop", "twinkles"),
    "roller": Handling("mat_gold", LEANING, (0, -60), (0, -147), "rub", "twinkles"),
    "clay_brush": Handling("clay_bowl", TILTED, (56, -46), (61, -128), "brush"),
    "roll_on": Handling("mat_mint", TILTED, (0, -76), (0, -160), "cream", "ping"),
    "tweezers_u2": Handling("mat_pink", TILTED, (0, -76), (0, -164), "pluck", "ping"),
    "cream": Handling("mat_mint", TILTED, (0, -36), (0, -116), "cream"),
    "puff": Handling("powder_box", LEANING, (0, -56), (0, -84), "puff", "twinkles"),
    **{f"shower_{colour}": SHOWER for colour in ("sky", "pink", "mint", "lilac")},
}


def _tool(name: str, **cells: str) -> Tool:
    """Describe the tool with this picture."""
    handling = HANDLING[name]
    return Tool(
        name,
        on_stand(name, handling.stand),
        standing(handling.held),
        drag=share(handling.grip),
        response=share(handling.tip),
        particle=particle_path(handling.spray) if handling.spray else "",
        sound_loop=f"sound/tool/{handling.sound}.mp3",
        sound_click=PICK_SOUND,
        **cells,
    )


def _paints(bone: str, target: str = "", *, logic: str = "Logic_1") -> dict[str, str]:
    """Give the cells of a tool that reveals a picture on a bone."""
    return dict(logic=logic, bone=bone, target=target or layer_path(bone), brush=PAINT_BRUSH)


def _wipes(bone: str, target: str = "", *, logic: str = "Logic_2") -> dict[str, str]:
    """Give the cells of a tool that wears away what is on a bone, which starts as `target`."""
    return dict(logic=logic, bone=bone, target=target, brush=WIPE_BRUSH)


def _eye_masks(tag: str, stand: str, **cells: str) -> Tool:
    """Describe a pair of eye masks."""
    return Tool(
        tag,
        pair_on_stand(tag, stand),
        Effects("DefaultEyeMask_1", NONE, "UsingEyeMask_1", "AfterEyeMask_1", "ClickEyeMask_1"),
        logic="LogicEyeMask_1",
        bone=("eye_mask_1", "eye_mask_2"),
        sound_click=PICK_SOUND,
        **cells,
    )


def _pages() -> list[list[Tool]]:
    """List the ten steps of a spa visit."""
    rinses_foam = "Logic_2_ext"
    return [
        [
            _tool("shampoo", logic="Logic_1_ext", bone="mess_hair", target=FOAM, coin=PAYS),
            _tool("shower_sky", logic=rinses_foam),
        ],
        [
            _tool("conditioner", **_paints("conditioner_on_hair", own_path("conditioner_on_hair"))),
            _tool("shower_pink", **_wipes("conditioner_on_hair")),
        ],
        [_tool("drier", logic="Logic_7"), _tool("towel", logic="Logic_7", coin=PAYS)],
        [
            _tool("cleanser", logic="Logic_1_ext", bone="smudges", target=SMALL_FOAM),
            _tool("shower_mint", **_wipes("smudges", layer_path("smudges"), logic=rinses_foam)),
        ],
        [
            _tool("scrub", **_paints("facial_scrub"), coin=PAYS),
            _tool("sponge", **_wipes("facial_scrub")),
        ],
        [
            _tool("steamer", **_paints("water_drop", logic="Logic_9"), sort="spa_tool_steamer"),
            _tool("spot_wand", logic="Logic_6", bone="acne_", coin=PAYS),
            _tool("roller", **_wipes("red_patches", layer_path("red_patches"))),
        ],
        [
            _tool("clay_brush", **_paints("facial_mask"), coin=PAYS),
            _tool("shower_lilac", **_wipes("facial_mask")),
        ],
        [
            _eye_masks("cucumber", "saucer_lilac", coin=PAYS),
            _eye_masks("orange", "saucer_sky", sort="spa_tool_orange"),
            _eye_masks("heart_pad", "saucer_mint", sort="spa_tool_heart_pad"),
        ],
        [
            _tool("roll_on", logic="MyLogic_e8", bone="dark_circle_"),
            _tool("tweezers_u2", logic="MyLogic_e8", bone="brow_"),
        ],
        [
            _tool("cream", **_paints("cream", logic="Logic_9"), coin=PAYS),
            _tool("puff", **_paints("powder"), sort="spa_tool_powder"),
        ],
    ]


def outputs() -> Iterator[Output]:
    """Give the tool table."""
    yield tool_table("configs/SpaConfig.csv", _pages())


def catalogue() -> Iterator[Row]:
    """Give one row for each sort that the table names."""
    for index, (sort, terms) in enumerate(TERMS.items()):
        yield Row(FIRST_ID + 100 * index, Mode.OTHER, sort, terms)
