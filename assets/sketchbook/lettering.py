"""Fat sugar lettering: the "Party Day" logo and numbers that stand out on any background."""

from dataclasses import dataclass

from .cake import candle
from .geometry import Point
from .glyphs import DIGIT_SPACING, numeral
from .ornaments import heart, sparkle, star
from .palette import BERRY, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE, Ramp, mix
from .svg import Pen, blur, line, place, stack

# The centre lines of the letters, standing on y=0, and the dashes of gloss that go with them.
_STROKES = {
    "P": "M-28,0V-116H-2C52,-116 52,-46 -2,-46H-28",
    "D": "M-34,0V-116H-12C66,-116 66,0 -12,0Z",
    "a": "M30,-68V0M30,-34C30,-82 -34,-80 -34,-34C-34,12 30,14 30,-34",
    "r": "M-16,-68V0M-16,-32C-14,-60 4,-72 24,-66",
    "t": "M-4,-98V-24C-4,-2 8,2 22,-2M-24,-66H22",
    "y": "M-28,-68V-36C-28,6 28,6 28,-36M28,-68V6C28,50 -10,52 -24,36",
}
_GLOSS = {
    "P": "M-33,-76V-116Q-33,-121 -26,-121H-8M-33,-60V-59",
    "D": "M-39,-76V-116Q-39,-121 -32,-121H-14M-39,-60V-59",
    "a": "M-39,-42C-37,-60 -26,-72 -10,-74M27,-72V-71",
    "r": "M-21,-70V-46M10,-72H18",
    "t": "M-9,-100V-84M-26,-71H-20",
    "y": "M-33,-70V-44M23,-70V-56",
}
_THICKNESS = 33


@dataclass(frozen=True)
class Letter:
    """One letter of the logo: its colour, where its foot stands and how it leans."""

    sign: str
    ramp: Ramp
    at: Point
    angle: float


LOGO = (
    Letter("P", PINK, (-186, -8), -9),
    Letter("a", GOLD, (-88, -22), -4),
    Letter("r", MINT, (4, -28), 0),
    Letter("t", SKY, (82, -24), 4),
    Letter("y", LILAC, (176, -16), 9),
    Letter("D", BERRY, (-110, 146), -5),
    Letter("a", PEACH, (2, 136), 0),
    Letter("y", LEAF, (108, 140), 6),
)


def sugar_letter(sign: str, ramp: Ramp) -> str:
    """Draw one plump glossy letter; the origin is the middle of its foot."""

    def coat(colour: str, width: float, shift: Point) -> str:
        """Trace the letter once."""
        return place(line(_STROKES[sign], Pen(colour, width=width)), shift)

    return stack(
        coat(ramp.line, _THICKNESS + 6, (0, 1.5)),
        coat(ramp.shade, _THICKNESS, (0, 1)),
        coat(ramp.base, _THICKNESS - 7, (-1.5, -2)),
        blur(coat(mix(ramp.light, ramp.base, 0.25), _THICKNESS - 21, (-3, -4)), radius=3),
        line(_GLOSS[sign], Pen(WHITE, width=6), opacity=0.9),
    )


def logo_backing() -> str:
    """Draw the white icing that the logo's letters sit on; the origin is the logo's middle."""

    def spread(colour: str, width: float) -> str:
        """Trace every letter, and the gaps between them, with a very broad line."""
        pen = Pen(colour, width=width)
        letters = (place(line(_STROKES[x.sign], pen), x.at, angle=x.angle) for x in LOGO)
        return stack(*letters, line("M-190,-70H170V-20L110,30V110H-120V0L-190,-20M-90,20H110", pen))

    return stack(
        blur(place(spread(SHADOW, 78), (0, 14), opacity=0.3), radius=6),
        place(spread(PINK.line, 84), (0, 4)),
        place(spread(PINK.base, 79), (0, 4)),
        spread(WHITE, 68),
        line("M-90,-40H100V90H-90Z", Pen(WHITE, width=110)),
    )


def logo_trimmings() -> str:
    """Draw the candle, stars and heart round the logo; the origin is the logo's middle."""
    return stack(
        place(candle(PINK), (4, -112), scale=0.95),
        star((-196, 84), radius=36, angle=-16),
        star((168, -134), radius=24, angle=14),
        heart((196, 96), radius=29, angle=18),
        sparkle((-84, -142), GOLD.base, radius=16),
        sparkle((70, 26), GOLD.base, radius=13),
    )


def logo() -> str:
    """Draw the whole logo, which fits in 570 by 480; the origin is its middle."""
    letters = (place(sugar_letter(x.sign, x.ramp), x.at, angle=x.angle) for x in LOGO)
    return stack(logo_backing(), *letters, logo_trimmings())


def bold_number(value: int | str, ramp: Ramp = GOLD, *, height: float = 26) -> str:
    """Draw a white number, or signs such as "+20" and "x2", outlined; the origin is its middle."""
    digits = stack(
        place(numeral(value, ramp.line, width=8.4), (0, 0.7)), numeral(value, WHITE, width=4.2)
    )
    first = -(len(str(value)) - 1) * DIGIT_SPACING / 2
    return place(place(digits, (first, 0)), scale=height / 26)
