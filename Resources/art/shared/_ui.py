"""Round glossy buttons: a white ring, a lit coloured face, and a white picture that says what the button does."""
import kit
from kit import at, disc, ink, linear, oval, path, shadow

SIZE = 156  # the picture; the button itself is 2 x RING wide
RING = 56
FACE = 48


def button(colour, glyph, size=SIZE, ring=RING):
    """glyph(fg, hole) returns the picture drawn in fg, with hole for cut-outs; it is drawn once as a darker drop
    and once in white."""
    scale = ring / RING
    face = FACE * scale
    edge = kit.darker(colour)
    body = (shadow(disc(0, 0, ring, kit.palette.SHADOW)) + disc(0, 0, ring, linear('#ffffff', '#eef2f7'), **ink(kit.darker(colour, .2), 2))
            + disc(0, 0, face, linear(kit.lighter(colour, .45), colour, kit.darker(colour, .08)), **ink(edge, 3.5))
            + at(0, 3.5 * scale, glyph(edge, edge), scale=scale) + at(0, 0, glyph('#ffffff', colour), scale=scale)
            + oval(0, -face * .5, face * .6, face * .28, linear(('#ffffff', .6), ('#ffffff', .05)))
            + oval(face * .45, face * .5, face * .16, face * .08, '#ffffff', opacity=.35, transform=f'rotate(-40 {face * .45:.1f} {face * .5:.1f})'))
    return at(size / 2, size / 2, body)


def filled(d, width=6):
    """A glyph that is one filled shape with soft corners."""
    return lambda fg, hole: path(d, fg, **ink(fg, width))


def stroked(d, width=9):
    """A glyph drawn as a thick rounded line."""
    return lambda fg, hole: path(d, **ink(fg, width))
