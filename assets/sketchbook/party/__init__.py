"""The party itself: where it is held, its carpets, cakes and lights, and the friends who come.

A place is drawn in screen space and fills `staging.LEFT` to `RIGHT` and `TOP` to `BOTTOM`, which is
enough for the widest and the tallest screen. Two children and the cake stand in its middle, so its
best things are high up and at the sides.
"""
