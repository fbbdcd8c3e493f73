"""The four dishes as the shell shows them, seen from above and centred on the origin, and the badges that say
whether a dish is packed. The same looks serve the title, the lunch box and the tip bubbles."""

import kit
from kit import at, box, clipped, disc, ink, linear, oval, path, radial

SHADOW = kit.palette.SHADOW
NUGGET_FILL = ('#ffd872', '#f2a93b', '#cf7620')
MILK_CUP = '#7fd0ff'
KETCHUP = '#e23d4b'


def nugget(rx=58, ry=44):
    """A golden breaded nugget: crumbs all over and a darker crust at its lower right."""
    d = kit.scatter.blob(rx, ry, 9, .17)
    crumbs = kit.scatter.crumbs(rx * 1.07, ry * 1.09, int(rx * ry / 13))
    crust = at(-rx * .09, -ry * .2, path(d, stroke='#a85414', stroke_width=rx * .28, opacity=.3), scale=1.14)
    return (kit.shadow(path(d, SHADOW)) + path(d, radial(*NUGGET_FILL)) + clipped(path(d, '#ffffff'), crumbs + crust)
            + path(d, **ink('#8f4712', 3.5)))


def sauce_cup(r=40, sauce=KETCHUP):
    """A little round dip cup of ketchup with a swirl and a shine."""
    return (kit.shadow(disc(0, 0, r, SHADOW)) + disc(0, 0, r, kit.lit('#f4f7fb'), **ink('#8a9ab2', 3.5))
            + disc(0, 0, r * .78, radial(kit.lighter(sauce, .35), sauce, kit.darker(sauce, .15), cx=.4, cy=.35),
                   **ink(kit.darker(sauce), 2.5))
            + path(f'M{-r * .4:.1f} {r * .05:.1f}Q0 {-r * .5:.1f} {r * .35:.1f} {-r * .05:.1f}', opacity=.5,
                   **ink(kit.darker(sauce, .2), r * .09))
            + kit.highlight(-r * .3, -r * .35, r * .25, r * .13, opacity=.8))


def nuggets():
    """Three nuggets and a dip at the lower right, about 240 x 170."""
    return (at(66, 36, sauce_cup(38)) + at(-62, -26, nugget(54, 40), 14) + at(-44, 42, nugget(52, 38), -20)
            + at(34, -36, nugget(50, 38), 8))


def corn_cup(r=78):
    """A heap of golden kernels in a pleated paper cup."""
    pleats = ''.join(at(0, 0, path(f'M0 {-r * .82:.1f}L0 {-r:.1f}', opacity=.55, **ink('#2476ab', 3)), a)
                     for a in range(0, 360, 15))
    cup = (kit.shadow(disc(0, 0, r, SHADOW)) + disc(0, 0, r, kit.lit('#7fd4ff'), **ink('#2476ab', 4)) + pleats
           + disc(0, 0, r * .82, '#d99a1c', **ink('#2476ab', 2.5)))
    heap = kit.scatter.kernels(r * .84, r * .8, int(r * 2.4), 19, 16)
    return cup + clipped(disc(0, 0, r * .84, '#ffffff'), heap) + kit.gloss_arc(r * .95, 4, .7)


def cheesy(w=220, h=150):
    """Potato and cheese bake in an oval dish: a golden crust with browned spots, potato poking through, herbs."""
    rng = kit.chance.rng
    rx, ry = w / 2, h / 2
    dish = (kit.shadow(oval(0, 0, rx, ry, SHADOW)) + oval(0, 0, rx, ry, kit.lit('#ff8a5c'), **ink('#b8441e', 4.5))
            + oval(0, 0, rx * .86, ry * .8, '#fbe3c0', **ink('#b8441e', 2.5)))
    fill = oval(0, 0, rx * .86, ry * .8, radial('#fff0a0', '#ffcf4a', '#f0a22a', cx=.45, cy=.4, r=.75))
    spots = ''.join(at(rng.uniform(-rx * .7, rx * .7), rng.uniform(-ry * .6, ry * .6),
                       path(kit.scatter.blob(rng.uniform(7, 15), rng.uniform(5, 10), 7, .3),
                            rng.choice(['#d9821e', '#c96f18', '#e8952a']), opacity=.65)) for _ in range(16))
    cubes = ''.join(at(rng.uniform(-rx * .62, rx * .62), rng.uniform(-ry * .55, ry * .55),
                       box(-10, -9, 20, 18, 6, linear('#fff6d0', '#f6dc8c'), **ink('#d9a640', 2)), rng.uniform(-30, 30))
                    for _ in range(9))
    melt = ''.join(at(rng.uniform(-rx * .6, rx * .6), rng.uniform(-ry * .5, ry * .5),
                      path(kit.scatter.blob(rng.uniform(14, 24), rng.uniform(9, 14), 8, .25), '#ffe066', opacity=.85))
                   for _ in range(8))
    herbs = kit.scatter.pepper(rx * .75, ry * .7, 34, ('#4f9a3a', '#3d8a30', '#6cb34a'), (1.5, 3))
    top = clipped(oval(0, 0, rx * .86, ry * .8, '#ffffff'), fill + cubes + melt + spots + herbs
                  + kit.highlight(-rx * .35, -ry * .4, rx * .3, ry * .14, opacity=.6))
    handles = ''.join(oval(s * rx * 1.02, 0, rx * .12, ry * .22, kit.lit('#ff8a5c'), **ink('#b8441e', 3.5)) for s in (-1, 1))
    return handles + dish + top + kit.gloss_arc(rx * .96, 4, .6)


def milk(r=64):
    """A cup of milk with froth and a striped straw leaning to the lower left, its handle at the right."""
    edge = kit.darker(MILK_CUP)
    straw_d = f'M{-r * .15:.1f} {r * .1:.1f}L{-r * 1.05:.1f} {r * .95:.1f}'
    straw = path(straw_d, **ink('#c2384a', r * .22)) + path(straw_d, stroke='#ffffff', stroke_width=r * .13,
                                                             stroke_dasharray=f'{r * .16:.0f} {r * .16:.0f}')
    handle = box(r * .8, -r * .3, r * .5, r * .6, r * .28, 'none', **ink(edge, r * .2))
    handle += box(r * .8, -r * .3, r * .5, r * .6, r * .28, 'none', **ink(MILK_CUP, r * .12))
    cup = (kit.shadow(disc(0, 0, r, SHADOW)) + disc(0, 0, r, kit.lit(MILK_CUP), **ink(edge, 4))
           + disc(0, 0, r * .8, radial('#ffffff', '#fffaf0', '#efe4d2', cx=.6, cy=.6, r=.7), **ink(edge, 2)))
    froth = clipped(disc(0, 0, r * .8, '#ffffff'), kit.scatter.bubbles(r * .7, r * .7, 18, (2.5, 6), '#ffffff', '#f3e9d8'))
    return kit.shadow(handle) + handle + cup + froth + kit.gloss_arc(r * .92, 4, .75) + straw


DRAW = {'chicken': nuggets, 'corn': corn_cup, 'cheesy': cheesy, 'milk': milk}


def tick_badge(r=30):
    """A round green badge with a white tick: packed."""
    return (kit.shadow(disc(0, 0, r, SHADOW)) + disc(0, 0, r, '#ffffff') + disc(0, 0, r * .82, kit.lit('#3fae3c'),
                                                                               **ink('#237524', 3))
            + path(f'M{-r * .4:.1f} {r * .02:.1f}L{-r * .1:.1f} {r * .32:.1f}L{r * .42:.1f} {-r * .3:.1f}',
                   **ink('#ffffff', r * .22))
            + kit.highlight(-r * .3, -r * .4, r * .3, r * .14, opacity=.6))


def ghost(dish, shapes, colour):
    """The dish waiting to be made: the dish itself, faded to grey, inside a dotted rim of its shapes (drawn in white)."""
    grey = kit.svg.define('<filter id="{id}"><feColorMatrix type="saturate" values="0"/></filter>')
    rim = kit.darker(colour, .15)
    dotted = shapes.replace('fill="#ffffff"', f'fill="none" stroke="{rim}" stroke-width="6" stroke-dasharray="1 13"')
    return (kit.group(shapes, opacity=.55) + kit.group(dish, filter=f'url(#{grey})', opacity=.3)
            + kit.group(dotted, stroke_linecap='round'))


def sparkle(size, colour='#ffffff'):
    return path(kit.rounded_star(size, size * .38, 4), colour)
