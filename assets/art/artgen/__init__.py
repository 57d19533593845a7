"""Drawings of every game texture, written as SVG in points (the rasteriser scales them)."""
