"""The lucky wheel and its button."""

from collections.abc import Iterator

from pipeline.keys import Animation, Motion, hold, swing, through, tween
from pipeline.layout import TOP_LEFT, Button, Group, Sprite, Text, modal
from pipeline.outputs import Output
from sketchbook import glyphs
from sketchbook.buttons import ASLEEP, centred, coin, embossed, pill_picture, video_badge
from sketchbook.geometry import ORIGIN
from sketchbook.icons import fitted
from sketchbook.lettering import bold_number
from sketchbook.ornaments import bow, heart, polka_dots
from sketchbook.palette import BERRY, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, WHITE, Ramp
from sketchbook.props import Wrapping, round_gift, square_gift
from sketchbook.shading import ball, cylinder, ground_shadow, highlight, part, top_lit
from sketchbook.svg import Pen, Picture, circle, path, place, rectangle, stack
from sketchbook.treasures import coin_pile, happy_star, wheel_face, wheel_rim
from subjects.shell.fonts import DIGIT_FONT
from subjects.shell.popup_kit import (
    CLOSE_BUTTON,
    Artwork,
    breathing,
    pop_in,
    pop_out,
    rays,
    turning,
    twinkles,
    twinkling,
)

from .trimmings import LOOP, THIRD_BUTTON, balloons, clock, medallion

RADIUS = 226
RIM = 30
SPIN_SECONDS = 6
COLOURS = (PINK, SKY, LEAF, LILAC, PEACH, MINT)
TWINKLES = ((-270, 130), (276, -110), (-236, -220), (150, 270), (240, -230))
START = (0, -362)


def _present(paper: Ramp, *, is_round: bool) -> str:
    """Draw the present that stands for an item."""
    wrapping = Wrapping(paper=paper, motif=polka_dots(spacing=22, radius=3, inset=5), ribbon=GOLD)
    if is_round:
        return fitted(lambda: round_gift(wrapping, radius=52, height=64), radius=58)
    return fitted(lambda: square_gift(wrapping, width=90, height=70), radius=60)


def _coins(amount: int) -> str:
    """Draw a number over as many coins as befit it."""
    few, many = [(-15, 20), (15, 26)], [(-30, 10), (30, 10), (0, 6), (-16, 34), (16, 34)]
    pile = coin_pile(many if amount > 20 else few, radius=23)
    return pile + place(bold_number(amount, height=46), (0, -38))


def _face() -> Picture:
    """Draw the part that turns. Turning it by 60 degrees brings the next sector to the top."""
    prizes = (
        *(_present(SKY, is_round=False), _coins(50), _coins(20)),
        *(_present(PINK, is_round=True), _coins(50), _coins(20)),
    )
    face = wheel_face(list(zip(COLOURS, prizes, strict=True)), radius=RADIUS)
    return centred(face, (2 * RADIUS + 12,) * 2)


def _stand() -> Picture:
    """Draw the foot that the wheel and its button stand on; the origin is the middle of its base."""
    leg = "M-60,-170H60C64,-110 100,-70 170,-50H-170C-100,-70 -64,-110 -60,-170Z"
    art = stack(
        ground_shadow((0, 50), (250, 30)),
        part(
            leg, cylinder(LILAC), LILAC.pen(), path(leg, polka_dots(spacing=30, radius=3, inset=6))
        ),
        rectangle((-200, -56), (400, 108), top_lit(PINK), PINK.pen(), corner=40),
        highlight("M-190,-8C-190,-38 -174,-48 -130,-48", width=6),
        heart((-160, 4), GOLD, radius=20, angle=-14),
        heart((160, 4), GOLD, radius=20, angle=14),
    )
    return Picture(art, size=(520, 260), top_left=(-260, -176))


def _pointer() -> str:
    """Draw the drop that points down at the prize; the origin is its pin."""
    drop = "M0,62C-12,40 -30,22 -30,0C-30,-40 30,-40 30,0C30,22 12,40 0,62Z"
    return stack(
        path(drop, WHITE, Pen(WHITE, width=8)),
        path(drop, ball(BERRY), BERRY.pen()),
        highlight("M-22,4C-24,-10 -16,-21 -4,-23", width=5),
        place(bow(GOLD, line_width=3.4), (0, -4), scale=0.62),
    )


def _start_button(art: Artwork) -> list[Group]:
    """Make the button, and the price that shows on it between free spins."""

    def pill(name: str, ramp: Ramp) -> str:
        """Keep one look of the button."""
        face = place(embossed(glyphs.turn, ramp), scale=1.3)
        return art.add(name, pill_picture(face, ramp, width=230))

    # The coin is a child of the number, so that hiding the one hides both.
    money = Sprite(
        "coin", art.add("coin", centred(coin(ORIGIN, radius=24), (56, 56))), at=(-18, 26)
    )
    price = Text(
        "price",
        "30",
        size=(60, 52),
        font=DIGIT_FONT,
        font_size=42,
        outline=(GOLD.line, 4),
        children=[money],
    )
    badge = art.add("video", centred(video_badge(), (72, 56), scale=1.4))
    return [
        Button("btn_start", pill("btn_start", LEAF), disabled=pill("btn_busy", ASLEEP), at=START),
        Group("diamond_start", at=(START[0] + 112, START[1] + 36), rotation=8, children=[price]),
        Sprite("getfree_start", badge, at=(START[0] - 96, START[1] + 36)),
    ]


def _spinning() -> Animation:
    """Flick the pointer, ever more slowly and softly, as the pegs go by."""
    flicks, time, beat = [(0, 0)], 0, 0.06
    while time < SPIN_SECONDS * 0.6:
        flicks += [
            (time + beat, -24 * (1 - time / SPIN_SECONDS), "out"),
            (time + 2 * beat, 0, "in"),
        ]
        time, beat = time + 2 * beat, beat * 1.14
    motions = {
        "pointer": Motion(rotation=flicks),
        "btn_start": Motion(scale=hold(1)),
        "hub": Motion(scale=through([1, 1.15] * 6 + [1], SPIN_SECONDS)),
        "rays": Motion(rotation=tween(0, -360, SPIN_SECONDS, "out")),
    }
    return Animation("start", motions | twinkling(len(TWINKLES), SPIN_SECONDS))


def wheel() -> list[Output]:
    """Make the pop-up."""
    art = Artwork("ui/lucky_wheel")
    side = 2 * (RADIUS + RIM) + 8
    rim = centred(wheel_rim(radius=RADIUS, width=RIM, studs=24), (side, side))
    hub = circle(ORIGIN, 52, ball(PINK), Pen(WHITE, width=6)) + happy_star(radius=56)
    children = [
        rays(scale=2.3),
        *balloons(190, 96),
        Sprite("stand", art.add("stand", _stand), at=START, anchor=(0.5, 84 / 260)),
        Sprite("raffle", art.add("face", _face)),
        Sprite("rim", art.add("rim", rim)),
        Sprite("hub", art.add("hub", centred(hub, (124, 124)))),
        Sprite("pointer", art.add("pointer", centred(_pointer(), (88, 140))), at=(0, RADIUS + 46)),
        *twinkles(*TWINKLES),
        Group("hint", at=(0, -274), scale=0.9, children=clock("sign", "time", at=ORIGIN)),
        *_start_button(art),
        Button("btn_close", CLOSE_BUTTON, at=(264, 376)),
    ]
    waiting = {
        "rays": turning(LOOP),
        "btn_start": breathing(LOOP, times=3),
        "hub": Motion(rotation=swing(10, LOOP, times=2)),
        "left_balloons": Motion(rotation=swing(4, LOOP)),
        "right_balloons": Motion(rotation=swing(-4, LOOP)),
    }
    animations = [
        pop_in("fair", also={"hub": Motion(rotation=tween(-180, 0, 0.5, "back_out"))}),
        pop_out("fair"),
        _spinning(),
        Animation("standby", waiting | twinkling(len(TWINKLES), LOOP)),
    ]
    fair = Group("fair", at=(320, 520), children=children)
    return art.with_layout("res/raffle.csb", modal(), fair, animations=animations)


def _little_wheel() -> Picture:
    """Draw the wheel small enough for a locket."""
    art = stack(
        wheel_face([(ramp, circle(ORIGIN, 4.5, WHITE)) for ramp in COLOURS], radius=43),
        wheel_rim(radius=43, width=10, studs=12),
        happy_star(radius=19),
        place(_pointer(), (0, -49), scale=0.32),
    )
    return medallion(art, PINK)


def map_button() -> list[Output]:
    """Make the button. The game stops it at frame 30, where its entrance has just come to rest."""
    art = Artwork("ui/lucky_wheel")
    badge = Sprite("lock_getfree", art.add("lock", centred(video_badge(), (48, 36))), at=(62, 18))
    picture = art.add("btn_wheel", _little_wheel)
    entry = Button("btn_raffle", picture, at=THIRD_BUTTON, pin=TOP_LEFT, children=[badge])
    arrival = Motion(
        scale=tween(0, 1, 0.4, "back_out") + [(0.5, 1)], rotation=tween(-120, 0, 0.4, "out")
    )
    dance = Motion(rotation=swing(10, LOOP, times=2), scale=breathing(LOOP, times=4).scale)
    animations = [
        Animation("in", {"btn_raffle": arrival}),
        Animation("standby", {"btn_raffle": dance}),
    ]
    return art.with_layout("res/btn_raffle_ui.csb", entry, animations=animations)


def outputs() -> Iterator[Output]:
    """List the wheel and its button."""
    yield from wheel()
    yield from map_button()
