"""The cake area's tray, and the kitchen that it stands in."""

from collections.abc import Callable, Iterator
from dataclasses import KW_ONLY, dataclass

from pipeline.catalogue import VIDEO, Mode, Row, earns
from pipeline.outputs import Image, Output
from pipeline.tools import Images, Tool, standing, tool_table
from sketchbook import vanity
from sketchbook.bakery import kitchen, utensils
from sketchbook.buttons import centred
from sketchbook.geometry import ORIGIN
from sketchbook.palette import GOLD, MINT, PEACH, PINK, SKY, WHITE, Ramp
from sketchbook.shading import ground_shadow
from sketchbook.svg import Picture, circle, place

from .grids import ROOT

SIZE = (190, 210)
GROUND = 40  # How far above the bottom of its pictures a tool stands, clear of the page dots.
BRUSH = f"{ROOT}/tools/brush.png"
BRUSH_RADIUS = 44
EARNING = "cake_tool_earning"
SHAKER_LOCK = "cake_tool_shaker"


@dataclass(frozen=True)
class Stroke:
    """How a tool paints its category onto the cake."""

    sound: str
    grip: float  # How far up the finger holds it,
    tip: float  # and how far up it paints.
    lift: str


@dataclass(frozen=True)
class KitchenTool:
    """One tool. Without a stroke it only opens its category's grid."""

    category: str
    held: Callable[[], str]
    mat: Ramp
    _: KW_ONLY
    beside: Callable[[], str] = str  # What stays behind on the mat.
    held_x: float = 0
    stroke: Stroke | None = None
    lock: str = ""

    @property
    def images(self) -> Images:
        """The paths of its three pictures."""
        parts = ("mat", "shadow", "held")
        return Images(*(f"{ROOT}/tools/{self.category}_{part}.png" for part in parts))

    def pictures(self) -> Iterator[Output]:
        """Give its three pictures."""
        mat = vanity.mat(self.mat, reach=SIZE[0] / 2 - 5)
        yield Image(self.images.normal, _picture(mat + place(self.beside(), (-self.held_x / 3, 4))))
        yield Image(self.images.select, _picture(ground_shadow((self.held_x + 2, 4), (40, 9))))
        yield Image(self.images.use, _picture(place(self.held(), (self.held_x, 0))))

    def row(self) -> Tool:
        """Give its row of the tool table."""
        if self.stroke is None:
            return Tool(self.category, self.images, standing(), target=self.category)
        return Tool(
            self.category,
            self.images,
            standing(self.stroke.lift),
            logic="MyLogic_6",
            bone=f"{self.category}_1",
            target=self.category,
            brush=BRUSH,
            sound_loop=f"sound/tool/{self.stroke.sound}.mp3",
            drag=self._share(self.stroke.grip),
            response=self._share(self.stroke.tip),
            coin=EARNING,
            sort=self.lock,
        )

    def _share(self, up: float) -> tuple[float, float]:
        return 0.5 + self.held_x / SIZE[0], (GROUND + up) / SIZE[1]


def _picture(art: str) -> Picture:
    """Frame artwork that stands on its origin."""
    return Picture(art, size=SIZE, top_left=(-SIZE[0] / 2, GROUND - SIZE[1]))


SMEARING = Stroke("cream", grip=70, tip=utensils.BLADE_HEIGHT, lift="UsingShadow_11")
SHAKING = Stroke("sparkle", grip=50, tip=utensils.SHAKER_HEIGHT + 20, lift="UsingShadow_12")

PAGES = [
    [
        KitchenTool("sponge", utensils.plain_cake, PINK),
        KitchenTool("stand", utensils.empty_stand, MINT),
    ],
    [
        KitchenTool("trim", utensils.piping_bag, GOLD),
        KitchenTool(
            "cream", utensils.spatula, PINK, beside=utensils.cream_bowl, held_x=56, stroke=SMEARING
        ),
        KitchenTool("sprinkles", utensils.shaker, MINT, stroke=SHAKING, lock=SHAKER_LOCK),
    ],
    [
        KitchenTool("fruit", utensils.fruit_bowl, PEACH),
        KitchenTool("candy_corn", utensils.sweet_jar, SKY),
        KitchenTool("decoration", utensils.topper_box, PINK),
    ],
]


def outputs() -> Iterator[Output]:
    """Give the background, the tools and their table."""
    yield Image(
        "bg/cake.jpg",
        lambda: Picture(kitchen.kitchen(), size=kitchen.SIZE, top_left=kitchen.TOP_LEFT),
    )
    yield Image(BRUSH, centred(circle(ORIGIN, BRUSH_RADIUS - 1, WHITE), (2 * BRUSH_RADIUS,) * 2))
    yield tool_table("configs/CakeConfig.csv", [[tool.row() for tool in page] for page in PAGES])
    for page in PAGES:
        for tool in page:
            yield from tool.pictures()


def catalogue() -> Iterator[Row]:
    """Give the rows that pay for painting and lock the shaker."""
    yield Row(41001, Mode.CAKE, EARNING, earns(2))
    yield Row(41101, Mode.CAKE, SHAKER_LOCK, VIDEO)
