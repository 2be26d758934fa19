"""The places of make-believe: the sea bed, the moon and the land of sweets."""

from .. import buildings, playthings, scenery, trinkets
from ..bath import bubble
from ..cake import CHOCOLATE, VANILLA, cream_swirl, strawberry
from ..geometry import ORIGIN, Curve, oval, polygon, rounded_box, scallops, symmetric, tube, widths
from ..ornaments import heart, pearl, star
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from ..scenery import PARTY_COLOURS, WOOD
from ..shading import ball, cylinder, glow, ground_shadow, highlight, part, sliver, top_lit
from ..svg import (
    Pen,
    Stop,
    both_sides,
    circle,
    ellipse,
    line,
    linear,
    path,
    place,
    rectangle,
    stack,
)
from ..wardrobe import cloth
from ..wardrobe.critters import EYE_COLOUR, features
from .outdoors import SAND, crab
from .staging import BOTTOM, TOP, backdrop, glitter, hill, set_out, strewn

# The sea bed


def _fish(ramp: Ramp) -> str:
    """Draw a striped fish 90 long that swims left; the origin is its middle."""
    pen = ramp.pen(width=1.5)
    stripes = line("M-4,-26Q6,0 -4,26M16,-26Q24,0 16,26", Pen(WHITE, width=7), opacity=0.85)
    return stack(
        path(
            "M24,0Q44,-26 56,-20Q46,0 56,20Q44,26 24,0ZM-12,-20Q6,-42 20,-14Z", top_lit(ramp), pen
        ),
        part(oval(ORIGIN, (33, 23)), ball(ramp), pen, stripes),
        circle((-18, -5), 4.5, EYE_COLOUR),
        circle((-19.5, -6.5), 1.6, WHITE),
        line("M-29,6Q-24,11 -18,8", pen),
    )


def _jellyfish(ramp: Ramp) -> str:
    """Draw a smiling jellyfish; the origin is the middle of its bell."""
    hem = scallops([(40 - step * 16, 18) for step in range(6)])
    arms = (
        sliver(f"M{x},10C{x - 18},44 {x + 18},64 {x - 4},104", ramp.light, width=8)
        for x in (-24, -8, 8, 24)
    )
    return stack(
        glow(ORIGIN, (76, 70), WHITE, opacity=0.5),
        *arms,
        path(f"M-40,18C-48,-50 48,-50 40,18{hem}Z", ball(ramp), ramp.pen(width=1.5)),
        features(),
        highlight("M-30,-8C-26,-22 -16,-28 -4,-28", width=5),
    )


def _kelp(ramp: Ramp) -> str:
    """Draw three waving blades of weed, up to 400 high; the origin is their root."""
    blades = []
    for x, height in ((-22, 290), (24, 330), (0, 400)):
        spine = f"M{x},0C{x - 50},{-height * 0.2} {x + 50},{-height * 0.35} {x},{-height * 0.55}C{x - 40},{-height * 0.7} {x + 30},{-height * 0.85} {x * 2},{-height}"
        outline = tube(Curve(spine), widths(12, 30, 28, 22, 2), segments=18)
        blades.append(
            part(
                outline,
                cylinder(ramp),
                Pen(ramp.shade, width=1.6),
                sliver(spine, ramp.light, width=4),
            )
        )
    return stack(*blades)


def _coral(ramp: Ramp) -> str:
    """Draw branching coral 140 high; the origin is its foot."""
    branches = "M0,0V-130M0,-30Q-50,-36 -50,-96M-44,-56Q-76,-56 -78,-78M0,-50Q44,-54 46,-116M40,-76Q70,-76 72,-98M0,-88Q-22,-92 -24,-118"
    return stack(
        ground_shadow((2, 4), (60, 11)),
        line(branches, ramp.pen(width=19)),
        line(branches, Pen(ramp.base, width=16)),
        place(line(branches, Pen(ramp.light, width=5, dashes="1 10")), (-2, -1)),
    )


def _treasure_chest() -> str:
    """Draw an open chest of pearls and gold; the origin is the middle of its foot."""
    pen = WOOD.pen(width=1.6)
    straps = both_sides(rectangle((32, -130), (13, 130), cylinder(GOLD), GOLD.pen(width=1.2)))
    hoard = (
        pearl((x, -62 - (x * 7) % 13), ramp, radius=11)
        for x, ramp in zip(range(-48, 49, 16), (GOLD, CREAM, GOLD, PINK, GOLD, CREAM, SKY))
    )
    return stack(
        ground_shadow((4, 0), (90, 15)),
        part(
            rounded_box((-60, -124), (120, 70), corner=24),
            linear(WOOD.shade, WOOD.line),
            pen,
            straps,
        ),
        glow((0, -76), (84, 56), GOLD.light),
        *hoard,
        part(
            rounded_box((-62, -58), (124, 58), corner=7),
            top_lit(WOOD),
            pen,
            line("M-62,-38H62M-62,-19H62", Pen(WOOD.shade)),
            straps,
        ),
        heart((0, -38), GOLD, radius=13),
    )


def _whale() -> str:
    """Draw a whale 240 long that swims left; the origin is its middle."""
    ramp = LILAC.paled(0.1)
    body = "M-104,0C-104,-76 10,-76 50,-20C66,2 86,-4 90,-34C70,-40 66,-56 68,-68C84,-66 96,-58 100,-50C108,-60 122,-64 136,-62C134,-46 124,-36 112,-32C112,70 -104,84 -104,0Z"
    return stack(
        part(
            body, ball(ramp), ramp.pen(width=1.8), ellipse((-24, 56), (96, 34), WHITE, opacity=0.75)
        ),
        path("M-4,20Q30,26 30,54Q0,52 -4,20Z", top_lit(ramp), ramp.pen(width=1.5)),
        place(features(), (-56, -4), scale=1.4),
        highlight("M-88,-26C-76,-46 -56,-52 -34,-50", width=7),
        place(playthings.party_hat(GOLD), (-36, -54), scale=0.5, angle=6),
    )


def sea_bed() -> str:
    """Draw a mermaid's garden, with a coral castle and a whale going by."""
    fade = linear(Stop(0, WHITE, opacity=0.5), Stop(1, WHITE, opacity=0))
    rays = (
        path(polygon((x, TOP), (x + 50, TOP), (x * 1.3 + 30, 560), (x * 1.3 - 90, 560)), fade)
        for x in range(20, 640, 140)
    )
    towers = ((-84, 170, PINK), (84, 200, PEACH), (0, 290, LILAC))
    castle = stack(
        *(
            place(buildings.turret(ramp.paled(0.4), MINT, width=76, height=height), (x, 0))
            for x, height, ramp in towers
        )
    )
    shells = [
        place(trinkets.shell(LILAC), scale=0.55),
        pearl(ORIGIN, radius=5),
        star(ORIGIN, PINK, radius=13),
        circle(ORIGIN, 3, SAND.shade),
    ]
    return stack(
        backdrop("#9ff0f0", "#4fbdee", "#5f9ae8"),
        *rays,
        hill("M-44,470C40,400 120,500 260,490C420,480 560,410 684,470", SKY),
        place(castle, (390, 580), opacity=0.9),
        set_out(_kelp(MINT), (10, 620, 1.25), (640, 620, -1.15), (200, 610, 0.7)),
        set_out(_kelp(LEAF), (570, 610, 0.8)),
        hill("M-44,600C120,560 420,630 684,584", SAND.paled(0.15), depth=500),
        strewn(shells, 640, BOTTOM, gap=84, tilt=50),
        set_out(_coral(PINK), (540, 640, 1.1), (50, 1150, 1.6)),
        set_out(_coral(PEACH), (-6, 660, -1), (600, 1170, -1.4)),
        set_out(_treasure_chest(), (604, 716, 0.85)),
        set_out(crab(), (400, 1090, 1)),
        set_out(trinkets.shell(PINK), (220, 1100, 2)),
        place(_whale(), (450, 104), angle=-6),
        set_out(_jellyfish(PINK), (100, 170, 0.9), (540, -140, 0.8)),
        set_out(_jellyfish(GOLD), (590, 250, 0.6)),
        set_out(_fish(GOLD), (110, -120, -1), (190, -70, -0.7), (80, -40, -0.6)),
        set_out(_fish(PEACH), (380, -90, 0.8), (580, 400, 0.7), (30, 290, -0.55)),
        strewn([bubble(ORIGIN, radius=radius) for radius in (13, 7, 9)], TOP, 560, gap=120),
    )


# The moon


def _planet(ramp: Ramp, *, ring: Ramp | None = None) -> str:
    """Draw a banded planet 120 across with a face; the origin is its centre."""
    bands = line("M-64,-32Q0,-14 64,-36M-64,30Q0,48 64,26", Pen(ramp.light, width=11), opacity=0.6)
    globe = part(
        oval(ORIGIN, (60, 60)),
        ball(ramp),
        ramp.pen(width=1.8),
        bands,
        highlight("M-48,-16C-44,-36 -30,-48 -12,-51", width=6),
    )
    if ring:
        far, near = (
            line(f"M-100,14A100,24 0 0 {sweep} 100,14", ring.pen(width=13))
            + line(f"M-100,14A100,24 0 0 {sweep} 100,14", Pen(ring.base, width=10))
            for sweep in (1, 0)
        )
        globe = far + globe + near
    return glow(ORIGIN, (110, 110), ramp.light, opacity=0.5) + globe + place(features(), scale=1.4)


def _rocket() -> str:
    """Draw a rocket 350 high; the origin is between its fins."""
    hull = symmetric("M0,-350 C70,-290 78,-150 44,-50 C30,-46 14,-46 0,-46")
    return stack(
        ground_shadow((4, 0), (120, 18)),
        both_sides(
            path(
                "M50,-150C96,-120 104,-60 92,0C80,-36 62,-56 40,-62Z",
                top_lit(BERRY),
                BERRY.pen(width=1.8),
            )
        ),
        path("M-28,-50L-36,-22H36L28,-50Z", cylinder(GOLD), GOLD.pen(width=1.6)),
        part(
            hull,
            cylinder(CREAM),
            LILAC.pen(width=1.8),
            ellipse((0, -340), (90, 66), cylinder(BERRY), BERRY.pen(width=1.6)),
            line("M-70,-96Q0,-76 70,-96", Pen(SKY.base, width=16)),
        ),
        circle((0, -208), 33, top_lit(GOLD), GOLD.pen(width=1.6)),
        circle((0, -208), 24, ball(SKY), SKY.pen(width=1.5)),
        highlight("M-16,-208C-16,-218 -8,-225 0,-225", width=5),
        heart((0, -138), radius=16),
    )


def _alien(ramp: Ramp) -> str:
    """Draw a small waving moon-dweller; the origin is its foot."""
    pen = ramp.pen(width=1.5)
    return stack(
        both_sides(
            line("M12,-60Q14,-80 24,-86", pen),
            pearl((25, -88), GOLD, radius=6),
            ellipse((36, -38), (7, 15), ball(ramp), pen, angle=45),
        ),
        path("M-32,0C-44,-88 44,-88 32,0Q16,8 0,0Q-16,8 -32,0Z", ball(ramp), pen),
        place(features(), (0, -38), scale=1.1),
    )


def _saucer() -> str:
    """Draw a flying saucer and its pilot; the origin is its middle."""
    return stack(
        place(_alien(LEAF), (0, -4), scale=0.6),
        path("M-44,-6C-48,-84 48,-84 44,-6Z", SKY.light, Pen(WHITE), opacity=0.45),
        ellipse((0, 4), (80, 21), ball(PINK), PINK.pen(width=1.6)),
        *(pearl((x, 11 - x * x / 420), GOLD, radius=6) for x in range(-56, 57, 28)),
    )


def moon() -> str:
    """Draw the moon, where a rocket has landed among friendly planets."""
    dust = LILAC.paled(0.25)
    crater = ellipse(ORIGIN, (44, 15), dust.light, Pen(dust.shade, width=1.4)) + ellipse(
        (0, 1), (35, 10), linear(dust.shade, dust.base)
    )
    crystal = stack(
        *(
            place(
                part(
                    "M-10,0L-14,-52L0,-72L14,-52L10,0Z",
                    cylinder(ramp),
                    ramp.pen(width=1.4),
                    line("M0,-72V0", Pen(WHITE, width=1.4)),
                ),
                angle=angle,
                scale=size,
            )
            for ramp, angle, size in ((PINK, -28, 0.75), (MINT, 26, 0.8), (SKY, 0, 1))
        )
    )
    comet = stack(
        *(
            sliver(f"M0,{y}C50,{y - 24} 110,{y * 2 - 34} 170,{y * 3 - 30}", ramp.light, width=9)
            for y, ramp in ((-8, PINK), (0, GOLD), (8, SKY))
        ),
        star(ORIGIN, radius=22),
    )
    return stack(
        backdrop("#3b3591", "#5f4bbf", "#a677e0", "#f5b0e0"),
        glow((120, 120), (300, 200), PINK.base, opacity=0.45),
        glow((540, -60), (300, 220), SKY.base, opacity=0.45),
        strewn([circle(ORIGIN, 1.8, WHITE), circle(ORIGIN, 1.2, GOLD.light)], TOP, 560, gap=44),
        glitter(TOP, 520),
        strewn([star(ORIGIN, radius=10)], TOP, 440, gap=170, tilt=40),
        place(_planet(PEACH, ring=MINT), (450, 110), angle=-14),
        set_out(_planet(SKY), (150, -110, 0.9)),
        set_out(_planet(MINT), (386, 330, 0.45)),
        place(comet, (420, -110)),
        place(_saucer(), (96, 206), angle=-10, scale=0.9),
        hill("M-44,540C20,470 80,500 140,530C300,470 520,480 684,540", LILAC),
        hill("M-44,610C140,550 500,550 684,610", dust, depth=500),
        strewn(
            [crater, circle(ORIGIN, 4, dust.shade), place(crater, scale=0.5)], 630, BOTTOM, gap=120
        ),
        place(_rocket(), (596, 640), scale=1.1),
        set_out(crystal, (8, 650, 1.2), (376, 610, 0.9), (80, 1130, 1.8), (610, 1150, 1.4)),
        set_out(_alien(MINT), (606, 740, 0.8), (460, 1090, 1.3)),
        set_out(_alien(GOLD), (230, 1070, 0.9)),
    )


# The land of sweets


def _candy_cane() -> str:
    """Draw a candy cane 330 high whose hook points right; the origin is its foot."""
    outline = tube(
        Curve("M0,0C0,-90 0,-180 0,-270C0,-346 92,-346 92,-266"), widths(28, 28), segments=28
    )
    stripes = path(outline, cloth.stripes(BERRY.base, width=15, angle=-35))
    return ground_shadow((3, 0), (36, 8)) + part(
        outline,
        WHITE,
        BERRY.pen(width=1.5),
        stripes,
        highlight("M-6,-20C-6,-100 -6,-200 -6,-280", width=5),
    )


def _gumdrop(ramp: Ramp) -> str:
    """Draw a sugared gumdrop 44 wide; the origin is the middle of its foot."""
    outline = "M-22,0C-24,-52 24,-52 22,0Q0,8 -22,0Z"
    return part(
        outline,
        ball(ramp),
        ramp.pen(width=1.4),
        path(outline, cloth.dots(radius=1.2)),
        highlight("M-14,-14C-13,-24 -9,-30 -2,-33", width=4),
    )


def _gingerbread_house() -> str:
    """Draw a gingerbread house 260 wide; the origin is the middle of its foot."""
    eaves = "M-150,-176C-90,-220 -40,-280 0,-340C40,-280 90,-220 150,-176"
    gable = "M-112,0V-190L0,-326L112,-190V0Z"
    return stack(
        ground_shadow((4, 0), (170, 20)),
        rectangle((56, -330), (36, 100), cylinder(PINK), PINK.pen(width=1.5), corner=5),
        place(cream_swirl(), (74, -332), scale=1.5),
        part(
            gable, top_lit(WOOD), WOOD.pen(width=1.8), path(gable, cloth.scales(WOOD), opacity=0.5)
        ),
        cloth.fur(eaves, width=34),
        scenery.along(eaves, [pearl(ORIGIN, ramp, radius=9) for ramp in PARTY_COLOURS], spacing=36),
        buildings.door((70, 120), PINK),
        both_sides(place(buildings.window((44, 66)), (74, -70))),
        heart((0, -214), BERRY, radius=30),
    )


def _ice_cream_hill(ramp: Ramp) -> str:
    """Draw a mountain of ice cream under sauce and a cherry; the origin is its foot."""
    sauce = "M-140,-150Q-96,-110 -84,-146Q-66,-84 -44,-140Q-20,-110 0,-146Q24,-80 46,-144Q80,-106 140,-160V-260H-140Z"
    return stack(
        part(
            "M-160,0C-150,-310 150,-310 160,0Z",
            ball(ramp),
            Pen(ramp.shade, width=1.6),
            path(sauce, linear(WHITE, VANILLA.base), Pen(ramp.shade, width=1.4)),
            path(sauce, cloth.sprinkles()),
        ),
        place(strawberry(), (0, -248), scale=1.5),
    )


def sweet_land() -> str:
    """Draw a land of ice-cream hills, lollipop trees and a gingerbread house."""
    river = "M-44,1010C140,960 300,1090 684,1000V1100C340,1190 140,1060 -44,1110Z"
    drops = [_gumdrop(ramp) for ramp in PARTY_COLOURS]
    return stack(
        backdrop("#ffb3d9", "#ffdcec", "#fff6d6"),
        place(scenery.rainbow(radius=300, band=18), (330, 250)),
        set_out(
            scenery.cloud(PINK), (70, 270, 0.9), (600, 260, 0.9), (120, -100, 0.9), (500, -130, 0.7)
        ),
        strewn(
            [
                heart(ORIGIN, BERRY.paled(0.3), radius=9),
                star(ORIGIN, radius=10),
                pearl(ORIGIN, MINT, radius=6),
            ],
            TOP,
            200,
            gap=120,
            tilt=40,
        ),
        place(scenery.hot_air_balloon(MINT), (470, 90), scale=0.8),
        set_out(_ice_cream_hill(LILAC.paled(0.2)), (110, 560, 1.2)),
        set_out(_ice_cream_hill(PEACH), (350, 560, 1.05)),
        hill("M-44,560C120,510 420,570 684,530", MINT.paled(0.2), depth=600),
        place(path("M-44,600H684V1196H-44Z", cloth.sprinkles()), opacity=0.55),
        place(_gingerbread_house(), (560, 620), scale=1.1),
        set_out(_candy_cane(), (14, 640, 1.5)),
        *(
            place(scenery.lollipop(ramp), at, scale=size)
            for ramp, at, size in (
                (SKY, (206, 610), 1.3),
                (GOLD, (380, 616), 1.1),
                (BERRY, (650, 730), 1.4),
            )
        ),
        scenery.along("M-44,632C160,622 460,642 684,640", drops, spacing=52),
        part(
            river,
            top_lit(CHOCOLATE.paled(0.15)),
            Pen(WHITE, width=7),
            highlight("M40,1030C140,1020 220,1060 330,1070", width=6, opacity=0.5),
            highlight("M420,1094C500,1090 560,1076 630,1056", width=5, opacity=0.5),
        ),
        set_out(playthings.cupcake(SKY, PINK), (80, 1180, 1.4)),
        set_out(playthings.cupcake(GOLD, LILAC), (560, 1020, 1.1)),
    )
