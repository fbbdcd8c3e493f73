"""The dish choice: a lunch box with four compartments, its lid closed and opened, each dish packed (with a tick) or
still to make (a dotted stencil), and the picture bubbles that start a dish.

The box is 600 x 440; its compartments are 266 x 184, centred at (300 -+ 141, 220 -+ 102) from its top left, each
lined with its dish's gingham: chicken top left, corn top right, cheesy bottom left, milk bottom right. The open lid
(600 x 200) stands on the box's top edge. Dishes are 260 x 180, bubbles 128 x 128 with their tail at the lower left."""
import os
import sys

import kit
from kit import Picture, at, box, clipped, disc, ink, linear, oval, path, radial
from kit.palette import CLOTH

from _dishes import DRAW, ghost, sparkle, tick_badge

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shared'))
from tables import H as BG_H, W as BG_W, wood  # noqa: E402  (the shared wooden table)

CHOOSE = 'stagedeck/PNG/choose/'
W, H = 600, 440
CELL_W, CELL_H = 266, 184
CELLS = {'chicken': (159, 118), 'corn': (441, 118), 'cheesy': (159, 322), 'milk': (441, 322)}
BODY = '#3fbab4'
LID = '#ff7d8c'
DISH_W, DISH_H = 260, 180


def gingham(w, h, colour, band=22):
    stripes = (''.join(box(x, 0, band, h, 0, colour, opacity=.32) for x in range(0, w, band * 2))
               + ''.join(box(0, y, w, band, 0, colour, opacity=.32) for y in range(0, h, band * 2)))
    return box(0, 0, w, h, 0, '#fffaf2') + stripes


def compartment(cx, cy, colour):
    x, y = cx - CELL_W / 2, cy - CELL_H / 2
    shape = box(x, y, CELL_W, CELL_H, 34, '#ffffff')
    # The walls stand up: light falls from the top left, so the inside is shaded along its top and left.
    depth = at(x, y, box(-14, -14, CELL_W + 10, CELL_H + 8, 40, 'none', **ink(kit.palette.SHADOW, 22)))
    body = at(x, y, gingham(CELL_W, CELL_H, colour)) + kit.blurred(depth, 6, .28)
    return clipped(shape, body) + box(x, y, CELL_W, CELL_H, 34, 'none', **ink(kit.darker(BODY, .25), 3.5))


def tray():
    """The open box's body: teal plastic with four lined compartments."""
    out = kit.shadow(box(6, 6, W - 12, H - 12, 64, kit.palette.SHADOW))
    out += box(6, 6, W - 12, H - 12, 64, linear(kit.lighter(BODY, .45), BODY, kit.darker(BODY, .1), x2=.3), **ink(kit.darker(BODY), 5))
    out += box(14, 13, W - 28, H - 26, 56, 'none', opacity=.55, **ink('#ffffff', 3))
    for dish, (cx, cy) in CELLS.items():
        out += compartment(cx, cy, CLOTH[dish])
    return out + kit.highlight(90, 20, 60, 6, turn=0, opacity=.7)


def lid_face(w, h, r, colour):
    """The lid's top: coral with white dots, a lighter rim and a gloss."""
    dots = ''.join(disc(x, y, 9, '#ffffff', opacity=.55) for x in range(40, w, 64) for y in range(40 + (x // 64 % 2) * 32, h, 64))
    return (box(0, 0, w, h, r, linear(kit.lighter(colour, .45), colour, kit.darker(colour, .1), x2=.3), **ink(kit.darker(colour), 5))
            + clipped(box(0, 0, w, h, r, '#ffffff'), dots)
            + box(14, 12, w - 28, h - 24, r - 10, 'none', opacity=.6, **ink('#ffffff', 4)))


def lid_closed():
    """The closed box: the lid with a handle, a heart sticker and the teal clasp at the front."""
    wall = box(8, 300, W - 16, H - 306, 60, linear(BODY, kit.darker(BODY, .15)), **ink(kit.darker(BODY), 5))
    out = kit.shadow(box(2, 4, W - 4, H - 8, 66, kit.palette.SHADOW)) + wall + at(2, 2, lid_face(W - 4, H - 34, 66, LID))
    handle = box(220, 14, 160, 40, 20, 'none', **ink(kit.darker(LID), 18)) + box(220, 14, 160, 40, 20, 'none', **ink(kit.lighter(LID, .3), 10))
    sticker = (kit.shadow(oval(300, 208, 150, 112, kit.palette.SHADOW)) + oval(300, 208, 150, 112, linear('#fffdf8', '#fff0dc'), **ink(kit.darker(LID, .2), 4))
               + oval(300, 208, 134, 96, 'none', opacity=.7, stroke=kit.lighter(LID, .2), stroke_width=3, stroke_dasharray='10 8'))
    heart = at(300, 212, kit.solid(kit.heart(150), '#ff5d8c', 4.5, fill=radial('#ffc2d4', '#ff6f9a', '#e83e72'),
                                    extra=kit.highlight(-30, -34, 18, 10, opacity=.9)))
    stars = ''.join(at(x, y, kit.solid(kit.rounded_star(22, 10), '#ffc933', 3)) for x, y in ((190, 160), (410, 260), (404, 150)))
    clasp = (kit.shadow(box(262, 370, 76, 56, 18, kit.palette.SHADOW)) + box(262, 370, 76, 56, 18, kit.lit_linear(BODY), **ink(kit.darker(BODY), 4))
             + disc(300, 400, 9, kit.darker(BODY, .2)) + box(272, 376, 30, 6, 3, '#ffffff', opacity=.6))
    return out + handle + sticker + heart + stars + clasp + kit.highlight(120, 40, 70, 10, turn=0, opacity=.7)


def lid_open():
    """The lid tipped back on its hinge behind the box: its lighter inside, foreshortened."""
    d = 'M40 14H560Q588 14 592 40L598 168Q598 192 574 192H26Q2 192 2 168L8 40Q12 14 40 14Z'
    inside = kit.lighter(LID, .35)
    out = kit.shadow(path(d, kit.palette.SHADOW)) + path(d, linear(kit.lighter(LID, .2), LID, x2=0), **ink(kit.darker(LID), 5))
    out += path('M52 34H548Q566 34 568 52L572 150Q572 168 554 168H46Q28 168 28 150L32 52Q34 34 52 34Z',
                linear(kit.lighter(inside, .4), inside), **ink(kit.darker(LID, .2), 3))
    out += ''.join(at(x, 102, path(kit.heart(30), '#ffffff', opacity=.6)) for x in range(100, 520, 80))
    hinges = ''.join(box(x, 176, 54, 22, 10, kit.lit_linear(BODY), **ink(kit.darker(BODY), 3.5)) for x in (120, 426))
    return out + hinges + kit.highlight(160, 44, 80, 6, turn=0, opacity=.8)


def dish_picture(dish, packed):
    def draw():
        cx, cy = DISH_W / 2, DISH_H / 2
        if packed:
            return at(cx, cy, DRAW[dish]()) + at(34, 34, tick_badge(28))
        shapes = STENCILS[dish]()
        glints = ''.join(at(x, y, sparkle(s, kit.darker(CLOTH[dish], .05))) for x, y, s in ((-96, -58, 12), (100, 52, 10), (88, -62, 8)))
        return at(cx, cy, ghost(DRAW[dish](), shapes, CLOTH[dish]) + glints)
    return draw


def _nugget_stencils():
    return (disc(70, 38, 32, '#ffffff') + oval(-66, -28, 46, 32, '#ffffff', transform='rotate(14 -66 -28)')
            + oval(-46, 46, 44, 30, '#ffffff', transform='rotate(-20 -46 46)') + oval(30, -40, 42, 30, '#ffffff'))


def _cheesy_stencils():
    return oval(0, 0, 110, 75, '#ffffff') + oval(-112, 0, 13, 16, '#ffffff') + oval(112, 0, 13, 16, '#ffffff')


def _milk_stencils():
    return disc(0, 0, 64, '#ffffff') + box(66, -18, 22, 36, 11, '#ffffff')


STENCILS = {'chicken': _nugget_stencils, 'corn': lambda: disc(0, 0, 78, '#ffffff'), 'cheesy': _cheesy_stencils,
            'milk': _milk_stencils}


def tip(dish):
    """A speech bubble showing the dish small, with a green play mark: make this one."""
    def draw():
        tail = 'M24 92Q14 112 6 124Q30 118 46 104Z'
        bubble = disc(66, 58, 54, '#ffffff')
        edge = kit.darker(CLOTH[dish], .3)
        body = (kit.shadow(bubble + path(tail, '#ffffff')) + path(tail, '#ffffff', **ink(edge, 4.5)) + bubble
                + disc(66, 58, 54, 'none', **ink(edge, 4.5)) + path('M22 96Q26 90 34 88', '#ffffff')
                + disc(66, 58, 47, radial('#ffffff', '#ffffff', kit.lighter(CLOTH[dish], .7), cx=.5, cy=.5, r=.6)))
        play = (disc(104, 98, 19, '#ffffff') + disc(104, 98, 16, kit.lit('#3fae3c'), **ink('#237524', 3))
                + path('M99 89L112 98L99 107Z', '#ffffff', **ink('#ffffff', 3)))
        return body + at(66, 58, DRAW[dish](), scale=.38) + play
    return draw


def background():
    """The wooden table with a big yellow placemat, stitched at its hem, under the box."""
    mat_w, mat_h = 660, 900
    x, y = (BG_W - mat_w) / 2, (BG_H - mat_h) / 2 + 20
    colour = '#ffd45a'
    weave = ''.join(box(x, y + k, mat_w, 14, 0, '#ffffff', opacity=.18) for k in range(0, mat_h, 36))
    mat = (kit.shadow(box(x, y, mat_w, mat_h, 70, kit.palette.SHADOW))
           + box(x, y, mat_w, mat_h, 70, linear(kit.lighter(colour, .35), colour, kit.darker(colour, .06)), **ink(kit.darker(colour, .3), 4))
           + clipped(box(x, y, mat_w, mat_h, 70, '#ffffff'), weave)
           + box(x + 18, y + 18, mat_w - 36, mat_h - 36, 54, 'none', opacity=.8, stroke='#ffffff', stroke_width=4,
                 stroke_dasharray='14 10'))
    return wood() + mat


def pictures():
    out = [Picture(CHOOSE + 'bg.png', BG_W, BG_H, background), Picture(CHOOSE + 'bg_h.png', BG_W, BG_H, background, scale=2),
           Picture(CHOOSE + 'box.png', W, H, tray),
           Picture(CHOOSE + 'box_close.png', W, H, lid_closed),
           Picture(CHOOSE + 'box_open.png', W, 200, lid_open)]
    for dish in CELLS:
        out.append(Picture(CHOOSE + dish + '.png', DISH_W, DISH_H, dish_picture(dish, True)))
        out.append(Picture(CHOOSE + dish + '_s.png', DISH_W, DISH_H, dish_picture(dish, False)))
        out.append(Picture(CHOOSE + dish + '_tip.png', 128, 128, tip(dish)))
    return out
