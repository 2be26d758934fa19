"""The title screen's lesser parts: the age rating, more games, and the story's caption and skip."""

from collections.abc import Iterator

from pipeline.keys import Animation, Motion, tween
from pipeline.layout import BOTTOM, TOP_LEFT, Button, Group, Sprite, Text, modal
from pipeline.outputs import Image, Output
from sketchbook import glyphs
from sketchbook.buttons import button, button_picture, centred
from sketchbook.lettering import bold_number
from sketchbook.ornaments import bow, heart, star
from sketchbook.palette import GOLD, LEAF, LILAC, MINT, PEACH, PINK, WHITE
from sketchbook.panels import card, ribbon
from sketchbook.shading import highlight, top_lit
from sketchbook.svg import Pen, Picture, blur, path, place, stack

from ..shell.popup_kit import OK_BUTTON, Artwork, pop_in, pop_out, popping, popup_card

AGE_NOTICE = (
    "1. 本游戏是一款休闲装扮游戏，适合8周岁及以上的用户，建议未成年人在家长的陪同下使用。\n"
    "2. 玩家可以为生日派对护肤、化妆、换装、做蛋糕和布置房间。游戏中没有对战，也没有聊天。\n"
    "3. 游戏中可能出现广告，部分物品需要观看视频或使用星星解锁。\n"
    "4. 请合理安排时间，注意保护眼睛。"
)


def _age_shield() -> str:
    """Draw the age rating on a shield 64 wide; the origin is its middle."""
    outline = "M0,-34Q14,-25 29,-26V4C29,20 14,30 0,35C-14,30 -29,20 -29,4V-26Q-14,-25 0,-34Z"
    return stack(
        path(outline, WHITE, Pen(WHITE, width=7)),
        path(outline, top_lit(MINT), MINT.pen(width=1.8)),
        highlight("M-23,0C-23,-8 -23,-14 -22,-21", width=3.5),
        bold_number("8+", MINT, height=34),
    )


def age_button() -> Picture:
    """Draw the shield for the game to show at a tenth of its size; blur keeps that smooth."""
    return centred(blur(place(_age_shield(), scale=10), radius=3), (680, 800))


def age_tips() -> list[Output]:
    """Make the pop-up that explains the age rating."""
    art = Artwork("ui/age_tips")
    panel = popup_card(
        art,
        "bg",
        (560, 520),
        ribbon(MINT) + _age_shield(),
        Text("title", "适龄提示", at=(0, 166), font_size=38, ink=PINK.shade),
        Text(
            "Text",
            AGE_NOTICE,
            at=(0, -36),
            size=(470, 330),
            font_size=28,
            ink=LILAC.line,
            align=("left", "top"),
        ),
        Button("btn_ok", OK_BUTTON, at=(0, -258)),
    )
    animations = [pop_in("bg"), pop_out("bg")]
    return art.with_layout(
        "res/app_tips.csb", modal(), panel, animations=animations, fills_screen=True
    )


def more_games() -> list[Output]:
    """Make the more-games button; it outlasts the title, so it keeps out of the skip's corner."""
    art = Artwork("ui/more_games")
    picture = art.add("button", button_picture(button(glyphs.games, PEACH), diameter=76))
    node = Button("btn_moregame", picture, at=(50, 910), pin=TOP_LEFT)
    entrance = Animation("logo_in", {"btn_moregame": popping(0.9)})
    return art.with_layout("res/btn_moregame.csb", node, animations=[entrance], fills_screen=True)


CAPTION_CARD = (528, 156)


def caption() -> list[Output]:
    """Make the story's caption card, above the registration line and right of the age button."""
    art = Artwork("ui/story")
    half = CAPTION_CARD[0] / 2
    paper = stack(
        card(CAPTION_CARD, PINK),
        place(bow(GOLD, tails=True), (half - 24, -80), scale=0.45, angle=18),
        heart((18 - half, 56), radius=16, angle=-15),
        star((half - 18, 58), radius=17, angle=15),
    )
    node = Group(
        "caption",
        at=(364, 206),
        pin=BOTTOM,
        children=[
            Sprite("paper", art.add("card", centred(paper, (CAPTION_CARD[0] + 40, 220)))),
            Text("Text", size=(CAPTION_CARD[0] - 58, 124), ink=LILAC.line),
        ],
    )
    entrance = Animation(
        "in", {"caption": Motion(offset=tween((0, -230), (0, 0), 0.5, "back_out"))}
    )
    return art.with_layout("res/story.csb", node, animations=[entrance], fills_screen=True)


def outputs() -> Iterator[Output]:
    """List the pictures and layouts."""
    yield Image("bg/8.png", age_button)
    yield Image("res/assets_ld/home/btn_skip.png", button_picture(button(glyphs.skip, LEAF)))
    for part in (age_tips, more_games, caption):
        yield from part()
