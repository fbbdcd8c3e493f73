"""The 15 drinking straws in two lengths: "straw_short" (90 x 260) stands in the cup, its lowest 30 points hidden by
the milk, and "straw_small_long" (100 x 290, 116 points tall at the list's 0.4) is the one in the list. Each is a
bendy straw whose look is its own: stripes, dots, bands, a loop, a zigzag, or a little topper threaded on it."""
import kit
from kit import Picture, at, disc, heart, ink, oval, path, rounded_star

SHADOW = kit.palette.SHADOW
TUBE = 22


def course(w, h, shape):
    """The straw's centre line: up the middle, a ribbed bend, then a short leaning end towards the top right."""
    x = w / 2
    bend = 74
    if shape == 'loop':
        middle = f'V{h * .62:.0f}a24 24 0 1 1 0.1 0V{bend}'
    elif shape == 'zigzag':
        step = (h - 40 - bend) / 6
        middle = ''.join(f'L{x + (18 if i % 2 == 0 else -18):.0f} {h - 40 - step * (i + 1):.0f}' for i in range(5))
        middle += f'L{x} {bend}'
    else:
        middle = f'V{bend}'
    return f'M{x} {h + 10}V{h - 40}' + middle + f'Q{x} {bend - 24} {x + 12} {bend - 40}L{w - 14} 14', bend


def printed(d, w, h, stripe, kind):
    """A print on the tube, cut to its shape: a spiral of slanted bands, or dots."""
    if kind == 'spiral':
        print_ = ''.join(path(f'M-20 {y}L{w + 20} {y - 26}', **ink(stripe, 7)) for y in range(0, h + 40, 18))
    else:
        print_ = ''.join(disc(w / 2 + (5 if (y // 15) % 2 else -5), y, 5.5, stripe) for y in range(0, h + 10, 15))
    return kit.masked(path(d, **ink('#ffffff', TUBE)), print_)


def tube(d, w, h, colour, stripe, dash):
    """The tube: outline, body, then its stripes as dashes along it (or a print), then a shine."""
    edge = kit.darker(stripe if stripe != '#ffffff' else colour)
    out = f'<g transform="translate(5 12)" opacity=".3" filter="url(#soft)">{path(d, **ink(SHADOW, TUBE))}</g>'
    out += path(d, **ink(edge, TUBE + 7)) + path(d, **ink(colour, TUBE))
    if dash in ('spiral', 'dots'):
        out += printed(d, w, h, stripe, dash)
    elif dash:
        out += kit.svg.tag('path', d=d, fill='none', stroke=stripe, stroke_width=TUBE, stroke_dasharray=dash)
    return out + path(d, opacity=.55, transform='translate(-5 0)', **ink('#ffffff', 4))


def ribs(w, bend, colour):
    x = w / 2
    return ''.join(path(f'M{x - 10} {bend - 4 - k * 7}L{x + 10} {bend - 8 - k * 7}', opacity=.6,
                        **ink(kit.darker(colour, .2), 2.5))
                   for k in range(3))


def topper(kind, x, y, colour):
    if kind == 'heart':
        return at(x, y, kit.solid(heart(58), colour, 4) + kit.highlight(-10, -10, 7, 4))
    if kind == 'star':
        return at(x, y, kit.solid(rounded_star(32, 15), colour, 4) + kit.highlight(-6, -10, 6, 4))
    if kind == 'flower':
        petals = ''.join(at(x, y, oval(0, -16, 11, 16, kit.lit('#ffffff'), **ink('#e0a0c0', 3)), a) for a in range(0, 360, 60))
        return petals + disc(x, y, 11, kit.lit(colour), **kit.outline(colour, 3))
    if kind == 'bear':
        ears = ''.join(disc(x + dx, y - 18, 11, kit.lit(colour), **kit.outline(colour, 3)) for dx in (-20, 20))
        face = disc(x, y, 26, kit.lit(colour), **kit.outline(colour, 3.5)) + oval(x, y + 9, 11, 8, '#fff1de')
        return ears + face + ''.join(disc(x + dx, y + dy, 3.5, '#4a2c20') for dx, dy in ((-9, -4), (9, -4), (0, 6)))
    if kind == 'cloud':
        d = 'M-26 10C-38 10 -38 -8 -24 -8C-22 -24 0 -26 4 -12C14 -22 32 -14 28 0C38 2 36 12 26 12Z'
        return at(x, y, kit.solid(d, '#ffffff', 3.5) + disc(-8, 0, 2.5, '#4a2c20') + disc(6, 0, 2.5, '#4a2c20'))
    if kind == 'lemon':
        wheel = kit.round_solid(26, '#ffe066', 3.5) + disc(0, 0, 20, '#fff6b8')
        wheel += ''.join(path(f'M0 0L{18 * dx:.1f} {18 * dy:.1f}', **ink('#ffe066', 3)) for dx, dy in
                         ((1, 0), (.5, .87), (-.5, .87), (-1, 0), (-.5, -.87), (.5, -.87)))
        return at(x, y, wheel)
    if kind == 'bow':
        wing = 'M0 0C-14 -18 -34 -16 -32 0C-34 16 -14 18 0 0Z'
        wings = kit.solid(wing, colour, 3.5) + at(0, 0, kit.solid(wing, colour, 3.5), 180)
        return at(x, y, wings + disc(0, 0, 7, kit.lit(colour)))
    if kind == 'sparkle':
        return ''.join(at(x + dx, y + dy, path(kit.star(s, s * .32, 4), '#ffffff', **ink('#e0781a', 2.5))) for dx, dy, s in
                       ((0, 0, 26), (-12, 44, 15), (12, 78, 18)))
    return ''


# colour, stripe colour, dash pattern (or a print: 'spiral', 'dots'), course shape, topper, topper colour
STRAWS = [
    ('#ffffff', '#e23d4b', '12 12', 'straight', '', ''),
    ('#ffffff', '#2f8fd8', 'spiral', 'straight', '', ''),
    ('#9be25a', '#ffffff', 'dots', 'straight', '', ''),
    ('#ff5d6c', '#ffe066', '16 16', 'straight', 'star', '#ffc933'),
    ('#ffb3c9', '#ffffff', '8 10', 'straight', 'heart', '#ff5d8c'),
    ('#ffe066', '#ff9a3c', '', 'straight', 'sparkle', ''),
    ('#c6a6ff', '#ffffff', '10 10', 'loop', '', ''),
    ('#ffb454', '#ffffff', '6 14', 'zigzag', '', ''),
    ('#3fbab4', '#ffffff', '4 12', 'straight', 'flower', '#ffc933'),
    ('#ffffff', '#3fae3c', '10 6 10 14', 'straight', 'bow', '#e23d4b'),
    ('#ff8fc8', '#ffffff', '', 'loop', 'heart', '#ffffff'),
    ('#9be3dc', '#ffffff', '14 8', 'straight', 'bear', '#d99a5b'),
    ('#7fd0ff', '#ffffff', '18 10', 'zigzag', '', ''),
    ('#8fd8ff', '#ffffff', '', 'straight', 'cloud', ''),
    ('#ffffff', '#ffc933', '20 8', 'straight', 'lemon', ''),
]


def straw(design, w, h):
    colour, stripe, dash, shape, kind, topper_colour = design

    def draw():
        d, bend = course(w, h, shape)
        return tube(d, w, h, colour, stripe, dash) + ribs(w, bend, colour) + topper(kind, w / 2, bend + 44, topper_colour)
    return draw


def pictures():
    out = []
    for n, design in enumerate(STRAWS, 1):
        out.append(Picture(f'stagedeck/PNG/dec/straw/straw_short_{n}.png', 90, 260, straw(design, 90, 260)))
        out.append(Picture(f'stagedeck/PNG/dec/straw/straw_small_long_{n}.png', 100, 290, straw(design, 100, 290)))
    return out
