"""One make-up tool, from which come its pictures and its row of the tool table.

A tool is three pictures of one size: what stays on the table, a shadow, and what is picked up.
"""

from collections.abc import Iterator
from dataclasses import KW_ONLY, dataclass

from pipeline.catalogue import FREE, Terms
from pipeline.outputs import Image, Output
from pipeline.tools import Effects, Images, Tool, standing
from sketchbook import vanity
from sketchbook.palette import Ramp
from sketchbook.shading import ground_shadow
from sketchbook.svg import Picture, place

from .grids import ROOT

BRUSH = "content/brush/solid_brush_48.png"
GROUND = 38  # How far above the bottom of its pictures a tool stands, clear of the page dots.
EARNING = "makeup_tool_earning"
IN_A_POT = "DefaultLipGross"  # The effect that draws what stays in front of what is held.


@dataclass(frozen=True)
class Utensil:
    """One tool: its artwork, drawn round its spot on the table, and what it does."""

    name: str
    category: str
    held: str
    _: KW_ONLY
    mat: Ramp
    beside: str = ""  # What stays behind on the mat.
    size: tuple[int, int] = (190, 210)
    held_x: float = 0
    grip: float = 50  # How far up the finger holds it,
    tip: float = 100  # and how far up it paints.
    effects: Effects = standing()
    bone: str = ""  # Empty for a tool that only opens its grid.
    logic: str = "MyLogic_4"
    sound: str = "brush"
    tag: str = ""
    terms: Terms = FREE
    earning: bool = False

    @property
    def lock(self) -> str:
        """The sort of the catalogue row that locks it, if any does."""
        return "" if self.terms == FREE else f"makeup_tool_{self.name}"

    @property
    def images(self) -> Images:
        """The paths of its pictures. One that stands in a pot has no shadow of its own."""
        stem = f"{ROOT}/tools/{self.name}"
        shadow = "" if self.effects.default == IN_A_POT else f"{stem}_shadow.png"
        return Images(f"{stem}_mat.png", shadow, f"{stem}_held.png")

    def mat_picture(self, beside: str) -> Picture:
        """Draw the mat with whatever stays on it."""
        return self._picture(vanity.mat(self.mat, reach=self.size[0] / 2 - 5) + beside)

    def held_picture(self, held: str) -> Picture:
        """Draw what follows the finger."""
        return self._picture(place(held, (self.held_x, 0)))

    def pictures(self) -> Iterator[Output]:
        """Give its pictures."""
        shadow = ground_shadow((self.held_x + 2, 4), (min(36, self.size[0] / 3), 8))
        yield Image(self.images.normal, self.mat_picture(self.beside))
        if self.images.select:
            yield Image(self.images.select, self._picture(shadow))
        yield Image(self.images.use, self.held_picture(self.held))

    def row(self) -> Tool:
        """Give its row of the tool table."""
        return Tool(
            self.tag or self.name,
            self.images,
            self.effects,
            logic=self.logic if self.bone else "OperateLogic",
            bone=self.bone,
            target=self.category,
            brush=BRUSH if self.bone else "",
            sound_loop=f"sound/tool/{self.sound}.mp3" if self.bone else "",
            sound_click="sound/tool/pick.mp3",
            drag=self._share(self.grip),
            response=self._share(self.tip),
            coin=EARNING if self.earning else "",
            sort=self.lock,
        )

    def _picture(self, art: str) -> Picture:
        width, height = self.size
        return Picture(art, size=self.size, top_left=(-width / 2, GROUND - height))

    def _share(self, up: float) -> tuple[float, float]:
        width, height = self.size
        return 0.5 + self.held_x / width, (GROUND + up) / height
