"""The game's name as a logo, and the application icon in every size a launcher asks for."""
import kit
from kit import Picture, at, box, clipped, ink, linear, radial, text

LETTERS = [('Q', '#ff7d3c'), ('u', '#ffc233'), ('i', '#6cc94a'), ('l', '#3fb4e8'), ('l', '#a176f0'),
           ('a', '#ff6f9a'), ('b', '#ff9a2e'), ('y', '#3fbab4')]
ADVANCE = {'Q': 80, 'u': 62, 'i': 34, 'l': 32, 'a': 62, 'b': 64, 'y': 60}


def logo():
    """620 x 270: chunky letters, each its own colour, white-rimmed, bouncing on a baseline."""
    x, out = 34, ''
    for i, (letter, colour) in enumerate(LETTERS):
        y = 168 + (-10 if i % 2 else 6)
        turn = (-6, 5, -3, 4, -5, 6, -4, 5)[i]
        def glyph(**a):
            return text(0, 0, letter, 118, anchor='start', **a)
        face = linear(kit.lighter(colour, .45), colour, kit.darker(colour, .08))
        t = (glyph(fill=kit.palette.SHADOW, stroke=kit.palette.SHADOW, stroke_width=34, stroke_linejoin='round', opacity=.25,
                   transform='translate(5 12)')
             + glyph(fill='none', stroke=kit.darker(colour), stroke_width=34, stroke_linejoin='round')
             + glyph(fill='none', stroke='#ffffff', stroke_width=26, stroke_linejoin='round')
             + glyph(fill=face, stroke=face, stroke_width=13, stroke_linejoin='round')
             + glyph(fill='none', stroke='#ffffff', stroke_width=3, stroke_linejoin='round', opacity=.35,
                     transform='translate(-2 -3)'))
        out += at(x, y, t, turn)
        x += ADVANCE[letter] * 1.22
    # A wooden spoon tucked under the name.
    spoon = at(310, 206, kit.props.spoon(440, '#e8b06a'), -3)
    return spoon + out


def icon():
    """512 x 512: a plate of golden nuggets and corn on a gingham cloth."""
    cloth = '#ff7d8c'
    square = box(0, 0, 512, 512, 110, '#fffaf2')
    stripes = (''.join(box(x, 0, 48, 512, 0, cloth, opacity=.42) for x in range(0, 512, 96))
               + ''.join(box(0, y, 512, 48, 0, cloth, opacity=.42) for y in range(0, 512, 96)))
    sun = box(0, 0, 512, 512, 110, radial((0, ('#fff8e6', .5)), (1, ('#fff8e6', 0)), cx=.15, cy=.1, r=.9))
    nugget = lambda: (kit.solid(kit.scatter.blob(58, 44), '#f2a93b', 3.5,
                                fill=radial('#ffd872', '#f2a93b', '#cf7620'),
                                extra=kit.scatter.crumbs(54, 40, 120)))
    food = (at(-52, -40, nugget(), 15) + at(58, -30, nugget(), -20) + at(0, 56, nugget(), 5)
            + at(-70, 70, kit.scatter.kernels(40, 32, 26, 18, 15), 0) + at(86, 62, kit.scatter.kernels(34, 30, 20, 18, 15)))
    plate = kit.props.plate(190, '#5fb8ec', contents=food)
    return (clipped(box(0, 0, 512, 512, 110, '#ffffff'), square + stripes + sun + at(256, 262, plate))
            + box(3, 3, 506, 506, 108, 'none', **ink(kit.darker(cloth, .2), 5)))


def pictures():
    out = [Picture('stagedeck/PNG/home/logo.png', 620, 270, logo)]
    out += [Picture(f'icon/icon_{size}.png', 512, 512, icon, scale=size / 512) for size in (48, 64, 128, 256, 512)]
    return out
