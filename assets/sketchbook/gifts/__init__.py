"""What the gift room holds: its boxes, the presents inside them and its furniture."""
