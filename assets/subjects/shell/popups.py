"""The pop-ups that many screens open: settings, earned coins, the photo and a question."""

from collections.abc import Iterator

from pipeline.keys import Animation, Motion, hold, repeated, swing, through, tween
from pipeline.layout import Button, CheckBox, Group, Image, Panel, Slider, Sprite, Text, modal
from pipeline.outputs import Output
from sketchbook import glyphs
from sketchbook.buildings import cottage
from sketchbook.buttons import (
    button,
    button_picture,
    centred,
    coin,
    embossed,
    pill_picture,
    switched_off,
)
from sketchbook.geometry import ORIGIN
from sketchbook.lettering import bold_number
from sketchbook.ornaments import bow, flower, heart, polka_dots, star
from sketchbook.palette import BERRY, GOLD, LEAF, LILAC, MINT, PINK, SHADOW, SKY, WHITE, Ramp
from sketchbook.panels import emblem_banner, star_banner
from sketchbook.scenery import balloon_bunch
from sketchbook.shading import top_lit
from sketchbook.svg import Pen, Picture, blur, circle, line, linear, place, rectangle, stack

from .fonts import DIGIT_FONT
from .popup_kit import (
    CLOSE_BUTTON,
    COIN_HEAP,
    OK_BUTTON,
    Artwork,
    amount,
    breathing,
    close_button,
    hand,
    pop_in,
    pop_out,
    popping,
    popup_card,
    rays,
    turning,
    twinkles,
    twinkling,
)

LOOP = 3  # Seconds in one pass of a waiting animation.
PRIZE_CARD = (440, 420)
PRIZE_TWINKLES = ((-140, 110), (150, 70), (-156, -30), (124, 128), (146, -70))
PHOTO_FRAME = (440, 620)
SHARE_REWARD = "+20"

LEGAL_PAGES = {
    "user_protocol": "用户协议",
    "privacy_policy": "隐私政策",
    "kids_user_protocol": "儿童用户协议",
    "kids_privacy_policy": "儿童隐私政策",
}


def _sound_switch(art: Artwork, name: str, glyph: glyphs.Glyph, ramp: Ramp, x: float) -> CheckBox:
    """Make a switch that is struck through while it is ticked."""
    on = art.add(name, button_picture(button(glyph, ramp), diameter=116))
    off = art.add(f"{name}_off", button_picture(switched_off(glyph), diameter=116))
    return CheckBox(name, on, off, at=(x, 76))


def _volume(art: Artwork) -> list[Group]:
    """Make the volume slider, between a small and a large loudspeaker."""

    def groove(ramp: Ramp, top: str, bottom: str) -> Picture:
        """Draw the slider's track."""
        bar = rectangle((-118, -13), (236, 26), linear(top, bottom), Pen(ramp.shade), corner=13)
        return centred(bar + line("M-106,-6H106", Pen(WHITE, width=3), opacity=0.5), (240, 64))

    track = art.add("track", groove(LILAC, LILAC.light, WHITE))
    filled = art.add("filled", groove(PINK, PINK.base, PINK.shade))
    knob = circle(ORIGIN, 29, WHITE, Pen(GOLD.shade, width=2)) + star((0, 1), radius=27)
    ink = glyphs.Ink(body=LILAC.base, cutout=WHITE)
    speaker = art.add("speaker", centred(glyphs.speaker(ink), (48, 48)))
    return [
        Sprite("quiet", speaker, at=(-178, -52), scale=0.6),
        Sprite("loud", speaker, at=(182, -52)),
        Slider("volume", track, filled, art.add("knob", centred(knob, (64, 64))), at=(-8, -52)),
    ]


def settings() -> list[Output]:
    """Make the settings pop-up."""
    art, size = Artwork("ui/settings"), (480, 440)
    account = art.add("btn_account", button_picture(button(glyphs.person, SKY), diameter=76))
    legal = (
        Button(
            name,
            at=(-168 + 112 * index, -270),
            size=(110, 60),
            visible=False,
            children=[Text("words", words, font_size=18)],
        )
        for index, (name, words) in enumerate(LEGAL_PAGES.items())
    )
    panel = popup_card(
        art,
        "bg",
        size,
        emblem_banner(glyphs.settings),
        _sound_switch(art, "btn_music", glyphs.music, PINK, -88),
        _sound_switch(art, "btn_effect", glyphs.speaker, MINT, 88),
        *_volume(art),
        Text("versioncode", "v", at=(0, -140), font=DIGIT_FONT, font_size=26, ink=LILAC.shade),
        Button("btn_regard", account, at=(0, -214)),
        *legal,
        close_button(size),
    )
    animations = [pop_in("bg"), pop_out("bg")]
    return art.with_layout("res/setting.csb", modal(), panel, animations=animations)


def _prize(art: Artwork, *extras: Group) -> list[Group]:
    """Make a card that shows off coins and their number, between two bunches of balloons."""
    bunch = Picture(balloon_bunch(), size=(180, 260), top_left=(-90, -244))
    foot = {"picture": art.add("balloons", bunch), "anchor": (0.5, 0.06)}
    balloons = Group(
        "congratulation",
        children=[
            Sprite("left_balloons", at=(-196, 110), rotation=-12, **foot),
            Sprite("right_balloons", at=(196, 110), rotation=12, scale=(-1, 1), **foot),
        ],
    )
    card = popup_card(
        art,
        "bg",
        PRIZE_CARD,
        star_banner(),
        rays(at=(0, 30), scale=1.1),
        Group("prize", at=(0, 44), children=[Sprite("gift_star", COIN_HEAP, scale=1.1)]),
        amount("quantity", "+10", at=(0, -96), size=78),
        *twinkles(*PRIZE_TWINKLES),
        *extras,
    )
    return [modal(), Group("popup", at=(320, 520), children=[balloons, card])]


def _prize_animations(button_name: str) -> list[Animation]:
    """Make the opening, waiting and closing of a prize card."""
    waiting = {
        "rays": turning(LOOP),
        "prize": Motion(offset=swing((0, 5), LOOP, times=2)),
        "left_balloons": Motion(rotation=swing(4, LOOP)),
        "right_balloons": Motion(rotation=swing(-4, LOOP)),
        button_name: breathing(LOOP),
    }
    return [
        pop_in("popup", also={"prize": popping(0.15), "quantity": popping(0.25)}),
        Animation("standby", waiting | twinkling(len(PRIZE_TWINKLES), LOOP)),
        pop_out("popup", "getit"),
    ]


def settlement() -> list[Output]:
    """Make the pop-up that ends a play area, with its offer to double the coins."""
    art, edge = Artwork("ui/settlement"), -PRIZE_CARD[1] / 2
    offer = stack(
        place(embossed(glyphs.video, SKY), (-66, 0), scale=1.1),
        coin((8, 0), radius=23),
        place(bold_number("x2", SKY, height=42), (64, 0)),
    )
    choices = Group(
        "choices",
        children=[
            Button("btn_get", OK_BUTTON, at=(0, edge), visible=False),
            Button("btn_get_1", OK_BUTTON, at=(0, edge)),
            Button(
                "btn_getfree",
                art.add("btn_double", pill_picture(offer, SKY, width=250)),
                at=(0, edge - 104),
                visible=False,
            ),
        ],
    )
    seal = star(ORIGIN, BERRY, radius=70, angle=12) + place(
        bold_number("x2", BERRY, height=44), (0, 2)
    )
    doubled = Group(
        "doubled",
        visible=False,
        children=[
            Sprite("seal", art.add("seal", centred(seal, (140, 140))), at=(140, -90)),
            hand(at=(-10, 30)),
        ],
    )
    nodes = _prize(art, choices, doubled)
    tap_me = {
        "choices": Motion(visible=hold(False)),
        "doubled": Motion(visible=hold(True)),
        "rays": turning(LOOP),
        "seal": breathing(LOOP, times=3, depth=0.1),
        "hand": Motion(scale=repeated(through([1.15, 0.9, 1.15], 1), LOOP, every=1)),
    }
    animations = [*_prize_animations("btn_getfree"), Animation("click", tap_me)]
    return art.with_layout("res/got.csb", *nodes, animations=animations)


def share_reward() -> list[Output]:
    """Make the pop-up that hands over coins earned outside a play area."""
    art = Artwork("ui/reward")
    nodes = _prize(art, Button("btn_get", OK_BUTTON, at=(0, -PRIZE_CARD[1] / 2)))
    animations = _prize_animations("btn_get")
    return art.with_layout("res/got_1.csb", *nodes, animations=animations, fills_screen=True)


def _photo_mount() -> Picture:
    """Draw the dotted card that a photo of any shape is stuck onto."""
    width, height = PHOTO_FRAME
    corner, inner = (-width / 2, -height / 2), (width - 32, height - 32)
    inset = (corner[0] + 16, corner[1] + 16)
    art = stack(
        blur(
            place(rectangle(corner, PHOTO_FRAME, SHADOW, corner=20), (0, 6), opacity=0.4), radius=5
        ),
        rectangle(corner, PHOTO_FRAME, linear(WHITE, "#fff0f6"), Pen(PINK.shade), corner=20),
        rectangle(inset, inner, top_lit(PINK.paled(0.5)), corner=8),
        rectangle(inset, inner, polka_dots(spacing=28, radius=3.5, inset=7), corner=8),
    )
    return centred(art, (width + 40, height + 48))


def _photo_trimmings(art: Artwork) -> list[Sprite]:
    """Make the stickers on the photo's corners; the cross shows that a tap closes it."""
    x, y = PHOTO_FRAME[0] / 2 - 8, PHOTO_FRAME[1] / 2 - 8
    posy = (
        flower((-18, -14), SKY, radius=20)
        + flower((24, 18), GOLD, radius=17)
        + heart((-2, 8), radius=22)
    )
    return [
        Sprite(
            "bow",
            art.add("bow", centred(bow(PINK, tails=True, dotted=True), (136, 136))),
            at=(-x, y),
            rotation=-30,
            scale=0.85,
        ),
        Sprite("posy", art.add("posy", centred(posy, (96, 84))), at=(-x, -y)),
        Sprite("cross", CLOSE_BUTTON, at=(x, y)),
    ]


def photo_preview() -> list[Output]:
    """Make the pop-up that shows a photo, to save or share."""
    art = Artwork("ui/photo_preview")
    width, height = PHOTO_FRAME
    frame = Group(
        "frame",
        at=(0, 70),
        children=[
            Sprite("mount", art.add("mount", _photo_mount)),
            Panel("photos_bg", size=PHOTO_FRAME),
            *_photo_trimmings(art),
            Panel("photo", at=(0, 15), size=(width + 60, height + 30)),
        ],
    )
    tag = stack(
        rectangle((-40, -19), (96, 38), WHITE, GOLD.pen(width=2), corner=19),
        place(glyphs.numeral(SHARE_REWARD, GOLD.line), (2, 0), scale=1.05),
        coin((-34, -1), radius=22),
    )
    save = art.add("btn_save", button_picture(button(glyphs.save, LEAF), diameter=108))
    share = art.add("btn_share", button_picture(button(glyphs.share, SKY), diameter=108))
    popup = Group(
        "popup",
        children=[
            frame,
            Button("btn_save", save, at=(-100, -312)),
            Button("btn_share", share, at=(100, -312)),
            Image(
                "share_award",
                art.add("award", centred(tag, (120, 52))),
                at=(190, -282),
                rotation=-8,
            ),
        ],
    )
    arrival = {
        "frame": Motion(rotation=tween(-14, 0, 0.45, "back_out")),
        "btn_save": popping(0.2),
        "btn_share": popping(0.25),
        "share_award": popping(0.35),
    }
    animations = [pop_in("popup", "photos_in", arrival), pop_out("popup", "photos_out")]
    return art.with_layout("res/photos.csb", modal(), popup, animations=animations)


def question() -> list[Output]:
    """Make the yes-or-no dialog, which asks in pictures whether to leave for home."""
    art, size = Artwork("ui/question"), (440, 340)
    mark = "M-20,-26C-20,-56 24,-56 24,-28C24,-10 2,-12 2,10M2,36V36.1"
    asking = stack(
        place(cottage(GOLD, PINK), (-50, 80), scale=0.9),
        place(
            line(mark, LILAC.pen(width=20)) + line(mark, Pen(LILAC.base, width=14)),
            (96, 6),
            angle=10,
        ),
    )
    yes = art.add("btn_yes", button_picture(button(glyphs.done, LEAF), diameter=96))
    no = art.add("btn_no", button_picture(button(glyphs.close, BERRY), diameter=96))
    panel = popup_card(
        art,
        "Panel_1",
        size,
        emblem_banner(glyphs.home),
        Sprite("asking", art.add("asking", centred(asking, (300, 200))), at=(0, -4)),
        Button("btn_cancel", no, at=(-90, -168)),
        Button("btn_confirm", yes, at=(90, -168)),
    )
    opening = Animation("exit", {"shade": Motion(opacity=tween(0, 1, 0.2)), "asking": popping(0.1)})
    return art.with_layout("res/popup.csb", modal(), panel, animations=[opening])


def outputs() -> Iterator[Output]:
    """List the shared pop-ups."""
    for popup in (settings, settlement, share_reward, photo_preview, question):
        yield from popup()
