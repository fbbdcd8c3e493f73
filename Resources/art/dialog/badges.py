"""The round badges that sit on top of the confirmation panel and say, without words, what kind of popup it is:
a question for the yes/no popup, a bright "look here" for the one-button notice."""
import kit
from kit import Picture, at, disc, ink, linear, oval, path, shadow

SIZE = 120
RING = 50
FACE = 42

QUESTION = 'M-13 -12Q-13 -28 1 -28Q15 -28 15 -15Q15 -6 5 -1Q0 2 0 9'
NOTICE = 'M0 -27V6'


def badge(colour, mark):
    """A white-ringed round badge with a lit face and a white mark, dropped once in a darker shade."""
    edge = kit.darker(colour)
    dot = lambda fg: disc(0, 23, 6, fg)
    glyph = lambda fg: path(mark, **ink(fg, 10)) + dot(fg)
    body = (shadow(disc(0, 0, RING, kit.palette.SHADOW))
            + disc(0, 0, RING, linear('#ffffff', '#eef2f7'), **ink(kit.darker(colour, .2), 2))
            + disc(0, 0, FACE, linear(kit.lighter(colour, .45), colour, kit.darker(colour, .08)), **ink(edge, 3.5))
            + at(0, 3, glyph(edge)) + glyph('#ffffff')
            + oval(0, -FACE * .5, FACE * .6, FACE * .28, linear(('#ffffff', .6), ('#ffffff', .05))))
    return at(SIZE / 2, SIZE / 2 - 4, body)


def pictures():
    return [Picture('stagedeck/PNG/dialog/badge_ask.png', SIZE, SIZE, lambda: badge(kit.palette.BLUE, QUESTION)),
            Picture('stagedeck/PNG/dialog/badge_note.png', SIZE, SIZE, lambda: badge(kit.palette.ORANGE, NOTICE))]
