"""Tool tables. `docs/tools.md` says what each effect and logic does.

    def outputs() -> Iterator[Output]:
        brush = Tool("brush", Images(mat, shadow, brush), standing(), logic="Logic_1", ...)
        yield tool_table("configs/MakeUpConfig.csv", [[brush, sponge], [comb]])   # two pages
"""

from collections.abc import Sequence
from dataclasses import KW_ONLY, astuple, dataclass

from .outputs import Table

NONE = "none"
COLUMNS = (
    *("tag", "defaultImg", "selectImg", "useImg", "page"),
    *("defaultEffect", "beforeEffect", "usingEffect", "afterEffect", "clickEffect"),
    *("logic", "particle", "boneName", "soundLoop", "soundClick"),
    *("dragPoint", "responsePoint", "actionPoint", "targetPath", "brushPath"),
    *("coin", "sort"),
)

Share = tuple[float, float]  # Shares of the use image's size, from its bottom left corner.


@dataclass(frozen=True)
class Images:
    """The paths of a tool's pictures. `normal` gives the tool its size; `use` follows the finger."""

    normal: str
    select: str = ""
    use: str = ""


@dataclass(frozen=True)
class Effects:
    """The effect class that runs as the tool enters each of its states."""

    default: str = NONE
    before: str = NONE
    using: str = NONE
    after: str = NONE
    click: str = NONE


def standing(using: str = "UsingShadow_5") -> Effects:
    """Suit three pictures of one size: a mat that stays, a shadow, and the tool standing on them."""
    return Effects("DefaultShadow_3", NONE, using, "AfterShadow_4_Ext", "ClickShadow_2")


@dataclass(frozen=True)
class Tool:
    """One row of a tool table."""

    tag: str
    images: Images
    effects: Effects = Effects()
    _: KW_ONLY
    logic: str = "OperateLogic"
    bone: str | Sequence[str] = ""  # A list is written between braces.
    target: str = ""
    brush: str = ""
    particle: str = ""
    sound_loop: str = ""
    sound_click: str = ""
    drag: Share = (0.5, 0.5)  # Held under the finger.
    response: Share = (0.5, 0.5)  # Where it acts on the model.
    action: Share | None = None  # Where its particle shows; the response point unless given.
    coin: str = ""  # The sort of the catalogue row that pays for using it.
    sort: str = ""  # The sort of the catalogue row that locks it.

    def cells(self, page: int) -> list[object]:
        """Give the row in the order of `COLUMNS`."""
        bone = self.bone if isinstance(self.bone, str) else _braced(self.bone)
        points = (self.drag, self.response, self.action or self.response)
        return [
            *(self.tag, *astuple(self.images), page, *astuple(self.effects)),
            *(self.logic, self.particle, bone, self.sound_loop, self.sound_click),
            *(_braced([f"{share:.4g}" for share in point]) for point in points),
            *(self.target, self.brush, self.coin, self.sort),
        ]


def _braced(items: Sequence[str]) -> str:
    return "{" + ",".join(items) + "}"


def tool_table(path: str, pages: Sequence[Sequence[Tool]]) -> Table:
    """Write the tools of each tray page, from left to right."""
    rows = [tool.cells(page) for page, tools in enumerate(pages, 1) for tool in tools]
    return Table(path, COLUMNS, rows)
