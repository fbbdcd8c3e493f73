"""Step 2, pressing: the flames seen closer, the colander of boiled potatoes, the masher (its head at the lower
left, where the code's check point (0.1, 0.1) lies), the mash falling through and the mash filling the pot."""
import kit
from kit import Picture, at, box, clipped, disc, ink, linear, path

from _melt import FLOOR_R, MASH, MASH_EDGE, PNG, POT_R, SHADOW, cooked_heap, flames, mash

D = PNG + '3/'


def fire(turn):
    return lambda: at(280, 280, flames(POT_R - 30, POT_R + 30, 24, turn))


def colander_potatoes():
    return at(185, 185, clipped(disc(0, 0, FLOOR_R * .84, '#ffffff'), cooked_heap(FLOOR_R * .8, 48)))


def masher():
    """A potato masher lying with its head at the lower left and its wooden handle up to the right."""
    head = (kit.shadow(box(-52, -52, 104, 104, 26, SHADOW)) + box(-52, -52, 104, 104, 26, linear('#eef3fa', '#aab6c8', x2=1),
                                                                   **ink('#6d7b92', 4.5)))
    head += ''.join(disc(x, y, 7, '#6d7b92', opacity=.85) for x in range(-30, 31, 20) for y in range(-30, 31, 20))
    stem = path('M30 -30L120 -120', **ink('#6d7b92', 14)) + path('M30 -30L120 -120', **ink('#c4cfdc', 8))
    handle = path('M110 -110L190 -190', **ink('#8f5a26', 34)) + path('M110 -110L190 -190', **ink('#e8b06a', 26))
    handle += path('M118 -126L178 -186', opacity=.6, **ink('#ffffff', 5))
    return at(70, 230, kit.shadow(stem + handle) + stem + handle + head + kit.highlight(-24, -28, 16, 8))


def falling(stage):
    """Mash squeezed through the colander, in three stages of its fall."""
    def draw():
        out = ''
        rng = kit.chance.rng
        for i in range(7):
            x = -80 + i * 27
            length = 40 + stage * 45 + rng.uniform(-10, 10)
            out += path(f'M{x} 0Q{x + rng.uniform(-8, 8):.1f} {length / 2:.1f} {x:.1f} {length:.1f}', **ink(MASH_EDGE, 15))
            out += path(f'M{x} 0Q{x + rng.uniform(-8, 8):.1f} {length / 2:.1f} {x:.1f} {length:.1f}', **ink(MASH, 11))
        return at(110, 20, out)
    return draw


def pot_mash():
    return at(185, 185, clipped(disc(0, 0, FLOOR_R, '#ffffff'), mash(FLOOR_R)))


def pictures():
    return [Picture(D + 'fire0.png', 560, 560, fire(0)), Picture(D + 'fire1.png', 560, 560, fire(7.5)),
            Picture(D + 'colander_potatoes.png', 370, 370, colander_potatoes),
            Picture(D + 'masher.png', 280, 300, masher),
            Picture(D + 'mashedpotato0.png', 220, 180, falling(0)), Picture(D + 'mashedpotato1.png', 220, 180, falling(1)),
            Picture(D + 'mashedpotato2.png', 220, 180, falling(2)), Picture(D + 'pot_mash.png', 370, 370, pot_mash)]
