"""The drawing kit every picture module uses: SVG shapes, palette, shading, seeded scatter and the recurring props."""
from . import chance, palette, props, scatter, shade, svg  # noqa: F401
from .chance import seed  # noqa: F401
from .palette import darker, lighter, mix  # noqa: F401
from .shade import gloss_arc, highlight, ink, lit, lit_linear, outline, round_solid, shadow, solid  # noqa: F401
from .svg import (at, blurred, box, clipped, disc, group, heart, linear, masked, oval, path, pattern,  # noqa: F401
                  polygon, radial, rounded_star, smooth, star, text)


class Picture:
    """One picture a module bakes: where it goes (relative to the resources), its size in points and its drawing.

    draw is called with no arguments once the picture's definitions and random generator are fresh; it returns SVG.
    scale > 1 renders at that many pixels a point (the "_h" twins)."""

    def __init__(self, path, width, height, draw, scale=1):
        self.path, self.width, self.height, self.draw, self.scale = path, width, height, draw, scale
