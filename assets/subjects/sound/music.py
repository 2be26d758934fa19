"""The five pieces of music, and the story told over the last of them."""

from collections.abc import Iterator

import numpy as np

from pipeline.outputs import Output
from pipeline.sound import MUSIC_DB, VOICE_DB, Sound
from studio.band import Backing, Instrument, Piece
from studio.speech import speak
from studio.tape import Recording, levelled, mix

# Drum patterns: the hits, then the General MIDI drum of each, then how hard each is struck.
MARCH_DRUMS = "d2d2ddd2 36 54 36 36 54 62 48 56 44 48"
SHAKER_AND_CLAP = "dddddddd 36 70 39 70 36 70 39 70 58 40 42 40 52 40 42 46"
RIDE_CYMBAL = "d3d2dd3d2d 51 44 51 51 44 51 46 52 32 44 52 32"

BIRTHDAY_VERSE = """
    "C"G2 EG c2 G2 | "F"A2 FA c4 | "C"G2 EG c2 e2 | "G"d2 BA G4 |
    "C"G2 EG c2 G2 | "F"A2 FA c2 f2 | "C"e2 c2 "G"d2 B2 | "C"c6 z2 |"""
BIRTHDAY_CHORUS = """
    "F"AA AB c2 A2 | "C"GG GA G2 E2 | "Dm"FF FG A2 d2 | "G"B2 A2 G4 |
    "F"AA AB c2 f2 | "C"e2 dc "Am"e2 c2 | "Dm"d2 A2 "D7"c2 ^F2 | "G7"G2 A2 B2 z2 |"""
BIRTHDAY = Piece(
    key="C",
    beats=4,
    tempo=126,
    backing=Backing(Instrument.PIANO, Instrument.UPRIGHT_BASS, "fzczfzcz", drums=MARCH_DRUMS),
    passages=[
        (Instrument.MARIMBA, BIRTHDAY_VERSE),
        (Instrument.CLARINET, BIRTHDAY_CHORUS),
        (Instrument.GLOCKENSPIEL, BIRTHDAY_VERSE),
        (Instrument.FLUTE, BIRTHDAY_CHORUS),
    ],
)

WALTZ_VERSE = """
    "F"c3 A c2 | "F"f4 e2 | "Bb"d3 B d2 | "F"c6 | "Gm"B3 G B2 | "C"e4 d2 | "F"c2 A2 F2 | "C"G6 |
    "F"c3 A c2 | "Dm"f4 a2 | "Bb"g3 f d2 | "F"c6 | "Gm"B2 d2 g2 | "C7"e2 c2 G2 | "F"F6- | F4 z2 |"""
WALTZ_MIDDLE = """
    "Dm"A2 d2 e2 | "Dm"f4 d2 | "Am"e3 d c2 | "Am"A6 | "Bb"B2 d2 f2 | "F"a4 f2 |
    "G7"g3 f d2 | "C7"e2 d2 B2 |"""
SPRING_WALTZ = Piece(
    key="F",
    beats=3,
    tempo=112,
    backing=Backing(Instrument.HARP, Instrument.PIZZICATO, "fghihg", chord_volume=76),
    passages=[
        (Instrument.CELESTA, WALTZ_VERSE),
        (Instrument.FLUTE, WALTZ_MIDDLE),
        (Instrument.VIBRAPHONE, WALTZ_VERSE),
    ],
)

STRUM_VERSE = """
    "G"B2 dB- BA G2 | "D"A2 dA- A2 z2 | "Em"G2 BG- GF E2 | "C"E2 G2 A2 z2 |
    "G"B2 dB- BA G2 | "D"A2 df- fe d2 | "C"e2 c2 "D"A2 F2 | "G"G6 z2 |"""
STRUM_CHORUS = """
    "C"e2 eg- ge c2 | "G"d2 dg- gd B2 | "Am"c2 ce- ec A2 | "D"FG A2 d4 |
    "C"e2 eg- ge c2 | "G"d2 g2 "Em"b2 g2 | "Am"a2 e2 c2 e2 | "D7"d2 c2 A2 z2 |"""
UKULELE_STRUM = Piece(
    key="G",
    beats=4,
    tempo=120,
    backing=Backing(
        Instrument.NYLON_GUITAR,
        Instrument.UPRIGHT_BASS,
        "b2ccfccc",
        drums=SHAKER_AND_CLAP,
        chord_volume=70,
    ),
    passages=[
        (Instrument.OCARINA, STRUM_VERSE),
        (Instrument.MARIMBA, STRUM_CHORUS),
        (Instrument.GLOCKENSPIEL, STRUM_VERSE),
        (Instrument.OCARINA, STRUM_CHORUS),
    ],
)

SWING_VERSE = """
    "Bb6"FG Bd z2 cB | "Gm7"d2 BG z4 | "Cm7"EG ce z2 dc | "F7"A2 cF z4 |
    "Bb6"FG Bd f2 df | "Eb6"g2 ec z2 BG | "Cm7"ce dc "F7"AF GA | "Bb6"B4 z4 |"""
SWING_BRIDGE = """
    "D7"z2 d2 ^FA cd | "D7"c2 A2 z4 | "G7"z2 g2 =Bd fg | "G7"f2 d2 z4 |
    "C7"z2 c2 =EG Bc | "C7"d2 c2 B2 G2 | "F7"AB cd e2 c2 | "F7"A2 F2 z4 |"""
KITCHEN_SWING = Piece(
    key="Bb",
    beats=4,
    tempo=132,
    swung=True,
    backing=Backing(Instrument.JAZZ_GUITAR, Instrument.UPRIGHT_BASS, "fzbzfzbz", drums=RIDE_CYMBAL),
    passages=[
        (Instrument.VIBRAPHONE, SWING_VERSE),
        (Instrument.PIANO, SWING_VERSE),
        (Instrument.CLARINET, SWING_BRIDGE),
        (Instrument.VIBRAPHONE, SWING_VERSE),
    ],
)

# A bar lasts two seconds, so the instrument changes with the story's pictures.
STORY_TUNE = Piece(
    key="D",
    beats=4,
    tempo=120,
    backing=Backing(Instrument.HARP, Instrument.PIZZICATO, "fghifihg", chord_volume=72),
    passages=[
        (Instrument.MUSIC_BOX, '"D"A2 d2 f3 e | "G"d2 B2 G4 | "D"A2 d2 f2 a2 | "A"e6 z2 |'),
        (Instrument.FLUTE, '"Bm"f2 fe d2 B2 | "G"g2 gf e2 d2 | "Em"B2 e2 g2 f2 | "A"e2 c2 A4 |'),
        (Instrument.MARIMBA, '"G"Bd gd Bd g2 | "A"ce ae ce a2 |'),
        (
            Instrument.CELESTA,
            """"D"A2 d2 f3 e | "G"d2 B2 G4 | "D"A2 d2 f2 a2 | "G"b4 g4 |
            "D"a2 f2 "Bm"d2 f2 | "Em"g2 e2 "A7"c2 e2 | "D"d2 f2 a2 f2 | "D"d6 z2 |""",
        ),
    ],
)

# When each caption appears, and what Emma says over it.
NARRATION = [
    (0.4, "Hello, I'm Emma! Today I turn fourteen. Tonight I want to throw a wonderful party."),
    (8.2, "I've invited all my best friends. Wow! I can't wait to get everything ready!"),
    (16.2, "Let's bake the birthday cake ourselves!"),
    (20.4, "The most exciting moment is opening the presents. I wonder what I will get tonight!"),
]
STORY_MUSIC_DB = -29


def story() -> Recording:
    """Tell the story over its tune."""
    lines = ((start, levelled(speak(words), VOICE_DB)) for start, words in NARRATION)
    in_stereo = ((start, np.column_stack([line, line])) for start, line in lines)
    return mix((0, levelled(STORY_TUNE.loop(), STORY_MUSIC_DB)), *in_stereo)


def outputs() -> Iterator[Output]:
    """Give the music of every screen."""
    yield Sound("sound/bgm/Kids Birthday.mp3", BIRTHDAY.loop, MUSIC_DB)
    yield Sound("sound/bgm/Spring Flowers.mp3", SPRING_WALTZ.loop, MUSIC_DB)
    yield Sound("sound/bgm/Upbeat Ukulele02.mp3", UKULELE_STRUM.loop, MUSIC_DB)
    yield Sound("sound/bgm/Serial Jazz.mp3", KITCHEN_SWING.loop, MUSIC_DB)
    yield Sound("sound/model/story.mp3", story, VOICE_DB - 3)
