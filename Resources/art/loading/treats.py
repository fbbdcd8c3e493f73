"""Three treats built of three parts each, stacked in one place so they pop in part by part: a donut (plate,
ring, icing with sprinkles), a skewer of barbecue (stick, meat, peppers) and a cupcake (case, cream, cherry).
Every part is a picture of the same size, drawn around the same centre, so the parts line up."""
import kit
from kit import Picture, at, box, disc, ink, path, radial

SIZE = 220
C = SIZE / 2


def donut(part):
    if part == 0:
        return at(C, C + 8, kit.props.plate(92, '#7fd0ff'))
    if part == 1:
        ring = (kit.shadow(disc(0, 0, 70, '#000')) + disc(0, 0, 70, radial('#f6c27a', '#d9893a', '#b86a26'),
                **ink('#9a5620', 4)) + disc(0, 0, 24, '#ffffff', **ink('#9a5620', 3)))
        return at(C, C + 14, ring)
    icing = path(kit.scatter.blob(58, 56, 12, .1), kit.lit('#ff8fb8'), **ink(kit.darker('#ff8fb8'), 3.5))
    rng = kit.chance.rng
    sprinkles = ''.join(at(rng.uniform(-44, 44), rng.uniform(-44, 44),
                           box(-6, -2, 12, 4, 2, rng.choice(['#ffffff', '#ffd633', '#7fd0ff', '#9be25a'])),
                           rng.uniform(0, 180)) for _ in range(26))
    hole = disc(0, 0, 26, '#ffffff', **ink(kit.darker('#ff8fb8'), 3))
    return at(C, C + 12, icing + sprinkles + hole)


def skewer(part):
    if part == 0:
        stick = path(f'M{C - 90} {C + 70}L{C + 90} {C - 70}', **ink('#b87a3c', 12)) + path(
            f'M{C - 90} {C + 70}L{C + 90} {C - 70}', **ink('#f3c98d', 7))
        return kit.shadow(path(f'M{C - 90} {C + 70}L{C + 90} {C - 70}', **ink('#000', 12))) + stick
    spots = [(-50, 39), (0, 0), (50, -39)]
    if part == 1:
        meat = lambda: kit.solid(kit.scatter.blob(30, 26, 8, .15), '#b8562a', 3.5,
                                 fill=radial('#e08a4a', '#b8562a', '#8a3a1a'),
                                 extra=path('M-16 -6L14 -10M-14 8L16 4', opacity=.6, **ink('#5a2410', 4)))
        return ''.join(at(C + x, C + y, meat()) for x, y in spots)
    # Pepper pieces between the meat and at the tip.
    peppers = [((-25, 20), '#e23d4b'), ((25, -20), '#3fae3c'), ((76, -60), '#ffc933')]
    return ''.join(at(C + x, C + y, kit.solid(kit.scatter.blob(22, 18, 6, .1), c, 3.5) + kit.highlight(-6, -6, 6, 3))
                   for (x, y), c in peppers)


def cupcake(part):
    if part == 0:
        case = f'M{C - 62} {C}L{C + 62} {C}L{C + 46} {C + 84}L{C - 46} {C + 84}Z'
        folds = ''.join(path(f'M{C + x} {C + 4}L{C + x * .74} {C + 80}', opacity=.5, **ink('#2f8fd8', 3))
                        for x in (-40, -20, 0, 20, 40))
        return kit.shadow(path(case, '#000')) + path(case, kit.lit_linear('#7fd0ff')) + folds + path(
            case, **ink('#2f8fd8', 4))
    if part == 1:
        swirl = ''.join(at(C, C - 10 - i * 26, kit.solid(kit.scatter.blob(72 - i * 18, 26, 10, .06), '#fff0f5', 3.5,
                                                          fill=radial('#ffffff', '#ffd6e6', '#ffb3c9')))
                        for i in range(3))
        return swirl
    cherry = kit.solid(kit.scatter.blob(20, 19, 8, .04), '#e23d4b', 3.5) + kit.highlight(-6, -7, 6, 4)
    return at(C, C - 84, cherry + path('M2 -18Q10 -40 26 -46', **ink('#3fae3c', 4)))


TREATS = {'donut': donut, 'BBQ': skewer, 'cupcake': cupcake}


def pictures():
    return [Picture(f'stagedeck/PNG/loading/{name}{i}.png', SIZE, SIZE, lambda d=draw, i=i: d(i))
            for name, draw in TREATS.items() for i in range(3)]
