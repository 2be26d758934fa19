"""The map's own buttons, and those of the chooser of girls."""

from collections.abc import Iterator
from functools import partial

from pipeline.layout import TOP_RIGHT, Button, layout
from pipeline.outputs import Image, Output
from sketchbook import glyphs
from sketchbook.buttons import button, button_picture, centred, embossed, pill_picture
from sketchbook.cast import GIRLS, Girl
from sketchbook.geometry import ORIGIN, oval
from sketchbook.palette import GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from sketchbook.portraits import in_striped_top
from sketchbook.shading import ground_shadow, highlight, part, top_lit
from sketchbook.svg import Pen, Picture, circle, line_weight, place, radial, stack

SIZE = (136, 136)
RADIUS = 58
SWAP_BADGE = (-42, 42)
SWAP_RADIUS = 21
BACKDROPS_AND_TOPS = ((SKY, PINK), (GOLD, MINT), (PINK, GOLD), (LILAC, PEACH), (MINT, LILAC))


def girl_button(girl: Girl, backdrop: Ramp, top: Ramp) -> Picture:
    """Draw her in a golden locket, with a badge that offers another girl."""
    with line_weight(4.5):
        portrait = place(place(in_striped_top(girl, top), (0, -385)), scale=0.165)
    window = oval(ORIGIN, (RADIUS - 8, RADIUS - 8))
    art = stack(
        ground_shadow((0, 5), (66, 62), opacity=0.6),
        circle(ORIGIN, RADIUS, top_lit(GOLD), GOLD.pen(width=2)),
        highlight("M-51,-18C-45,-36 -32,-49 -14,-52", width=4),
        part(window, radial(WHITE, backdrop.light), Pen(WHITE, width=3), portrait),
        place(button(glyphs.turn, PINK), SWAP_BADGE, scale=SWAP_RADIUS / 42),
    )
    return centred(art, SIZE)


def outputs() -> Iterator[Output]:
    """List the buttons and the map's layout."""
    for number, (girl, colours) in enumerate(zip(GIRLS, BACKDROPS_AND_TOPS, strict=True), start=1):
        yield Image(f"ui/map/btn_modle{number}.png", partial(girl_button, girl, *colours))
    girl_chooser = Button("btn_model", "ui/map/btn_modle1.png", at=(570, 890), pin=TOP_RIGHT)
    yield layout("res/btn_model.csb", girl_chooser)

    # The guide cuts a hole of this shape over the girl's button.
    hole = circle(ORIGIN, RADIUS + 6, WHITE) + circle(SWAP_BADGE, SWAP_RADIUS + 4, WHITE)
    yield Image("res/assets_ld/public/button/btn_next.png", centred(hole, SIZE))

    yield Image("ui/map/btn_map_home.png", button_picture(button(glyphs.home, SKY)))
    yield Image("ui/map/bn_map_back.png", button_picture(button(glyphs.left, PINK)))
    yield Image("ui/map/bn_map_next.png", button_picture(button(glyphs.right, PINK)))
    tick = place(embossed(glyphs.done, LEAF), scale=1.2)
    yield Image("ui/map/btn_choose.png", pill_picture(tick, LEAF, width=220))
