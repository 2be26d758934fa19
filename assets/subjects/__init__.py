"""What the asset build makes: a folder for each area of the game, a module for each subject."""
