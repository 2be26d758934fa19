"""The colours of things to eat."""

from ..cake import BLUEBERRY, CHOCOLATE, PEPPERMINT, VANILLA
from ..palette import BERRY, GOLD, LEAF, LILAC, MINT, PEACH, PINK, SKY, Ramp

__all__ = ["BLUEBERRY", "CHOCOLATE", "PEPPERMINT", "VANILLA"]

SPONGE = Ramp(light="#fff3c4", base="#ffd98c", shade="#f0ad5c", line="#b5702f")
BISCUIT = Ramp(light="#ffdca3", base="#f2b46b", shade="#d98a45", line="#9c5526")
CARAMEL = Ramp(light="#ffd98a", base="#f5a63c", shade="#d9772b", line="#944818")
COCOA = Ramp(light="#e0ab85", base="#b87852", shade="#8f5138", line="#5c2c22")
ROSE = Ramp(light="#ffeaf3", base="#ffbcd8", shade="#f78fbb", line="#c2477f")
LAVENDER = Ramp(light="#f5edff", base="#d6bdff", shade="#b08cf0", line="#7350b8")
PISTACHIO = Ramp(light="#f0fcd4", base="#c4eb94", shade="#8fcc66", line="#4f8f42")
LEMON = Ramp(light="#fffcd9", base="#ffec73", shade="#fac73d", line="#bd841a")
ORANGE = Ramp(light="#ffd98f", base="#ffa436", shade="#f57a22", line="#b34d14")
GRAPE = Ramp(light="#d9b0f7", base="#a35cdb", shade="#7a38b8", line="#4f2282")
MIDNIGHT = Ramp(light="#a897ff", base="#6f5cdb", shade="#4a3aab", line="#302478")

CANDY = (PINK, GOLD, MINT, SKY, LILAC)
RAINBOW = (BERRY, PEACH, GOLD, LEAF, SKY, LILAC)
