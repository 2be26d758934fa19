"""The asset build: turns the subjects in `assets/subjects/` into the files of `build/assets/`.

A subject is any module there with a function `outputs()`. It names files and says how each is
made. Drawings are handed over uncalled (a function, `partial` or `lambda`), so that they are drawn
in parallel:

    def outputs() -> Iterator[Output]:
        yield Image("bg/cake.jpg", kitchen)                  # kitchen() returns a Picture
        yield Image("ui/map/btn_modle1.png", partial(portrait, EMMA))
        yield Json("particle/play.plist", confetti())
        yield Copy("sounds/ui/bt_common.mp3", of="sound/ui/bt_common.mp3")

A subject with things to pick or unlock also has `catalogue()`, which gives its rows of the item
table. A `Category` makes an item's pictures, icon and row from one entry; see `catalogue.py`.

A subject is run again only when its source, or something it imports, has changed; and a picture or
sound whose recipe has been rendered before comes from `build/asset-cache/`.
"""
