"""The cake that the child makes, everything that goes on it, and the kitchen round it.

Stands, sponges, creams, trims and sprinkles are drawn in *cake space*, whose origin is the centre
of the cake's base. All of them are built on the three tiers of `tiers.py`, so any fits any other.
Fruit, sweets and toppers are loose pieces, each drawn about 80 across round its own origin.
"""
