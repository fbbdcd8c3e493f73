"""What stands on the loading look's table: the plate of the game's dishes, the "loading" caption and the three
dots that pop up one after the other."""
import kit
from kit import Picture, at, disc, ink, linear, path, radial, text

DOTS = ['#ff7d3c', '#ffc233', '#6cc94a']


def nugget():
    return kit.solid(kit.scatter.blob(44, 33), '#f2a93b', 3.5, fill=radial('#ffd872', '#f2a93b', '#cf7620'),
                     extra=kit.scatter.crumbs(40, 30, 70))


def milk():
    """A cup of milk with a striped straw, seen from above."""
    straw = path('M8 -6L60 -70', **ink('#c2384a', 13)) + path('M8 -6L60 -70', stroke='#ffffff', stroke_width=8,
                                                               stroke_dasharray='10 10')
    cup = (kit.shadow(disc(0, 0, 46, '#000')) + disc(0, 0, 46, kit.lit('#7fd0ff'), **ink(kit.darker('#7fd0ff'), 4))
           + disc(0, 0, 36, radial('#ffffff', '#fffaf0', '#efe6d6', cx=.6, cy=.6, r=.7)) + kit.gloss_arc(42, 4, .7))
    return cup + straw


def mash():
    """A scoop of potato mash under melted cheese, with green herbs."""
    cheese = path(kit.scatter.blob(46, 32, 10, .22), radial('#ffe066', '#ffb23e', '#f08a1c'), **ink('#d9761a', 3))
    drips = ''.join(at(x, y, path(kit.scatter.blob(9, 6, 6, .2), '#ffb23e', **ink('#d9761a', 2))) for x, y in
                    ((-38, 14), (30, 22), (4, 30)))
    herbs = kit.scatter.pepper(44, 30, 26, ('#3fae3c', '#2f8a2c', '#6cc94a'), (1.6, 3))
    return kit.solid(kit.scatter.blob(56, 42, 11, .12), '#f7d98a', 3.5, fill=radial('#fff1c4', '#f7d98a', '#e0b45e'),
                     extra=kit.scatter.bubbles(48, 34, 10, (3, 6), '#fff4d0', '#fffbe9') + drips + at(4, -6, cheese) + herbs)


def food():
    """A plate holding nuggets, a heap of corn and a cheesy mash, a cup of milk at its side: the lunch to come."""
    corn = at(58, -40, kit.scatter.kernels(46, 38, 40, 20, 17))
    nuggets = at(-54, -28, nugget(), 18) + at(-58, 40, nugget(), -24) + at(-8, -72, nugget(), 40)
    plate = kit.props.plate(150, '#ff8fa8', contents=corn + at(36, 52, mash()) + nuggets)
    return at(210, 190, plate) + at(364, 104, milk())


def caption():
    """The word as the logo writes its letters: white-rimmed, warm brown, bouncing a little."""
    def word(**a):
        return text(150, 66, 'loading', 62, **a)
    face = linear('#ffb454', '#f5781f')
    return (word(fill=kit.palette.SHADOW, stroke=kit.palette.SHADOW, stroke_width=20, stroke_linejoin='round', opacity=.25,
                 transform='translate(4 9)')
            + word(fill='none', stroke=kit.darker('#f5781f'), stroke_width=20, stroke_linejoin='round')
            + word(fill='none', stroke='#ffffff', stroke_width=14, stroke_linejoin='round')
            + word(fill=face, stroke=face, stroke_width=5, stroke_linejoin='round'))


def dot(colour):
    """A glossy candy dot with a white rim."""
    def draw():
        return (kit.shadow(disc(30, 30, 22, '#000')) + disc(30, 30, 24, '#ffffff', **ink(kit.darker(colour), 3))
                + disc(30, 30, 18, kit.lit(colour)) + kit.highlight(24, 22, 7, 4))
    return draw


def pictures():
    out = [Picture('stagedeck/PNG/loading/food0.png', 440, 360, food),
           Picture('stagedeck/PNG/loading/loading.png', 300, 100, caption)]
    out += [Picture(f'stagedeck/PNG/loading/dian{i}.png', 66, 72, dot(c)) for i, c in enumerate(DOTS)]
    return out
