"""The title screen and the story."""
