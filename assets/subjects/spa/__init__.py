"""The spa: its room, its model and its tools."""
