"""The places in the open air: the garden, the beach and the snowy wood."""

from .. import buildings, playthings, scenery, trinkets
from ..geometry import ORIGIN, Curve, fluffy, oval, rounded_box, scallops, tube, widths
from ..ornaments import bow, flower, heart, pearl, star
from ..palette import BERRY, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from ..scenery import PARTY_COLOURS, WOOD
from ..shading import ball, cylinder, glow, ground_shadow, highlight, part, sliver, top_lit
from ..svg import (
    Pen,
    blur,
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
from ..wardrobe.cloth import ICE, NAVY
from ..wardrobe.critters import bunny_face, features
from .indoors import presents, soft_toy
from .staging import LEFT, RIGHT, TOP, backdrop, band, glitter, hill, set_out, strewn

SAND = Ramp(light="#fff4d6", base="#fbd99c", shade="#eeb572", line="#bf8445")
SNOW = Ramp(light=WHITE, base="#e0ecff", shade="#bccdf7", line="#8a9cdb")

# The garden


def _fence() -> str:
    """Draw a picket fence right across; its foot is at y=0."""
    picket = path("M-11,0V-78L0,-94L11,-78V0Z", cylinder(CREAM), CREAM.pen(width=1.3))
    rails = (band(y, y + 10, CREAM.shade, CREAM.pen(width=1.2)) for y in (-66, -30))
    return stack(*rails, *(place(picket, (x, 0)) for x in range(LEFT, RIGHT + 30, 33)))


def _rose_arch() -> str:
    """Draw a trellis arch grown over with roses; the origin is the middle of its foot."""
    course = (
        "M-170,0C-170,-100 -170,-220 -170,-320C-170,-550 170,-550 170,-320C170,-220 170,-100 170,0"
    )
    trellis = tube(Curve(course), widths(40, 40), segments=30)
    leaves = both_sides(
        place(trinkets.sprig(LEAF), scale=0.7, angle=-50),
        place(trinkets.sprig(MINT), scale=0.62, angle=60),
    )
    roses = [
        leaves + cloth.rose((0, y), ramp, radius=size)
        for y, ramp, size in ((-7, PINK, 17), (9, CREAM, 13), (-3, BERRY, 15), (8, GOLD, 12))
    ]
    return stack(
        part(trellis, WHITE, CREAM.pen(width=1.8), path(trellis, cloth.argyle(LEAF.light))),
        scenery.along(course, roses, spacing=50),
    )


def toadstool(ramp: Ramp) -> str:
    """Draw a spotted toadstool 70 high; the origin is its foot."""
    cap = "M-40,-32C-40,-80 40,-80 40,-32C20,-24 -20,-24 -40,-32Z"
    spots = (
        circle(at, radius, WHITE) for at, radius in (((-20, -46), 7), ((4, -58), 6), ((22, -40), 6))
    )
    return stack(
        ground_shadow((3, 0), (36, 8)),
        path("M-10,-34C-18,6 -14,2 0,2C14,2 18,6 10,-34Z", cylinder(CREAM), CREAM.pen(width=1.5)),
        part(cap, ball(ramp), ramp.pen(width=1.6), *spots),
    )


def _bird_house() -> str:
    """Draw a bird house on a pole; the origin is the foot of the pole."""
    return stack(
        rectangle((-5, -200), (10, 200), cylinder(WOOD), WOOD.pen(width=1.3)),
        path("M-28,-196L-34,-246L0,-278L34,-246L28,-196Z", top_lit(SKY), SKY.pen(width=1.5)),
        path(
            "M-46,-242L0,-290L46,-242L38,-234L0,-272L-38,-234Z",
            top_lit(BERRY),
            BERRY.pen(width=1.5),
        ),
        heart((0, -232), GOLD, radius=13),
        place(buildings.ledge(76, height=8), (0, -198)),
    )


def garden() -> str:
    """Draw a summer garden with a rose arch, under a rainbow."""
    grass = line("M-7,0L-10,-9M0,0V-13M7,0L10,-9", Pen(LEAF.shade, width=2), opacity=0.6)
    meadow = [
        grass,
        flower(ORIGIN, CREAM, radius=9),
        grass,
        flower(ORIGIN, PINK, radius=8),
        flower(ORIGIN, GOLD, radius=7),
    ]
    return stack(
        backdrop("#7fcdfa", SKY.light, "#f0fcff"),
        place(scenery.smiling_sun(), (540, -110)),
        place(scenery.rainbow(radius=430, band=20), (300, 470)),
        set_out(scenery.cloud(), (90, -90, 0.9), (330, -10, 0.6), (600, 150, 0.7), (20, 130, 0.6)),
        place(scenery.hot_air_balloon(PINK), (104, 170), scale=0.75),
        hill("M-44,440C80,370 200,400 330,450C460,390 580,380 684,430", MINT.paled(0.2)),
        place(buildings.cottage(CREAM, PINK), (60, 470), scale=0.8),
        hill("M-44,540C120,500 480,490 684,540", LEAF.paled(0.1), depth=600),
        place(scenery.tree(blossom=PINK), (630, 590), scale=2.3),
        place(_fence(), (0, 606)),
        place(_rose_arch(), (366, 622)),
        scenery.flags("M214,210C290,262 440,262 518,210", size=0.8),
        place(_bird_house(), (590, 640)),
        strewn(meadow, 640, 1190, gap=62),
        set_out(
            scenery.bush(),
            (190, 636, 1),
            (540, 642, 1.1),
            (-10, 630, 1),
            (60, 1170, 2),
            (600, 1180, -2),
        ),
        *(
            place(scenery.posy(ramp), (190 + index * 54, 1130 + index % 2 * 34), scale=1.8)
            for index, ramp in enumerate(PARTY_COLOURS)
        ),
        set_out(toadstool(BERRY), (620, 720, 0.9), (584, 730, 0.55), (70, 1020, 1.1)),
        place(soft_toy(bunny_face(CREAM), CREAM), (560, 1050), scale=1.1),
        *(
            place(scenery.butterfly(ramp), at, angle=20)
            for ramp, at in ((GOLD, (560, 300)), (LILAC, (30, 270)), (SKY, (470, 70)))
        ),
    )


# The beach


def _palm() -> str:
    """Draw a coconut palm 480 high that leans right; the origin is its foot."""
    spine = Curve("M0,0C-10,-160 10,-340 70,-470")
    rings = (
        line(f"M{x - 24},{y}q24,12 48,2", Pen(WOOD.shade, width=2.5))
        for x, y in (spine(step / 14) for step in range(14))
    )
    frond = part(
        "M0,0C40,-56 130,-50 172,26L144,8L140,24L116,-2L108,16L86,-8L76,10L56,-8L44,8Z",
        top_lit(LEAF),
        LEAF.pen(width=1.6),
        sliver("M4,-2C50,-36 120,-32 166,20", LEAF.light, width=5),
    )
    crown = both_sides(
        *(
            place(frond, angle=angle, scale=size)
            for angle, size in ((-58, 0.8), (34, 0.85), (-12, 1))
        )
    )
    nuts = (pearl(at, WOOD, radius=15) for at in ((-15, 14), (15, 16), (0, 28)))
    return stack(
        ground_shadow((10, 0), (70, 14)),
        part(tube(spine, widths(44, 30, 22)), cylinder(WOOD), WOOD.pen(width=1.6), *rings),
        place(stack(crown, *nuts), spine(1), angle=8),
    )


def _sailing_boat() -> str:
    """Draw a sailing boat 110 high; the origin is on its waterline."""
    return stack(
        path("M4,-110Q50,-70 52,-22H4Z", linear(WHITE, PINK.light), Pen(PINK.shade, width=1.5)),
        path("M-3,-96L-40,-22H-3Z", top_lit(GOLD), Pen(GOLD.shade, width=1.5)),
        heart((22, -50), BERRY, radius=9),
        path("M-50,-17H58Q48,4 30,4H-28Q-44,4 -50,-17Z", top_lit(BERRY), BERRY.pen(width=1.5)),
        sliver("M-70,6C-30,10 30,10 76,6", WHITE, width=5),
    )


def _beach_hut() -> str:
    """Draw a striped hut with a lifebelt; the origin is the middle of its foot."""
    front = "M-74,0V-170L0,-228L74,-170V0Z"
    lifebelt = circle(ORIGIN, 15, "none", Pen(WHITE, width=10)) + circle(
        ORIGIN, 15, "none", Pen(BERRY.base, width=10, dashes="11.8 11.8", cap="butt")
    )
    return stack(
        buildings.steps(130),
        part(
            front,
            top_lit(MINT),
            MINT.pen(width=1.6),
            path(front, cloth.stripes(width=12, angle=90)),
        ),
        path(
            "M-92,-166L0,-244L92,-166L82,-154L0,-222L-82,-154Z", top_lit(PINK), PINK.pen(width=1.6)
        ),
        buildings.door((66, 126), GOLD),
        place(lifebelt, (0, -168)),
    )


def _sandcastle() -> str:
    """Draw a sandcastle 150 wide; the origin is the middle of its foot."""
    tower = path(
        "M-26,0L-20,-62H-25V-80H-14V-72H-6V-80H6V-72H14V-80H25V-62H20L26,0Q0,7 -26,0Z",
        cylinder(SAND),
        SAND.pen(width=1.4),
    )
    return stack(
        ground_shadow((4, 2), (104, 18)),
        line("M0,-100V-150", WOOD.pen(width=2)),
        path("M0,-150L32,-140L0,-129Z", top_lit(BERRY), BERRY.pen(width=1.3)),
        set_out(tower, (0, -2, 1.45), (-50, 2, 0.9), (50, 2, 0.9)),
        path(buildings.arch((26, 40)), SAND.line),
        place(trinkets.shell(PINK), (0, -64), scale=0.5),
    )


def crab() -> str:
    """Draw a waving crab 100 wide; the origin is its middle."""
    ramp = BERRY.paled(0.15)
    pen = ramp.pen(width=1.5)
    return stack(
        both_sides(
            line("M24,8q18,0 22,14M20,14q12,4 14,16M26,-6q14,-4 16,-18", Pen(ramp.shade, width=5)),
            path(
                "M42,-20C24,-26 30,-46 38,-48L42,-34L50,-46C60,-38 56,-22 42,-20Z", ball(ramp), pen
            ),
        ),
        ellipse(ORIGIN, (32, 22), ball(ramp), pen),
        features(),
    )


def beach() -> str:
    """Draw a beach at sunset, between palms."""
    ripple = sliver("M-30,0C-14,-6 14,6 30,0", WHITE, width=4, opacity=0.8)
    gull = line("M-16,0Q-8,-10 0,0Q8,-10 16,0", Pen(WHITE, width=3.5))
    shore = "M-44,574C60,550 140,596 260,574C400,548 520,600 684,566"
    shells = [
        place(trinkets.shell(PINK), scale=0.5),
        circle(ORIGIN, 2, SAND.shade),
        star(ORIGIN, PEACH, radius=13),
        circle(ORIGIN, 3, WHITE),
        circle(ORIGIN, 2, SAND.shade),
    ]
    return stack(
        backdrop("#a892f0", "#ffa8cf", "#ffd0a8", "#fff3b8", "#fff3b8"),
        glitter(TOP, -20),
        glow((400, 330), (330, 260), GOLD.light),
        place(scenery.smiling_sun(), (420, 140), scale=0.9),
        set_out(
            scenery.cloud(PINK), (130, -70, 0.8), (520, -20, 0.7), (60, 310, 0.6), (600, 340, 0.6)
        ),
        set_out(gull, (300, -50, 1), (346, -80, 0.7), (540, 250, 0.8)),
        path("M-44,402C0,350 90,350 150,402Z", top_lit(LILAC.paled(0.2))),
        band(400, 620, linear("#5fbdf0", "#7fe6dc", MINT.light)),
        strewn([ripple], 410, 550, gap=70),
        set_out(_sailing_boat(), (372, 440, 0.9)),
        place(cloth.fur(shore, width=26, ramp=SNOW), (0, -8)),
        hill(shore, SAND, depth=500),
        strewn(shells, 620, 1190, gap=76, tilt=50),
        place(_beach_hut(), (590, 626)),
        set_out(_palm(), (0, 640, 1.05), (690, 660, -1.1)),
        scenery.fairy_lights("M76,160C200,40 460,0 612,146"),
        set_out(_sandcastle(), (110, 1110, 1.3)),
        set_out(crab(), (520, 1070, 1.2), (606, 716, 0.65)),
        place(playthings.duck(), (350, 1130)),
    )


# The snowy wood


def _fir(*, lit: bool = False) -> str:
    """Draw a snowy fir 250 high; the origin is its foot."""
    ramp = MINT.paled(0.1)
    boughs = []
    for half, foot in ((84, -26), (66, -86), (46, -142)):
        hem = scallops([(half - step * half / 2, foot) for step in range(5)], flatness=0.8)
        outline = f"M0,{foot - 104}Q{half * 0.4},{foot - 36} {half},{foot}{hem}Q{-half * 0.4},{foot - 36} 0,{foot - 104}Z"
        snow = line(f"M{half},{foot}{hem}", Pen(WHITE, width=18))
        boughs.append(part(outline, cylinder(ramp), Pen(ramp.shade, width=1.6), snow))
    baubles = zip(
        ((-44, -50), (6, -56), (48, -48), (-24, -110), (26, -108), (0, -166)), PARTY_COLOURS
    )
    trimmings = stack(
        *(pearl(at, tint, radius=7) for at, tint in baubles),
        glow((0, -246), (40, 40), GOLD.light),
        star((0, -246), radius=16),
    )
    trunk = rectangle((-10, -30), (20, 30), cylinder(WOOD), WOOD.pen(width=1.3))
    return stack(
        ground_shadow((4, 0), (80, 12), opacity=0.25), trunk, *boughs, trimmings if lit else ""
    )


def _snowman() -> str:
    """Draw a snowman in a scarf and a party hat; the origin is his foot."""
    pen = SNOW.pen(width=1.6)
    scarf = cloth.Cloth(BERRY, cloth.stripes(angle=80))
    return stack(
        ground_shadow((4, 0), (70, 14)),
        both_sides(line("M40,-70L74,-100M62,-90L78,-86M62,-90L62,-106", WOOD.pen(width=4))),
        ellipse((0, -46), (52, 48), ball(SNOW), pen),
        circle((0, -118), 38, ball(SNOW), pen),
        place(features(), (0, -116), scale=1.2),
        path("M-2,-118L22,-112L-2,-108Z", top_lit(PEACH), PEACH.pen(width=1.2)),
        scarf.cut(rounded_box((12, -88), (18, 48), corner=5)),
        scarf.cut("M-34,-98Q0,-82 34,-98L36,-84Q0,-66 -36,-84Z"),
        *(pearl((-4, y), SKY, radius=5) for y in (-54, -34)),
        place(playthings.party_hat(LILAC), (-8, -150), scale=0.6, angle=-12),
    )


def _penguin() -> str:
    """Draw a penguin 90 high; the origin is between its feet."""
    pen = NAVY.pen(width=1.5)
    return stack(
        ground_shadow((2, 0), (44, 9)),
        both_sides(
            ellipse((34, -40), (8, 22), ball(NAVY), pen, angle=-30),
            ellipse((14, -2), (13, 6), top_lit(GOLD), GOLD.pen(width=1.2)),
        ),
        ellipse((0, -46), (33, 44), ball(NAVY), pen),
        both_sides(ellipse((11, -60), (15, 16), WHITE)),
        ellipse((0, -32), (25, 27), WHITE),
        place(features(), (0, -58)),
        path("M-7,-56Q0,-62 7,-56L0,-47Z", top_lit(GOLD), GOLD.pen(width=1.2)),
        place(bow(PINK, line_width=5), (0, -36), scale=0.26),
    )


def _ice_palace() -> str:
    """Draw a palace of five icy towers; the origin is the middle of its foot."""
    towers = ((130, 150), (70, 250), (0, 320))
    return stack(
        glow((0, -220), (300, 300), WHITE, opacity=0.6),
        buildings.wall((280, 130), ICE),
        *(
            place(buildings.turret(ICE, LILAC, height=height), (side * x, 0))
            for x, height in towers
            for side in {-1, 1 if x else -1}
        ),
        buildings.door((56, 90), SKY),
    )


def snowy_wood() -> str:
    """Draw a snowy wood and an ice palace, under the northern lights."""
    aurora = (
        blur(
            sliver(
                f"M-120,{y}C100,{y - 190} 380,{y + 130} 760,{y - 110}",
                ramp.base,
                width=90,
                opacity=0.75,
                segments=16,
            ),
            radius=16,
        )
        for y, ramp in ((-70, PINK), (40, MINT), (150, SKY))
    )
    peak = part(
        "M-170,0L-14,-200Q0,-214 14,-200L170,0Z",
        top_lit(LILAC.paled(0.3)),
        Pen(LILAC.base, width=1.5),
        path("M-90,-120L-44,-112L-24,-140L2,-108L28,-138L48,-114L90,-124L0,-240Z", WHITE),
    )
    flakes = [
        place(trinkets.snowflake(), scale=0.45),
        circle(ORIGIN, 3.5, WHITE),
        circle(ORIGIN, 2.5, WHITE),
    ]
    pond = fluffy("M-230,0 C-230,-90 230,-90 230,0 C230,90 -230,90 -230,0", bumps=18, flatness=1.1)
    return stack(
        backdrop("#4f52b8", "#7f8ae6", "#d9c9fa", "#ffe0f0"),
        *aurora,
        set_out(peak, (70, 520, 1.5), (600, 520, 1.35), (260, 520, 1)),
        hill("M-44,500C120,460 460,520 684,480", SNOW),
        place(_ice_palace(), (410, 520)),
        set_out(_fir(), (190, 560, 0.7), (560, 560, 0.8)),
        hill("M-44,590C160,550 420,610 684,570", SNOW, depth=500),
        set_out(_fir(lit=True), (24, 630, 1.95), (660, 620, 1.6)),
        place(_snowman(), (590, 700), scale=0.95),
        place(
            part(
                pond,
                linear(ICE.base, ICE.light),
                ICE.pen(width=1.5),
                highlight("M-150,10C-80,-40 20,40 130,-20", width=5),
                path(oval((30, 20), (70, 16)), "none", Pen(WHITE)),
            ),
            (360, 1090),
        ),
        set_out(_penguin(), (330, 1090, 1.1), (430, 1110, 0.75)),
        set_out(presents(), (70, 1120, 1)),
        strewn([place(trinkets.snowflake(SNOW.shade), scale=0.4)], 660, 1000, gap=130, tilt=30),
        strewn(flakes, TOP, 600, gap=78, tilt=30),
    )
