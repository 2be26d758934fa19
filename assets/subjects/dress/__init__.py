"""The dress-up area: the model, her wardrobe, the room and the screen's layout."""
