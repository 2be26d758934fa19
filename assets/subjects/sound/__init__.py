"""Everything that is heard."""
