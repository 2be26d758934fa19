"""The map: a seaside town with six places to play."""
