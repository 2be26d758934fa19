"""The daily bonus: five calendar leaves, each with more coins than the one before."""

from collections.abc import Iterator
from dataclasses import dataclass, replace
from functools import partial

from pipeline.keys import Animation, Motion, hold, tween
from pipeline.layout import DESIGN_SIZE, STRETCH, Button, Group, Panel, Point, Sprite, modal
from pipeline.outputs import Output
from sketchbook import glyphs
from sketchbook.buttons import ASLEEP, button, centred
from sketchbook.geometry import rounded_box
from sketchbook.lettering import bold_number
from sketchbook.ornaments import sparkle
from sketchbook.palette import GOLD, LEAF, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE, Ramp
from sketchbook.panels import emblem_banner
from sketchbook.scenery import flags
from sketchbook.shading import glow, ground_shadow, highlight, part, polished_gold, top_lit
from sketchbook.svg import Pen, Picture, blur, both_sides, linear, path, place, rectangle, stack
from sketchbook.treasures import coin_pile, treasure_chest
from subjects.shell.popup_kit import Artwork, hand, popping, popup_card, twinkles

from .trimmings import balloons, drifting, glinting, to_and_fro

CARD = (580, 600)
LEAF_HEIGHT = 196
HEADER = 46
TOUR_SECONDS = 4  # The map takes no touch before its first tour has ended; nor does the hand point.
TWINKLES = ((-246, -20), (248, 10), (-244, -250), (250, -236))


@dataclass(frozen=True)
class Day:
    """One leaf of the calendar. Without a pile, its coins come in a chest."""

    number: int
    coins: int
    ramp: Ramp
    at: Point
    width: int = 150
    pile: tuple[Point, ...] = ()


FOUR_COINS = ((0, -26), (-32, -2), (32, -2), (0, 12))
DAYS = (
    Day(1, 10, PINK, (-170, 96), pile=((0, 0),)),
    Day(2, 20, PEACH, (0, 96), pile=((-20, -6), (20, 6))),
    Day(3, 30, MINT, (170, 96), pile=((0, -18), (-26, 12), (26, 12))),
    Day(4, 40, SKY, (-142, -136), width=170, pile=FOUR_COINS),
    Day(5, 60, LILAC, (96, -136), width=260),
)


def _calendar(ink: glyphs.Ink) -> str:
    """Draw a calendar leaf with a star on it; the origin is its middle."""
    return stack(
        rectangle((-18, -15), (36, 34), ink.body, corner=6),
        both_sides(rectangle((6, -22), (6, 13), ink.body, Pen(ink.cutout, width=1.6), corner=3)),
        place(glyphs.favourite(glyphs.Ink(body=ink.cutout, cutout=ink.body)), (0, 5), scale=0.52),
    )


def _reward(day: Day) -> str:
    """Draw the day's coins and their number; the origin is the middle of the leaf."""
    if not day.pile:
        chest = place(treasure_chest(PINK), (-34, 80), scale=0.9)
        return chest + place(bold_number(day.coins, height=46), (80, 22), angle=-6)
    radius = 34 if len(day.pile) == 1 else 32 - 2 * len(day.pile)
    return stack(
        ground_shadow((0, 36), (56, 9)),
        place(coin_pile(day.pile, radius=radius), (0, -2)),
        sparkle((-48, -30), GOLD.base, radius=9),
        sparkle((52, -22), GOLD.base, radius=6),
        place(bold_number(day.coins, height=38), (0, 66)),
    )


def leaf(day: Day, *, claimed: bool) -> Picture:
    """Draw a day's leaf; a claimed one is pale, under a big tick."""
    ramp = ASLEEP if claimed else day.ramp
    left, top = -day.width / 2, -LEAF_HEIGHT / 2
    outline = rounded_box((left, top), (day.width, LEAF_HEIGHT), corner=22)
    sheet = part(
        outline,
        linear(WHITE, WHITE, ramp.light),
        ramp.pen(),
        "" if claimed else glow((0, 6), (day.width * 0.55, 66), GOLD.light),
        rectangle((left, top), (day.width, HEADER), top_lit(ramp), ramp.pen(width=1.6)),
        highlight(
            f"M{left + 7},{top + 30}C{left + 6},{top + 14} {left + 12},{top + 8} {left + 26},{top + 6}",
            width=4,
        ),
    )
    ring = rectangle(
        (-left - 42, top - 10), (11, 26), polished_gold(), GOLD.pen(width=1.6), corner=5
    )
    art = stack(
        blur(place(path(outline, SHADOW), (0, 5), opacity=0.3), radius=3),
        sheet,
        both_sides(ring),
        place(bold_number(day.number, ramp, height=30), (0, top + HEADER / 2)),
        place(_reward(day), opacity=0.3 if claimed else 1),
        place(button(glyphs.done, LEAF), (0, 14), angle=-8) if claimed else "",
    )
    return centred(art, (day.width + 20, LEAF_HEIGHT + 28))


def _halo(day: Day) -> Picture:
    """Draw the gold light that shows from behind today's leaf."""

    def frame(margin: int, *paint: object) -> str:
        """Draw the leaf's shape, larger by a margin."""
        size = (day.width + 2 * margin, LEAF_HEIGHT + 2 * margin)
        return rectangle((-size[0] / 2, -size[1] / 2), size, *paint, corner=22 + margin)

    art = blur(frame(14, GOLD.base), radius=7) + frame(8, top_lit(GOLD), GOLD.pen(width=1.8))
    return centred(art, (day.width + 70, LEAF_HEIGHT + 70))


def _page(art: Artwork, day: Day) -> Group:
    """Make a day's button in front of its halo."""
    name = f"day{day.number}"
    waiting = art.add(name, partial(leaf, day, claimed=False))
    claimed = art.add(f"{name}_claimed", partial(leaf, day, claimed=True))
    halo = Sprite(f"{name}_halo", art.add(f"{name}_halo", partial(_halo, day)), visible=False)
    return Group(
        f"{name}_page", at=day.at, children=[halo, Button(name, waiting, disabled=claimed)]
    )


def _entrance(today: Day) -> Animation:
    """Deal the leaves out, and then make today's dance under the hand."""
    motions = {
        "popup": Motion(scale=tween(0.3, 1, 0.35, "back_out")),
        "hand": Motion(
            offset=hold(today.at),
            scale=to_and_fro(1, 0.85, 1, start=TOUR_SECONDS),
            opacity=tween(0, 1, 0.2, start=TOUR_SECONDS - 0.2),
        ),
    }
    for day in DAYS:
        arrival = popping(0.15 + 0.12 * day.number)
        if day is today:
            beat = [*arrival.scale, *to_and_fro(1, 1.06, 1, start=1.2)]
            arrival = Motion(scale=beat, rotation=to_and_fro(-2, 2, 2))
        motions[f"day{day.number}_page"] = arrival
        motions[f"day{day.number}_halo"] = Motion(visible=hold(day is today))
    return Animation(f"day{today.number}_in", motions | drifting() | glinting(len(TWINKLES)))


def outputs() -> Iterator[Output]:
    """Make the pop-up. Nothing in it but the leaves takes touches: the game hears the rest."""
    art = Artwork("ui/daily_bonus")
    bunting = flags("M-262,-24C-200,14 -100,14 0,-24", size=0.7)
    card = popup_card(
        art,
        "bg",
        CARD,
        emblem_banner(_calendar, SKY),
        Sprite("bunting", art.add("bunting", centred(both_sides(bunting), (540, 80))), at=(0, 246)),
        *(_page(art, day) for day in DAYS),
        *twinkles(*TWINKLES),
        hand(at=(40, 14)),
        ramp=PINK,
    )
    popup = Group(
        "popup", at=(320, 450), children=[*balloons(190, 200), replace(card, touchable=False)]
    )
    shade = replace(modal(), touchable=False)
    panel = Panel("daily_Panel", size=DESIGN_SIZE, pin=STRETCH, children=[shade, popup])
    default = Animation("default", {"hand": Motion(opacity=hold(0))})
    animations = [default, *(_entrance(day) for day in DAYS)]
    yield from art.with_layout("res/daily bonus.csb", panel, animations=animations)
