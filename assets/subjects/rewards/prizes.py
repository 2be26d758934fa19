"""Small pop-ups round one prize: an item received, the video gift and the plea for a rating."""

from collections.abc import Iterator
from dataclasses import replace

from pipeline.keys import Animation, Motion, swing, tween
from pipeline.layout import Button, Group, Sprite, modal
from pipeline.outputs import Output
from sketchbook import glyphs
from sketchbook.body import CHEERING
from sketchbook.buttons import centred, coin, embossed, pill_picture, video_badge
from sketchbook.cast import EMMA
from sketchbook.figure import full_length
from sketchbook.geometry import ORIGIN, fluffy, oval
from sketchbook.icons import fitted
from sketchbook.lettering import bold_number
from sketchbook.ornaments import bow, heart, polka_dots
from sketchbook.palette import BERRY, GOLD, LEAF, LILAC, MINT, PINK, SKY, WHITE
from sketchbook.panels import emblem_banner, star_banner, sunburst
from sketchbook.props import Wrapping, square_gift
from sketchbook.shading import ball, glow, highlight, part
from sketchbook.svg import NO_FILL, Pen, Picture, circle, line_weight, path, place, radial, stack
from sketchbook.treasures import happy_star, treasure_chest
from sketchbook.wardrobe.outfits import EVERYDAY
from subjects.shell.popup_kit import (
    COIN_HEAP,
    OK_BUTTON,
    Artwork,
    amount,
    breathing,
    close_button,
    pop_in,
    pop_out,
    popping,
    popup_card,
    rays,
    turning,
    twinkles,
    twinkling,
)

from .trimmings import LOOP, balloons, drifting, medallion, to_and_fro

ROSETTE_TWINKLES = ((-170, 120), (176, 90), (-190, -50), (120, 180), (180, -110), (-90, 196))
GIFT_TWINKLES = ((-150, 110), (156, 80), (-160, -30), (120, 136), (150, -70))
# Each of the five stars over the girl: place, radius and tilt.
RATING_STARS = (
    ((-176, 84), 42, -24),
    ((176, 84), 42, 24),
    ((-102, 146), 48, -12),
    ((102, 146), 48, 12),
    ((0, 168), 56, 0),
)


def _rosette() -> Picture:
    """Draw a prize rosette with a bow at its foot."""
    petals = fluffy(
        "M-136,0C-136,-181 136,-181 136,0C136,181 -136,181 -136,0", bumps=22, flatness=0.58
    )
    art = stack(
        path(petals, ball(PINK), PINK.pen()),
        circle(ORIGIN, 124, ball(GOLD), GOLD.pen(width=2)),
        highlight("M-112,-36C-98,-78 -66,-106 -26,-115", width=7),
        circle(ORIGIN, 111, radial(WHITE, WHITE, GOLD.light), Pen(GOLD.shade, width=2)),
        circle(ORIGIN, 102, NO_FILL, Pen(PINK.light, width=2.4, dashes="7 7")),
        place(bow(LILAC, tails=True), (0, 136), scale=1.25),
    )
    return centred(art, (320, 440))


def prize_received() -> list[Output]:
    """Make the rosette that shows a prize for a second, and then floats off to make room."""
    art = Artwork("ui/prize")
    children = [
        rays(scale=1.9),
        Sprite("rosette", art.add("rosette", _rosette)),
        Sprite("star", COIN_HEAP, at=(0, 4), scale=0.85),
        Sprite("dress_icon", COIN_HEAP, at=(0, 2), scale=1.9),
        Sprite(
            "plus",
            art.add("plus", centred(bold_number("+", LILAC, height=50), (44, 44))),
            at=(86, -96),
        ),
        replace(amount("quantity", "1", at=(100, -92), size=72), anchor=(0, 0.5)),
        *twinkles(*ROSETTE_TWINKLES),
    ]
    seconds, leaving = 1.5, 1.05
    stay = seconds - leaving
    visit = Motion(
        scale=tween(0, 1, 0.3, "back_out") + tween(1, 0.3, stay, "in", start=leaving),
        offset=tween((0, 0), (0, 380), stay, "out", start=leaving),
        opacity=tween(1, 0, stay / 2, start=leaving + stay / 2),
    )
    motions = {"prize": visit, "rays": turning(seconds)} | twinkling(len(ROSETTE_TWINKLES), seconds)
    motions["shade"] = Motion(opacity=tween(0, 1, 0.2) + tween(1, 0, 0.2, start=leaving))
    shade = replace(modal(opacity=0.45), touchable=False)
    prize = Group("prize", at=(320, 500), children=children)
    animations = [Animation("in", motions)]
    return art.with_layout("res/get.csb", shade, prize, animations=animations, fills_screen=True)


def video_gift() -> list[Output]:
    """Make the pop-up that hands over the ten coins of the map's video gift."""
    art, size = Artwork("ui/video_gift"), (440, 440)
    chest = centred(place(treasure_chest(MINT), (0, 64)), (320, 250), scale=1.5)
    card = popup_card(
        art,
        "bg",
        size,
        star_banner(),
        rays(at=(0, 30), scale=1.2),
        Sprite("chest", art.add("chest", chest), at=(0, 46)),
        amount("quantity", "+10", at=(0, -112), size=78),
        *twinkles(*GIFT_TWINKLES),
        Button("btn_get", OK_BUTTON, at=(0, -size[1] / 2)),
        ramp=SKY,
    )
    waiting = {
        "rays": turning(LOOP),
        "chest": Motion(rotation=swing(3, LOOP, times=2)),
        "left_balloons": Motion(rotation=swing(4, LOOP)),
        "right_balloons": Motion(rotation=swing(-4, LOOP)),
        "btn_get": breathing(LOOP),
    }
    animations = [
        pop_in("got", "gift_in", {"chest": popping(0.15), "quantity": popping(0.25)}),
        Animation("gift_standby", waiting | twinkling(len(GIFT_TWINKLES), LOOP)),
    ]
    got = Group("got", at=(320, 500), children=[*balloons(196, 120), card])
    return art.with_layout("res/gift_popup.csb", modal(), got, animations=animations)


def _video_present() -> Picture:
    """Draw a present with the film camera's badge."""
    wrapping = Wrapping(paper=BERRY, motif=polka_dots(spacing=22, radius=3, inset=5), ribbon=GOLD)
    present = fitted(lambda: square_gift(wrapping, width=90, height=70), radius=48)
    return medallion(place(present, (0, -6)) + place(video_badge(), (0, 42), scale=0.95), LILAC)


def video_gift_button() -> list[Output]:
    """Make the video gift's button. The game places its corner on the map's left edge."""
    art = Artwork("ui/video_gift")
    entry = Button("btn_gift", art.add("btn_gift", _video_present), at=(70, -104))
    bouncing = Motion(rotation=swing(6, LOOP, times=2), offset=swing((0, 5), LOOP, times=4))
    animations = [Animation("in", {"btn_gift": bouncing})]
    return art.with_layout("res/gift_bag.csb", entry, animations=animations, size=(132, 132))


def _cheering_girl() -> Picture:
    """Draw the birthday girl cheering in a round window."""
    with line_weight(1.2):
        girl = place(full_length(EMMA, EVERYDAY[0], CHEERING), (0, -168), scale=0.72)
    window = part(
        oval(ORIGIN, (146, 146)),
        radial(WHITE, SKY.light, SKY.paled(0.3).base),
        Pen(WHITE, width=6),
        sunburst(WHITE, radius=200),
        girl,
    )
    art = stack(
        glow(ORIGIN, (180, 180), GOLD.light),
        circle(ORIGIN, 155, ball(GOLD), GOLD.pen(width=2)),
        window,
        heart((-140, 96), radius=30, angle=-18),
        heart((146, 84), BERRY, radius=24, angle=18),
    )
    return centred(art, (370, 370))


def rating_prompt() -> list[Output]:
    """Make the pop-up that asks for a rating, and promises twenty coins."""
    art, size = Artwork("ui/rating"), (500, 580)
    offer = stack(
        place(embossed(glyphs.love, LEAF), (-86, 0), scale=1.15),
        place(bold_number("+20", LEAF, height=42), (2, 0)),
        coin((86, -1), radius=26),
    )
    stars = (
        Sprite(
            f"star_{index}",
            art.add(f"star_{radius}", centred(happy_star(radius=radius), (2 * radius + 8,) * 2)),
            at=at,
            rotation=tilt,
        )
        for index, (at, radius, tilt) in enumerate(RATING_STARS)
    )
    rate = art.add("btn_rate", pill_picture(offer, LEAF, width=280))
    card = popup_card(
        art,
        "bg",
        size,
        emblem_banner(glyphs.love),
        Sprite("girl", art.add("girl", _cheering_girl), at=(0, -66)),
        *stars,
        Button("btn_reputation", rate, at=(0, -size[1] / 2)),
        close_button(size),
    )
    motions = drifting()
    for index, ((x, _), _, _) in enumerate(RATING_STARS):
        start = 0.55 + x / 600  # They light up from left to right.
        motions[f"star_{index}"] = Motion(
            scale=popping(start).scale, rotation=to_and_fro(-6, 6, 2, start=start)
        )
    whole = Group("popup", at=(320, 470), children=[*balloons(200, 180), card])
    animations = [pop_in("popup", also=motions), pop_out("popup")]
    return art.with_layout("res/reputation.csb", modal(), whole, animations=animations)


def outputs() -> Iterator[Output]:
    """List the pop-ups."""
    for make in (prize_received, video_gift, video_gift_button, rating_prompt):
        yield from make()
