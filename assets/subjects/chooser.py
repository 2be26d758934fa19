"""The model chooser's five portraits, its table, and the price of the two girls who have one."""

from collections.abc import Iterator
from functools import partial

from pipeline.catalogue import Mode, Row, price
from pipeline.outputs import Image, Output
from pipeline.tools import Images, Tool, tool_table
from sketchbook.buttons import centred
from sketchbook.cast import ANN, EMMA, GIRLS, JANE, LISA, SARAH, Girl
from sketchbook.geometry import rounded_box
from sketchbook.ornaments import bow, pearl, sparkle
from sketchbook.palette import GOLD, LILAC, MINT, PEACH, PINK, SKY, WHITE
from sketchbook.panels import sunburst
from sketchbook.portraits import in_striped_top
from sketchbook.shading import part, top_lit
from sketchbook.svg import Pen, Picture, line_weight, path, place, radial, stack

FOLDER = "content/map/models"
SIZE = (420, 560)

# Each girl's backdrop and top.
COLOURS = {
    EMMA.number: (SKY, PINK),
    LISA.number: (GOLD, MINT),
    ANN.number: (PINK, GOLD),
    SARAH.number: (LILAC, PEACH),
    JANE.number: (MINT, LILAC),
}
# Catalogue id, girl and price.
PRICED = ((26001, SARAH, 30), (25901, JANE, 50))
TWINKLES = (((-140, -180), 15), ((-112, -204), 8), ((146, 150), 11), ((-150, 120), 9))


def _lock_key(girl: Girl) -> str:
    return f"modelCOIN{girl.number}"


def _portrait(girl: Girl) -> Picture:
    """Frame a girl in pearls, with a bow on top."""
    backdrop, top = COLOURS[girl.number]
    with line_weight(1.3):
        sitter = place(in_striped_top(girl, top), (0, -228), scale=0.585)
    canvas = part(
        rounded_box((-180, -228), (360, 476), corner=44),
        radial(WHITE, backdrop.light, backdrop.paled(0.3).base, radius=0.75),
        Pen(WHITE, width=6),
        sunburst(WHITE, radius=380),
        *(sparkle(centre, radius=radius) for centre, radius in TWINKLES),
        sitter,
    )
    pearls = [(x, y) for x in (-193, 193) for y in range(-182, 203, 32)]
    pearls += [(x, y) for y in (-241, 261) for x in range(-144, 145, 32)]
    frame = path(
        rounded_box((-206, -254), (412, 528), corner=68), top_lit(backdrop), backdrop.pen()
    )
    crown = place(bow(top, line_width=2.2), (0, -240), scale=1.05)
    return centred(stack(frame, *(pearl(at, radius=6.5) for at in pearls), canvas, crown), SIZE)


def outputs() -> Iterator[Output]:
    """Give the portraits and the table, which has a page for each."""
    pages = []
    for girl in GIRLS:
        picture = f"{FOLDER}/{girl.number}.png"
        yield Image(picture, partial(_portrait, girl))
        pages.append([Tool(girl.name, Images(picture), coin=_lock_key(girl))])
    yield tool_table(f"{FOLDER}/models.csv", pages)


def catalogue() -> Iterator[Row]:
    """Give a row for each girl with a price; one without a row is free."""
    for item_id, girl, coins in PRICED:
        locket = f"ui/map/btn_modle{girl.number}.png"  # Shown if the lucky wheel gives her away.
        yield Row(item_id, Mode.OTHER, _lock_key(girl), price(coins), locket)
