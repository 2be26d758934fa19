"""The gift room and the opening of its boxes."""
