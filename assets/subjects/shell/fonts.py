"""The fonts, which are packaged ones under the names that the game asks for."""

from collections.abc import Iterator

from pipeline.outputs import Output, Packaged

DIGIT_FONT = "fonts/POETSENONE-REGULAR.OTF"
TEXT_FONT = "res/assets_ld/minijiantikatong.TTF"

DOSIS = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"
WENKAI = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
MICRO_HEI = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def outputs() -> Iterator[Output]:
    """Serve numbers with a round Latin font, and words with fonts that cover Chinese."""
    yield Packaged(DIGIT_FONT, DOSIS)
    yield Packaged("res/assets_ld/POETSENONE-REGULAR.ttf", DOSIS)
    yield Packaged(TEXT_FONT, WENKAI)
    yield Packaged("fonts/zhankugaoduanhei.ttf", MICRO_HEI)
