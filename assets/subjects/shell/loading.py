"""The loading screen: a cake that hops for joy above a row of bouncing sweets."""

from math import cos, sin, tau

from pipeline.keys import Animation, Motion, repeated, swing, through
from pipeline.layout import Group, Sprite
from pipeline.outputs import Output
from sketchbook.buttons import centred
from sketchbook.cake import birthday_cake
from sketchbook.geometry import ORIGIN, fluffy
from sketchbook.ornaments import heart, star
from sketchbook.palette import CREAM, PINK, WHITE, mix
from sketchbook.scenery import PARTY_COLOURS
from sketchbook.shading import glow
from sketchbook.svg import NO_FILL, Pen, Picture, circle, path, pattern, radial, rectangle, stack

from .popup_kit import Artwork, rays, turning, twinkles, twinkling

LOOP = 2
SWEETS = 5
# The screen's own pink, under the wallpaper; the wallpaper covers the tallest and widest screens.
BACKDROP = "#ffd0ea"
WALLPAPER = (740, 1440)
TWINKLES = ((-230, 250), (220, 280), (-250, -110), (256, -60), (60, 330), (-120, 320))


def _wallpaper() -> Picture:
    """Draw candy-striped wallpaper with white hearts and dots, lit softly behind the cake."""
    width, height = WALLPAPER
    corner = (-width / 2, -height / 2)
    stripes = pattern(rectangle((0, 0), (38, 80), mix(BACKDROP, WHITE, 0.28)), tile=(76, 80))
    sprinkles = pattern(
        heart((22, 24), CREAM, radius=7),
        circle((60, 66), 4, WHITE),
        circle((60, 24), 2.5, WHITE),
        heart((22, 66), PINK.paled(0.6), radius=5),
        tile=(76, 84),
    )
    return centred(
        stack(
            rectangle(corner, WALLPAPER, BACKDROP),
            rectangle(corner, WALLPAPER, stripes),
            rectangle(corner, WALLPAPER, sprinkles, opacity=0.75),
            glow((0, -60), (380, 440), WHITE, opacity=0.6),
        ),
        WALLPAPER,
    )


def _doily() -> Picture:
    """Draw the round lace mat behind the cake."""
    edge = fluffy(
        "M-226,0C-226,-301 226,-301 226,0C226,301 -226,301 -226,0", bumps=30, flatness=0.6
    )
    turns = (hole * tau / 30 for hole in range(30))
    art = stack(
        path(edge, radial(WHITE, WHITE, CREAM.base), Pen(PINK.base, width=2)),
        *(circle((208 * cos(turn), 208 * sin(turn)), 5, PINK.light) for turn in turns),
        circle(ORIGIN, 190, NO_FILL, Pen(PINK.light, width=3, dashes="9 9")),
    )
    return centred(art, (500, 500))


def outputs() -> list[Output]:
    """Make the layout."""
    art = Artwork("ui/loading")
    cake = art.add("cake", Picture(birthday_cake(), size=(340, 380), top_left=(-170, -290)))
    nodes = [
        Sprite("wallpaper", art.add("wallpaper", _wallpaper), at=(0, 0)),
        Sprite("doily", art.add("doily", _doily), at=(0, 60)),
        rays(at=(0, 60), scale=1.2),
        Sprite("cake", cake, at=(0, -100), anchor=(0.5, 0), scale=0.88),
        *twinkles(*TWINKLES),
    ]
    hop = through([(0, 0), (0, 22), (0, 0)], 0.6, start=0.2)
    squash = through([(1, 1), (1.05, 0.94), (0.97, 1.04), (1, 1), (1.04, 0.96), (1, 1)], 1)
    motions = {
        "doily": Motion(rotation=swing(3, LOOP)),
        "rays": turning(LOOP),
        "cake": Motion(offset=repeated(hop, LOOP, every=1), scale=repeated(squash, LOOP, every=1)),
    }
    for index, ramp in enumerate(PARTY_COLOURS[:SWEETS]):
        name, shape = f"sweet_{index}", star if index % 2 else heart
        sweet = art.add(
            name, centred(shape(ORIGIN, ramp, radius=28 if index % 2 else 23), (60, 60))
        )
        nodes.append(Sprite(name, sweet, at=((index - SWEETS // 2) * 72, -260)))
        motions[name] = Motion(offset=swing((0, 14), LOOP, times=2, phase=-index / 8))
    standby = Animation("loading_standby", motions | twinkling(len(TWINKLES), LOOP))
    return art.with_layout("res/loading.csb", Group("stage", children=nodes), animations=[standby])
