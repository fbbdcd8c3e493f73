"""Light from the top left: gradients, highlights, outlines and the soft shadow every solid has."""
from . import palette
import math
import re

from .svg import at, disc, oval, path, radial, linear


def ink(colour, width=4):
    """Stroke attributes for an outline."""
    return dict(stroke=colour, stroke_width=width)


def outline(fill, width=4):
    """Stroke in a darker shade of the fill's own hue; widths 3.5 to 5 for solids."""
    return ink(palette.darker(fill), width)


def shadow(body, colour=palette.SHADOW):
    """The soft shadow of body: offset (5, 12), 30 %. Body is any shape; it is recoloured."""
    return f'<g transform="translate(5 12)" opacity=".3" filter="url(#soft)" fill="{colour}">{recolour(body, colour)}</g>'


def recolour(body, colour):
    """Body with every fill set to colour and strokes dropped, for shadows and masks."""
    body = re.sub(r'fill="[^"]*"', f'fill="{colour}"', body)
    body = re.sub(r'stroke="[^"]*"', 'stroke="none"', body)
    return body


def lit(colour, cx=.35, cy=.3, r=.85):
    """Radial fill for a round solid: light at the top left, the colour, a deeper edge."""
    return radial((0, palette.lighter(colour, .55)), (.45, colour), (1, palette.darker(colour, .12)), cx=cx, cy=cy, r=r)


def lit_linear(colour, x2=.35, y2=1):
    """Linear fill for a long solid, lighter at the top left."""
    return linear(palette.lighter(colour, .45), colour, palette.darker(colour, .1), x2=x2, y2=y2)


def highlight(x, y, rx, ry, turn=-25, opacity=.55):
    """White gloss spot, soft at its edge."""
    return at(x, y, oval(0, 0, rx, ry, radial((0, ('#ffffff', 1)), (.6, ('#ffffff', .8)), (1, ('#ffffff', 0)),
                                               cx=.5, cy=.5, r=.5), opacity=opacity), turn)


def gloss_arc(r, width=None, opacity=.7, start=200, end=250):
    """White arc along the top left of a round rim."""
    a0, a1 = math.radians(start), math.radians(end)
    w = width or max(3, r * .06)
    d = f'M{r * math.cos(a0):.1f} {r * math.sin(a0):.1f}A{r} {r} 0 0 1 {r * math.cos(a1):.1f} {r * math.sin(a1):.1f}'
    return path(d, stroke='#ffffff', stroke_width=w, opacity=opacity)


def solid(d, colour, width=4, fill=None, extra=''):
    """A path drawn as a solid: shadow, lit gradient fill, extra drawing on top, darker-hue outline."""
    return shadow(path(d, palette.SHADOW)) + path(d, fill or lit(colour)) + extra + path(d, **outline(colour, width))


def round_solid(r, colour, width=4):
    """A ball or button body of radius r centred on the origin."""
    return (shadow(disc(0, 0, r, palette.SHADOW)) + disc(0, 0, r, lit(colour)) + highlight(-r * .35, -r * .42, r * .38, r * .22)
            + disc(0, 0, r, 'none', **outline(colour, width)))
