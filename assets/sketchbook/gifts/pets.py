"""Presents to cuddle. Each is about 200 high; the origin is the middle of its foot."""

from ..geometry import Curve, Point, Size, oval, tube, widths
from ..ornaments import bow, flower, heart, heart_outline, pearl, sparkle, star, star_outline
from ..palette import BERRY, CREAM, GOLD, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from ..scenery import WOOD
from ..shading import ball, cylinder, glow, highlight, part, sliver, top_lit
from ..svg import (
    Pen,
    both_sides,
    circle,
    ellipse,
    line,
    linear,
    path,
    pattern,
    place,
    rectangle,
    stack,
)
from ..wardrobe.critters import EYE_COLOUR

HONEY = Ramp(light="#ffe9bd", base="#f7c177", shade="#e29a4c", line="#a2602b")
TOFFEE = Ramp(light="#e0a877", base="#bd7848", shade="#9a5633", line="#6e3822")
SNOW = Ramp(light=WHITE, base="#fdf7ff", shade="#e0cff5", line="#9b7cc8")
SMILE = Pen(EYE_COLOUR, width=2)


def _plump(centre: Point, radii: Size, ramp: Ramp, *, angle: float = 0) -> str:
    """Draw a soft, rounded limb or body."""
    return ellipse(centre, radii, ball(ramp), ramp.pen(width=2.2), angle=angle)


def _lock(spine: str, ramp: Ramp, *thickness: float) -> str:
    """Draw a tail or a lock of hair that swells and tapers along a cubic path."""
    outline = tube(Curve(spine), widths(*thickness), segments=14)
    return part(
        outline, top_lit(ramp), ramp.pen(width=2), sliver(spine, WHITE, width=3, opacity=0.5)
    )


def _eyes(centre: Point, iris: Ramp, *, apart: float, lashes: bool = False) -> str:
    """Draw two big shining eyes over rosy cheeks, round the point between them."""
    eye = stack(
        ellipse((0, 0), (10, 12), linear(EYE_COLOUR, EYE_COLOUR, iris.base), SMILE),
        ellipse((0, -1), (6, 7.4), EYE_COLOUR),
        circle((-3.4, -4.6), 4, WHITE),
        circle((3.8, 4.4), 1.9, WHITE),
    )
    flicks = line(f"M{apart + 7},-8l7,-5M{apart + 9},-3l7,-2", SMILE) if lashes else ""
    cheek = glow((apart + 13, 17), (15, 10), PINK.base, opacity=0.75)
    return place(
        both_sides(cheek, flicks) + place(eye, (-apart, 0)) + place(eye, (apart, 0)), centre
    )


def _mouth(y: float, *, tongue: bool) -> str:
    """Draw the two curls of a muzzle, hanging from a nose at this height."""
    lolling = path(
        f"M-7,{y + 11}C-9,{y + 28} 9,{y + 28} 7,{y + 11}L0,{y + 7}Z",
        top_lit(PINK),
        BERRY.pen(width=1.6),
    )
    return (lolling if tongue else "") + both_sides(
        line(f"M0,{y}V{y + 6}C2,{y + 13} 11,{y + 13} 14,{y + 6}", SMILE)
    )


def _nose(y: float, colour: str, *, size: float = 1) -> str:
    """Draw a shiny button nose at this height."""
    button = path("M-9,-3C-8,-8 8,-8 9,-3C9,2 3,6 0,6C-3,6 -9,2 -9,-3Z", colour)
    return place(button + ellipse((-2.5, -3.4), (3.4, 1.5), WHITE, opacity=0.8), (0, y), scale=size)


def _sole(centre: Point, ramp: Ramp, pad: Ramp) -> str:
    """Draw a foot held up to show its pads, round a centre."""
    toes = (circle(spot, 3.8, pad.base) for spot in ((-10, -8), (0, -13), (10, -8)))
    pads = stack(*toes, path(heart_outline((0, 6), radius=10), top_lit(pad)))
    return place(_plump((0, 0), (22, 24), ramp) + pads, centre, angle=16)


def puppy() -> str:
    """Draw a floppy-eared puppy with its ball."""
    leg = path(
        "M6,-62C4,-40 6,-24 3,-12C0,4 36,4 32,-12C28,-26 32,-44 32,-62",
        top_lit(HONEY),
        HONEY.pen(width=2.2),
    )
    toes = line("M13,-8V-1M22,-8V-1", HONEY.pen(width=1.6))
    ear = part(
        "M30,-46C58,-56 82,-16 78,14C74,40 46,34 46,8C46,-14 40,-30 30,-46Z",
        ball(TOFFEE),
        TOFFEE.pen(width=2.2),
        highlight("M52,-38C62,-30 68,-18 70,-6", width=4, opacity=0.45),
    )
    blaze = path("M-5,-52C-4,-20 -12,-4 -26,12C-40,50 40,50 26,12C12,-4 4,-20 5,-52Z", CREAM.base)
    head = stack(
        part(oval((0, 0), (58, 48)), ball(HONEY), HONEY.pen(width=2.2), blaze),
        both_sides(ear, line("M18,-22Q25,-27 32,-22", TOFFEE.pen(width=2))),
        _eyes((0, -3), TOFFEE, apart=25),
        _mouth(17, tongue=True),
        _nose(14, EYE_COLOUR),
        place(bow(PINK, dotted=True, line_width=5), (34, -44), scale=0.38, angle=24),
    )
    toy = part(
        oval((0, 0), (20, 20)),
        ball(SKY),
        SKY.pen(width=2),
        path(star_outline((0, 0), radius=13), WHITE),
    )
    return stack(
        _lock("M40,-30C70,-32 84,-54 78,-84", TOFFEE, 16, 20, 15, 2),
        both_sides(_plump((38, -28), (22, 26), HONEY), _plump((50, -9), (19, 10), HONEY)),
        _plump((0, -54), (42, 50), HONEY),
        ellipse((0, -60), (22, 34), CREAM.base),
        both_sides(leg, toes),
        path("M-36,-98Q0,-80 36,-98V-86Q0,-66 -36,-86Z", top_lit(BERRY), BERRY.pen(width=2)),
        heart((0, -69), GOLD, radius=11),
        place(head, (0, -138), angle=-7),
        place(toy, (-72, -19), angle=-14),
    )


def kitten() -> str:
    """Draw a white kitten in a basket, with a ball of wool."""
    ear = stack(
        path("M14,-38C26,-56 42,-68 54,-68C60,-50 58,-30 52,-14Z", ball(SNOW), SNOW.pen(width=2.2)),
        path("M28,-42C34,-50 42,-56 48,-58C51,-48 50,-38 48,-28Z", top_lit(PINK.paled(0.25))),
    )
    stripes = (
        sliver(f"M{x},-52C{x},-44 {x},-36 {x * 0.8},-24", LILAC.light, width=7)
        for x in (-13, 0, 13)
    )
    head = stack(
        both_sides(ear),
        part(oval((0, 0), (60, 46)), ball(SNOW), SNOW.pen(width=2.2), *stripes),
        _eyes((0, 0), SKY, apart=25, lashes=True),
        _mouth(16, tongue=False),
        _nose(14, PINK.shade, size=0.65),
        both_sides(line("M46,14L72,10M46,21L70,25", SNOW.pen(width=1.5))),
        flower((-40, -36), PINK, radius=15),
    )
    weave = pattern(
        line("M0,6q8,-6 16,0M8,13q8,-6 16,0M-8,13q8,-6 16,0", WOOD.pen(width=1.3)), tile=(16, 14)
    )
    basket = "M-72,-58H72C72,-20 62,0 44,0H-44C-62,0 -72,-20 -72,-58Z"
    strands = line(
        "M-20,-6Q0,-14 16,-14M-20,3Q0,-6 20,-5M-16,12Q2,3 20,4M-8,-20Q-14,0 -4,20",
        LILAC.pen(width=1.3),
    )
    paw = _plump((30, -62), (16, 13), SNOW) + line("M25,-57v6M35,-57v6", SNOW.pen(width=1.5))
    return stack(
        _lock("M50,-60C86,-66 70,-104 90,-122", SNOW, 16, 18, 19, 15, 4),
        _plump((0, -70), (46, 36), SNOW),
        part(basket, cylinder(WOOD), WOOD.pen(), path(basket, weave, opacity=0.6)),
        rectangle((-78, -66), (156, 20), top_lit(PINK), PINK.pen(width=2), corner=10),
        place(bow(BERRY, tails=True, line_width=4), (0, -42), scale=0.48),
        place(head, (0, -124), angle=6),
        both_sides(paw),
        place(part(oval((0, 0), (19, 19)), ball(LILAC), LILAC.pen(width=2), strands), (68, -18)),
    )


def teddy() -> str:
    """Draw a big teddy bear hugging a heart."""
    ear = _plump((44, -38), (21, 21), WOOD) + circle((44, -38), 11, top_lit(PINK.paled(0.3)))
    head = stack(
        both_sides(ear),
        _plump((0, 0), (57, 48), WOOD),
        line("M0,-47V-24", Pen(WOOD.shade, width=1.6, dashes="4 4")),
        ellipse((0, 19), (24, 20), linear(CREAM.base, PEACH.light), Pen(WOOD.shade, width=1.4)),
        _eyes((0, -5), TOFFEE, apart=27),
        _mouth(15, tongue=False),
        _nose(11, TOFFEE.line),
        highlight("M-42,-20C-36,-32 -26,-39 -14,-41", width=5, opacity=0.6),
    )
    return stack(
        _plump((0, -54), (50, 52), WOOD),
        place(head, (0, -144), angle=-5),
        heart((0, -52), BERRY, radius=37),
        place(bow(SKY, dotted=True, line_width=4), (0, -94), scale=0.5),
        both_sides(_plump((44, -66), (26, 16), WOOD, angle=-38), _sole((50, -23), WOOD, PINK)),
    )


def _hoofed_leg(x: float, *, angle: float = 0) -> str:
    """Draw a pony's leg with a golden hoof, hanging from its hip at this x."""
    hoof = rectangle((-16, 42), (32, 16), cylinder(GOLD), GOLD.pen(width=1.6))
    leg = part(
        "M-13,0L-14,50Q-14,56 -8,56H8Q14,56 14,50L12,0Z", cylinder(SNOW), SNOW.pen(width=2.2), hoof
    )
    return place(leg, (x, -56), angle=angle)


def _unicorn_head() -> str:
    """Draw the unicorn's head, turned to the eye; the origin is its middle."""
    ear = path(
        "M22,-34C26,-52 38,-62 48,-62C52,-48 48,-34 40,-24Z", ball(SNOW), SNOW.pen(width=2.2)
    ) + path("M31,-36Q35,-50 43,-54Q45,-42 39,-32Z", PINK.light)
    twists = line("M-12,-52L12,-60M-10,-65L10,-72M-8,-78L8,-83", GOLD.pen(width=1.5))
    muzzle = ellipse((0, 36), (34, 21), linear("#ffeaf4", PINK.light))
    skull = "M0,-44C34,-44 52,-22 50,4C49,22 34,52 0,52C-34,52 -49,22 -50,4C-52,-22 -34,-44 0,-44Z"
    return stack(
        both_sides(ear),
        part(skull, ball(SNOW), SNOW.pen(width=2.2), muzzle),
        _eyes((0, 2), LILAC, apart=23, lashes=True),
        both_sides(ellipse((10, 28), (2.2, 3), PINK.shade)),
        line("M-11,37Q0,46 11,37", SMILE),
        part("M-11,-42L0,-98L11,-42Z", cylinder(GOLD), GOLD.pen(width=2), twists),
        _lock("M4,-44C22,-46 36,-34 40,-16", SKY, 10, 20, 14, 1),
        _lock("M8,-42C-16,-52 -44,-40 -54,-10", LILAC, 10, 22, 18, 1),
        _lock("M10,-42C0,-36 -10,-22 -30,-18", PINK, 12, 22, 15, 1),
        sparkle((12, -90), GOLD.base, radius=10),
    )


def unicorn() -> str:
    """Draw a winged unicorn foal with a rainbow mane and tail."""
    tail = (
        _lock(
            f"M56,-78C{96 - step * 9},{-116 + step * 12} "
            f"{104 - step * 11},-60 {112 - step * 14},{-40 + step * 8}",
            ramp,
            6,
            18,
            20,
            13,
            1,
        )
        for step, ramp in enumerate((PINK, GOLD, MINT, LILAC))
    )
    mane = (
        _lock(
            f"M-20,{-170 + step * 16}C{30 - step * 3},{-176 + step * 20} "
            f"{16 - step * 6},{-130 + step * 14} {42 - step * 14},{-128 + step * 17}",
            ramp,
            14,
            26,
            22,
            12,
            1,
        )
        for step, ramp in enumerate((PINK, GOLD, MINT, SKY))
    )
    wing = part(
        "M0,0C-4,-26 20,-46 52,-48C56,-38 50,-32 44,-30"
        "C52,-22 44,-14 36,-14C40,-4 30,2 22,0C16,8 4,8 0,0Z",
        linear(WHITE, PINK.light),
        PINK.pen(width=1.8),
        line("M44,-30L22,-22M36,-14L16,-10", Pen(PINK.base, width=1.6)),
    )
    figure = stack(
        *tail,
        _hoofed_leg(-30, angle=24),
        _hoofed_leg(24),
        _hoofed_leg(-10),
        _hoofed_leg(48, angle=-5),
        _plump((10, -68), (56, 34), SNOW),
        star((46, -62), radius=10),
        *mane,
        place(wing, (14, -74), scale=0.9, angle=8),
        *(
            pearl((-42 + step * 9, -76 - (step - 2) ** 2 * 1.5), PINK, radius=5)
            for step in range(5)
        ),
        place(_unicorn_head(), (-34, -134), angle=-7, scale=0.95),
    )
    return place(figure, (-10, 0), scale=0.96)


def baby_dragon() -> str:
    """Draw a smiling baby dragon holding a star."""
    wing = part(
        "M30,-84C44,-116 72,-128 96,-120C88,-110 88,-100 92,-90"
        "C80,-92 74,-84 74,-72C62,-78 50,-72 42,-60Z",
        ball(LILAC),
        LILAC.pen(width=2.2),
        line("M38,-80Q62,-104 92,-90M38,-76Q56,-86 74,-72", Pen(LILAC.shade, width=2)),
    )
    horn = path(
        "M22,-38C26,-54 34,-64 46,-68C48,-54 46,-42 40,-30Z", cylinder(GOLD), GOLD.pen(width=2)
    )
    frill = path("M48,-14L72,-20L64,-4L74,6L52,14Z", top_lit(PINK), PINK.pen(width=2))
    head = stack(
        both_sides(horn, frill),
        path("M-13,-42Q0,-76 13,-42Z", top_lit(PINK), PINK.pen(width=2)),
        _plump((0, 0), (56, 47), MINT),
        ellipse((0, 23), (30, 18), MINT.light),
        *(circle(spot, 4, MINT.shade, opacity=0.6) for spot in ((0, -32), (-11, -26), (11, -26))),
        _eyes((0, -4), GOLD, apart=26, lashes=True),
        both_sides(ellipse((8, 13), (2, 2.6), MINT.line)),
        part(
            "M-14,22Q0,27 14,22C12,42 -12,42 -14,22Z",
            BERRY.line,
            SMILE,
            ellipse((0, 37), (9, 6), PINK.base),
        ),
        highlight("M-44,-16C-40,-28 -32,-35 -22,-39", width=5),
    )
    plates = line("M-30,-44H30M-30,-30H30M-30,-16H30", Pen(GOLD.shade, width=1.5))
    return stack(
        both_sides(wing),
        _lock("M-30,-18C-70,-4 -88,-24 -82,-52", MINT, 28, 20, 13, 6),
        heart((-81, -58), PINK, radius=13, angle=190),
        _plump((0, -52), (44, 50), MINT),
        part(oval((0, -44), (28, 38)), ball(GOLD.paled(0.35)), Pen(GOLD.shade, width=1.5), plates),
        place(head, (0, -138), angle=6),
        star((0, -64), radius=25),
        both_sides(_plump((32, -66), (18, 11), MINT, angle=-24), _sole((40, -22), MINT, GOLD)),
    )
