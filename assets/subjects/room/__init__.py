"""The room where the party is held and photographed."""
