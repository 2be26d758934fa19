"""Everything the girls say."""

from collections.abc import Iterator
from functools import partial

from pipeline.outputs import Copy, Output
from pipeline.sound import VOICE_DB, Sound
from studio.speech import speak
from studio.tape import Recording, samples

# The game starts the next line this long after the last, whether or not that has ended.
LONGEST_LINE = 4

WELCOMES = {
    "home": "Welcome to Party Day! Come and play with me!",
    "map_leadinline": "It's my birthday! Where shall we go first?",
    "choose_model": "Who would you like to play with?",
    "spa_leadinline": "Time for the spa! Let's get nice and clean.",
    "make_leadinline": "Let's pick some pretty party colors!",
    "dress_leadinline": "What shall I wear to my party?",
    "cake_leadinline": "Let's decorate my birthday cake!",
    "photo_leadinline": "Let's decorate the room, and take a photo!",
    "gifts_leadinline": "So many presents! Which one shall we open?",
}
NAMES = {name.lower(): f"Hi, I'm {name}!" for name in ("Emma", "Lisa", "Ann", "Sarah", "Jane")}
SPA = {
    "spa_shampoo": "Look at all these shampoo bubbles!",
    "spa_shampoo_showerhead": "Splish, splash! My hair is clean.",
    "spa_conditioner": "The conditioner makes my hair so soft.",
    "spa_conditioner_showerhead": "All rinsed, and smooth as silk!",
    "spa_hairdrier": "Oh, that feels lovely!",
    "spa_cleanser": "The foam tickles my nose!",
    "spa_cleanser_showerhead": "My face feels so fresh!",
    "spa_scrub": "Scrub, scrub, scrub! It smells like peaches.",
    "spa_steamer": "The steam is nice and warm.",
    "spa_remove_acne": "Goodbye, little spots!",
    "spa_facial_mask_showerhead": "The mask is off. So refreshing!",
    "spa_remove_eyemask": "Peek a boo! My eyes feel rested.",
    "spa_dark_circles": "Now I look wide awake!",
    "spa_eyebrow_remove": "Let's tidy my eyebrows. Gently, please!",
    "spa_eyebrow_done": "My eyebrows are nice and neat!",
    "spa_powder": "Puff, puff! Soft as a cloud.",
}
PARTY = {
    "cake_it_looks_delicious": "It looks delicious!",
    "photo_choose_cake": "That's the cake for my party!",
    "photo_the_room_is_sparkling": "The room is sparkling!",
    "no_enough_stars": "We need more stars. Let's play and earn some!",
    "my_favourite_color_2": "That's my favorite color!",
    "wow_stunning": "Wow, stunning!",
    "love_it_so_much": "I love it so much!",
}
# The guide speaks its first, second and third tip with these.
TIPS = (
    "Welcome to my town! There is so much to do.",
    "Slide your finger to look around.",
    "Tap where the hand shows you!",
)
# These say just what they are called.
PRAISE = """
    big_love brilliant charming classy cool elegant gorgeous great great_choice i'm_looking_good
    i_look_different_now it_fits_me_perfectly it_looks_perfect_on_me nice nice_choice nicely_done
    perfect splendid stunning this_is_made_for_me this_is_the_best_moment what_a_look yeah
    you're_a_genius you_always_choose_best_for_me
""".split()

LINES = WELCOMES | NAMES | SPA | PARTY
LINES |= {name: name.replace("_", " ").capitalize() + "!" for name in PRAISE}


def line(words: str) -> Recording:
    """Say a line, which has to be over before the next may start."""
    recording = speak(words)
    if len(recording) > samples(LONGEST_LINE):
        raise ValueError(f'"{words}" takes more than {LONGEST_LINE} seconds to say')
    return recording


def outputs() -> Iterator[Output]:
    """Give every line, two of them also under the odd names that some screens ask for."""
    for name, words in LINES.items():
        yield Sound(f"sound/voice/{name}.mp3", partial(line, words), VOICE_DB)
    for number, words in enumerate(TIPS, start=1):
        yield Sound(f"sounds/voice/map_leadinline{number}.mp3", partial(line, words), VOICE_DB)
    yield Copy("sound/voice/love_it_so_much.mp3.mp3", of="sound/voice/love_it_so_much.mp3")
    yield Copy("sound/voice/my_favourite_color_2", of="sound/voice/my_favourite_color_2.mp3")
