"""Everything she can wear from the neck down, in figure space.

`cloth`, `sleeves`, `bodices` and `skirts` are the sewing kit. Each other module holds one kind of
thing: a function for every item, which gives its `Clothes`.
"""
