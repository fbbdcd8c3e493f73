"""The confirmation dialog's panel and the item picker: its board, the selection ring and the "none" item."""
import kit
from kit import Picture, at, box, clipped, disc, ink, linear, oval, path, radial, shadow

SHADOW = kit.palette.SHADOW


def dialog_panel():
    """540 x 400: a cream card in a sunny frame. The text (380 x 130, one or two lines) goes in the upper well
    centred at (270, 160); the yes and no buttons sit on the lower band, centred near y 320."""
    w, h, colour = 540, 400, '#ffb83e'
    edge = kit.darker(colour)
    card = (shadow(box(10, 10, w - 20, h - 24, 46, SHADOW))
            + box(10, 10, w - 20, h - 24, 46, linear(kit.lighter(colour, .45), colour, kit.darker(colour, .08)), **ink(edge, 5))
            + box(22, 22, w - 44, h - 48, 36, 'none', opacity=.6, **ink('#ffffff', 3)))
    well = box(44, 54, w - 88, 216, 30, linear('#fffdf8', '#fff3df'), **ink(kit.darker(colour, .15), 3))
    dots = ''.join(disc(x, 36, 5, '#ffffff', opacity=.75) for x in range(70, w - 60, 40))
    gloss = oval(150, 68, 90, 10, '#ffffff', opacity=.8)
    return card + well + dots + gloss + kit.highlight(470, 340, 20, 7, turn=-20, opacity=.35)


def icon_board():
    """640 x 200 shelf behind the horizontal item list; items 100 to 130 high sit on its middle."""
    w, h, colour = 640, 200, '#f4a9c4'
    edge = kit.darker(colour)
    body = box(8, 8, w - 16, h - 26, 40, linear(kit.lighter(colour, .5), colour, kit.darker(colour, .05)), **ink(edge, 5))
    stripes = ''.join(box(x, 0, 18, h, 0, '#ffffff', opacity=.18) for x in range(0, w, 44))
    inner = box(28, 28, w - 56, h - 66, 28, linear('#fff8fb', '#ffe9f1'), **ink(kit.darker(colour, .15), 3))
    return (shadow(box(8, 8, w - 16, h - 26, 40, SHADOW)) + body
            + clipped(box(8, 8, w - 16, h - 26, 40, '#ffffff'), stripes) + inner
            + path(f'M60 40H{w - 60}', opacity=.8, **ink('#ffffff', 5)))


def choose_ring():
    """130 x 130 glowing ring drawn behind the chosen item."""
    c = 65
    glow = disc(c, c, 62, radial((0, ('#fff6b0', .95)), (.55, ('#ffe46b', .8)), (.8, ('#ffcf3a', .55)), (1, ('#ffb020', 0)),
                                cx=.5, cy=.5, r=.5))
    ring = disc(c, c, 55, 'none', **ink('#f5a615', 8)) + disc(c, c, 55, 'none', **ink('#fff3a0', 4))
    sparkles = ''.join(at(c + x, c + y, path(kit.rounded_star(9, 3.5, 4), '#ffffff')) for x, y in ((-40, -40), (42, -30), (34, 44)))
    return glow + ring + sparkles


def none_item():
    """100 x 100: an empty white plate crossed out: take everything off."""
    c = 50
    plate = (shadow(disc(0, 0, 40, SHADOW)) + disc(0, 0, 40, radial('#ffffff', '#f6f8fb', '#d8e0ea'), **ink('#8a9ab2', 4))
             + disc(0, 0, 28, 'none', opacity=.6, **ink('#b8c4d4', 2.5)))
    cross = disc(0, 0, 34, 'none', **ink('#e23d4b', 7)) + path('M-24 24L24 -24', **ink('#e23d4b', 7))
    return at(c, c - 2, plate + cross + kit.gloss_arc(36, 3, .8))


def pictures():
    none = Picture('stagedeck/png/no.png', 100, 100, none_item)
    return [Picture('stagedeck/PNG/ui/dialog_panel.png', 540, 400, dialog_panel),
            Picture('stagedeck/PNG/dec/icon_board.png', 640, 200, icon_board),
            Picture('stagedeck/PNG/dec/choose.png', 130, 130, choose_ring),
            none,
            Picture('stagedeck/ui/decorate/no.png', 100, 100, none_item)]
