"""What every screen shares: the button bar, badges, pop-ups, hints, particles and fonts."""
