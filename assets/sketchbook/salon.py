"""The hair styles that can be chosen, in the order of the grid, as the two pictures a model wears.

Style n is `STYLES[n - 1]`. The first five are the girls' own, so a girl's number is her style's.
"""

from collections.abc import Callable
from dataclasses import dataclass

from . import party_hairstyles as party
from .cast import GIRLS, LISA
from .face import FACE_OUTLINE, LASH_COLOUR, shadow_on_face, silhouette
from .hair import Hairdo
from .palette import BERRY, HairRamp, SkinRamp
from .shading import glow
from .svg import Pen, both_sides, circle, cut_out, ellipse, line, line_weight, path, place, stack

CANDYFLOSS = HairRamp(
    shine="#fff0f7", light="#ffb8d9", base="#ff8fc0", shade="#dd5c9e", line="#a3336f"
)
COCOA = HairRamp(shine="#e8b48c", light="#96603f", base="#6e402e", shade="#4d2822", line="#33161a")
LAVENDER = HairRamp(
    shine="#f7edff", light="#cdb0fa", base="#a884ec", shade="#7d58c7", line="#523496"
)
CHESTNUT = HairRamp(
    shine="#e0a070", light="#8c5236", base="#633428", shade="#47221f", line="#2e1418"
)
GINGER = HairRamp(shine="#ffe6b8", light="#ffab5e", base="#f0803c", shade="#c4552b", line="#8a3420")
FROST = HairRamp(shine="#ffffff", light="#fff8e3", base="#f7e6bd", shade="#d9b98c", line="#a8825e")
LAGOON = HairRamp(shine="#e8fffb", light="#8ae8dd", base="#4cc7cf", shade="#2e93b3", line="#1c5f87")


@dataclass(frozen=True)
class Style:
    """A hairstyle in the colour it comes in."""

    name: str
    draw: Callable[[HairRamp], Hairdo]
    colour: HairRamp
    tied: bool = False  # Whether its accessory holds it up. The others leave room for headwear.

    def front(self) -> str:
        """Draw part 1, which lies over the face and the shoulders, in head space."""
        hairdo = self.draw(self.colour)
        return stack(
            cut_out(hairdo.back, silhouette()) if hairdo.over_shoulders else "",
            shadow_on_face(*(lock.outline for lock in hairdo.shadow_locks)),
            hairdo.front,
            hairdo.accessory if self.tied else "",
        )

    def back(self) -> str:
        """Draw part 2, which lies behind the whole girl, in head space."""
        return self.draw(self.colour).back

    def on_doll(self, skin: SkinRamp) -> str:
        """Draw the style round a doll's simple face, about 80 across; the origin is its middle."""
        with line_weight(3.5):
            hairdo = self.draw(self.colour)
            face = path(FACE_OUTLINE, skin.base, skin.pen())
        doll = stack(
            hairdo.back,
            face,
            both_sides(
                glow((116, 486), (64, 46), skin.blush),
                ellipse((80, 410), (25, 32), LASH_COLOUR),
            ),
            *(circle((x, 398), 9, "#ffffff") for x in (-88, 72)),
            line("M-36,510Q0,550 36,510", Pen(BERRY.shade, width=14)),
            hairdo.front,
            hairdo.accessory if self.tied else "",
        )
        return place(place(doll, (0, -380)), scale=0.115)


STYLES = (
    *(Style(f"{girl.name}'s own", girl.hairstyle, girl.hair, tied=girl is LISA) for girl in GIRLS),
    Style("ballet bun", party.ballet_bun, COCOA),
    Style("pigtails", party.pigtails, CANDYFLOSS),
    Style("cloud of curls", party.curl_cloud, CHESTNUT),
    Style("long and straight", party.long_and_straight, LAVENDER),
    Style("ringlets", party.ringlets, GINGER),
    Style("side braid", party.side_braid, FROST),
    Style("space buns", party.space_buns, LAGOON),
)
