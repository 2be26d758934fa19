"""The five friends as they appear on the title screen and in the story, in figure space."""

from dataclasses import dataclass, replace

from pipeline.cutouts import Cutout
from pipeline.keys import Key, Motion, repeated, swing
from sketchbook import cast
from sketchbook.body import SOLE_Y, STANDING, WAIST_Y, WAVING, Pose
from sketchbook.face import SMALL_HEAD_LINE_WEIGHT, Lids, lids
from sketchbook.figure import full_length, onto_neck
from sketchbook.geometry import Point, oval, polygon, rounded_box
from sketchbook.palette import WHITE
from sketchbook.shading import ground_shadow
from sketchbook.svg import clip, line_weight, masked, path, place
from sketchbook.wardrobe import dresses, shoes, socks
from sketchbook.wardrobe.outfits import PARTY, Garment, Outfit

BLINK_EVERY = 3.1
MOUTH = oval((0, 244), (30, 19))

# The waving forearm is cut from the figure, with some overlap so that the joint never gapes.
ELBOW = (124, 342)
FOREARM = polygon((119, 220), (200, 220), (200, 366), (112, 342), (119, 300))
ALL_BUT_FOREARM = polygon(
    (-300, 0), (119, 0), (119, 300), (112, 328), (200, 352), (300, 352), (300, 900), (-300, 900)
)


def _piece(figure: str, outline: str) -> str:
    """Cut a piece from a figure; a clip would let the layers beneath show along the edge."""
    return masked(figure, path(outline, WHITE))


@dataclass(frozen=True)
class Player:
    """A girl in costume."""

    girl: cast.Girl
    outfit: Outfit
    pose: Pose = STANDING
    crowned: bool = False
    hat: str = ""  # In figure space.

    @property
    def name(self) -> str:
        """What her nodes and bones are called."""
        return self.girl.name.lower()

    def figure(self) -> str:
        """Draw her whole."""
        return full_length(self.girl, self.outfit, self.pose, crowned=self.crowned) + self.hat

    def closed_eyes(self) -> str:
        """Draw the lids that cover her eyes in a blink."""
        with line_weight(SMALL_HEAD_LINE_WEIGHT):
            return onto_neck(lids(self.girl, Lids.CLOSED), tilt=self.pose.head_tilt)

    def other_mouth(self) -> str:
        """Draw the patch that opens her mouth if it is shut, and shuts it if it is open."""
        other = replace(self.girl, laughing=not self.girl.laughing)
        return _piece(replace(self, girl=other).figure(), MOUTH)


def _in(dress: Garment, footwear: Garment) -> Outfit:
    """Put a guest's outfit together."""
    return Outfit(dress=dress, socks=socks.frilly_socks, shoes=footwear)


EMMA = Player(replace(cast.EMMA, laughing=True), PARTY, WAVING, crowned=True)
LISA = Player(cast.LISA, _in(dresses.daisy_dress, shoes.party_shoes))
ANN = Player(cast.ANN, _in(dresses.sailor_dress, shoes.party_shoes))
SARAH = Player(cast.SARAH, _in(dresses.strawberry_dress, shoes.ballet_slippers))
JANE = Player(cast.JANE, _in(dresses.rainbow_dress, shoes.ballet_slippers))


def above_knees(layer: str) -> str:
    """Keep what shows of a figure behind a table; the origin becomes her waist."""
    return place(clip(layer, rounded_box((-300, -200), (600, 740), corner=0)), (0, -WAIST_Y))


def blinking(*moments: float) -> list[Key]:
    """Make the opacity track of closed eyes."""
    keys: list[Key] = [(0, 0)]
    for moment in moments:
        keys += [(moment, 1, "step"), (moment + 0.14, 0, "step")]
    return keys


def talking(start: float, end: float) -> list[Key]:
    """Make the opacity track of the other mouth, for a speech with a breath now and then."""
    syllable = 0.28
    beats = (
        start + beat * syllable for beat in range(int((end - start) / syllable)) if beat % 8 < 6
    )
    keys: list[Key] = [(0, 0)]
    for beat in beats:
        keys += [(beat, 1, "step"), (beat + syllable / 2, 0, "step")]
    return keys


def hopping(start: float, times: int, *, height: float = 26) -> list[Key]:
    """Make the offset track of a few hops for joy."""
    hop = [(start, (0, 0)), (start + 0.22, (0, height), "out"), (start + 0.44, (0, 0), "in")]
    return repeated(hop, times, every=0.5)


def puppet(
    player: Player,
    at: Point,
    *,
    size: float,
    seconds: float,
    motion: Motion = Motion(),
    speech: tuple[float, float] | None = None,
) -> list[Cutout]:
    """Stand her on a point for a scene; she sways and blinks, and waves if that is her pose."""

    def from_point(layer: str, origin: Point = (0, SOLE_Y)) -> str:
        """Size a layer about a point of the figure."""
        return place(place(layer, (-origin[0], -origin[1])), scale=size)

    name, figure, waves = player.name, player.figure(), player.pose is WAVING
    body = _piece(figure, ALL_BUT_FOREARM) if waves else figure
    sway = swing(1.2, seconds, times=round(seconds / 2.6), phase=at[0] / 300)
    first_blink = 1 + abs(at[0]) % 70 / 50
    blinks = (first_blink + turn * BLINK_EVERY for turn in range(int(seconds / BLINK_EVERY)))
    cutouts = [
        Cutout(f"{name}_shadow", ground_shadow((0, 0), (110 * size, 20 * size)), at=at),
        Cutout(name, from_point(body), at=at, motion=replace(motion, rotation=sway)),
        Cutout(
            f"{name}_lids",
            from_point(player.closed_eyes()),
            on=name,
            motion=Motion(opacity=blinking(*blinks)),
        ),
    ]
    if speech:
        moving = Motion(opacity=talking(*speech))
        cutouts.append(
            Cutout(f"{name}_mouth", from_point(player.other_mouth()), on=name, motion=moving)
        )
    if waves:
        wave = Motion(rotation=swing(8, seconds, times=round(seconds * 1.2), about=3))
        elbow = (ELBOW[0] * size, (ELBOW[1] - SOLE_Y) * size)
        forearm = from_point(_piece(figure, FOREARM), ELBOW)
        cutouts.append(Cutout(f"{name}_forearm", forearm, at=elbow, on=name, motion=wave))
    return cutouts
