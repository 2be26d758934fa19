"""The pop-ups that hand out coins and items, and their buttons on the map."""
