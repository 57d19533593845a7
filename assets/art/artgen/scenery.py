"""Backgrounds and scenery of the home, level and wardrobe screens."""
