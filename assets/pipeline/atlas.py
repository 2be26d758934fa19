"""Packs drawings onto the pages of an atlas, so that a skeleton is drawn in few calls."""

from collections.abc import Mapping
from functools import partial
from itertools import count
from math import ceil, sqrt

import PIL.Image

from sketchbook.svg import Picture

from .outputs import Bitmap, Json, Output, pixels

LARGEST_PAGE = 2048
GUTTER = 2  # Keeps smooth sampling from picking up a neighbour.

Box = tuple[int, int, int, int]  # Left, top, width and height.


def _area(picture: Picture) -> int:
    """The room a picture takes on a page."""
    return (picture.size[0] + GUTTER) * (picture.size[1] + GUTTER)


def _split(pictures: Mapping[str, Picture], piles: int) -> list[dict[str, Picture]]:
    """Cut the pictures, in order, into piles of about equal area, none of them empty."""
    share = sum(map(_area, pictures.values())) / piles
    result: list[dict[str, Picture]] = []
    taken = 0
    for index, (name, picture) in enumerate(pictures.items()):
        piles_left = piles - len(result)
        is_full = taken >= share * len(result) or len(pictures) - index <= piles_left
        if piles_left and is_full:
            result.append({})
        result[-1][name] = picture
        taken += _area(picture)
    return result


def _shelve(pictures: Mapping[str, Picture], width: int) -> dict[str, Box]:
    """Stand the pictures on shelves of a given width, tallest first."""
    boxes = {}
    left = top = bottom = GUTTER
    for name in sorted(pictures, key=lambda name: -pictures[name].size[1]):
        wide, tall = pictures[name].size
        if left > GUTTER and left + wide + GUTTER > width:
            left, top = GUTTER, bottom
        boxes[name] = (left, top, wide, tall)
        left += wide + GUTTER
        bottom = max(bottom, top + tall + GUTTER)
    return boxes


def _extent(boxes: Mapping[str, Box]) -> tuple[int, int]:
    """The size of the page that holds the boxes."""
    return (
        max(left + wide for left, _, wide, _ in boxes.values()) + GUTTER,
        max(top + tall for _, top, _, tall in boxes.values()) + GUTTER,
    )


def _arrange(pictures: Mapping[str, Picture]) -> dict[str, Box]:
    """Try several page widths, and keep the smallest page that is not too long."""

    def cost(boxes: Mapping[str, Box]) -> tuple[bool, int]:
        width, height = _extent(boxes)
        return max(width, height) > LARGEST_PAGE, width * height

    narrowest = min(ceil(sqrt(sum(map(_area, pictures.values()))) / 2), LARGEST_PAGE)
    widths = range(LARGEST_PAGE, narrowest - 1, -32)
    return min((_shelve(pictures, width) for width in widths), key=cost)


def _compose(pictures: Mapping[str, Picture], boxes: Mapping[str, Box]) -> PIL.Image.Image:
    """Paste each picture into its box."""
    page = PIL.Image.new("RGBA", _extent(boxes))
    for name, (left, top, _, _) in boxes.items():
        page.paste(pixels(pictures[name]), (left, top))
    return page


def atlas(stem: str, pictures: Mapping[str, Picture], least_pages: int = 1) -> list[Output]:
    """Make STEM.atlas and its pages STEM.png, STEM2.png and so on."""
    for name, picture in pictures.items():
        if max(picture.size) > LARGEST_PAGE - 2 * GUTTER:
            raise ValueError(f"{stem}: {name} is too large for a page")
    for page_count in count(least_pages):
        piles = _split(pictures, page_count)
        arranged = [_arrange(pile) for pile in piles]
        if all(max(_extent(boxes)) <= LARGEST_PAGE for boxes in arranged):
            break
    paths = [f"{stem}{index + 1 if index else ''}.png" for index in range(len(piles))]
    pages = [{"picture": path, "regions": boxes} for path, boxes in zip(paths, arranged)]
    return [
        Json(f"{stem}.atlas", {"pages": pages}),
        *(
            Bitmap(path, partial(_compose, pile, boxes))
            for path, pile, boxes in zip(paths, piles, arranged)
        ),
    ]
