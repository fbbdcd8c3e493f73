"""Step 1, boiling: the stove and its knob, the flames and the glow, the pot, the bowl of potato chunks, the water
jug, the salt and garlic bowls, what each pours into the pot, the cooked potatoes and the colander.

The pot and the potato bowl are drawn to the physics outlines of the screen (see _melt); the containers' contents
slide towards (31.89, 241.81) of their own 200 x 260 box, so each is drawn with its mouth at the upper left."""
import kit
from kit import Picture, at, box, clipped, disc, ink, linear, path, radial

from _melt import (BOWL_H, BOWL_R, BOWL_W, FLOOR_R, PNG, POT_H, POT_R, POT_W, SHADOW, WATER, chunk, cooked_heap,
                   flame_tongue, garlic_bits, small_bowl)

D = PNG + '1-2/'
JUG_W, JUG_H = 200, 260
# Each flame ring is one tongue, its foot FLAME_FOOT above the picture's bottom and its tip FLAME_TOP below the top;
# the code turns 24 of them round the ring's centre, which lies the ring's inner radius (195 and 205) below the foot.
FLAME_W, FLAME_FOOT, FLAME_TOP = 40, 4, 6
RING_TONGUES = ((POT_R - 30, POT_R + 26), (POT_R - 20, POT_R + 40))


def stove():
    return at(300, 320, kit.props.stove(560, 600, kit.palette.TEAL, 200, flame=False, knobs=0))


def knob():
    k = (kit.shadow(disc(0, 0, 44, SHADOW)) + disc(0, 0, 44, kit.lit('#f2f4f8'), **ink('#7d8aa0', 4.5))
         + box(-9, -38, 18, 44, 9, kit.palette.ORANGE, **ink(kit.darker(kit.palette.ORANGE), 3))
         + disc(0, 0, 10, '#dfe4ec', **ink('#7d8aa0', 2)) + kit.highlight(-14, -18, 13, 7))
    return at(60, 58, k)


def pot():
    return at(POT_W / 2, POT_H / 2, kit.props.pot(POT_R, kit.palette.RED))


def potato_bowl():
    return at(BOWL_W / 2, BOWL_H / 2, kit.props.bowl(BOWL_R, '#7fc8f0'))


def glow():
    return at(320, 320, disc(0, 0, 300, radial((0, '#ffe08a'), (.6, '#ffb454'), (1, '#ffb454'), cx=.5, cy=.5, r=.5),
                             opacity=.38))


def flame(inner, outer):
    return lambda: at(FLAME_W / 2, outer - inner + FLAME_TOP, flame_tongue(outer - inner))


def flame_picture(i):
    inner, outer = RING_TONGUES[i - 1]
    return Picture(D + f'fire{i}.png', FLAME_W, outer - inner + FLAME_TOP + FLAME_FOOT, flame(inner, outer))


def jug():
    """A glass jug seen from the side: handle at the right, spout at the upper left."""
    body = 'M40 40L160 40Q176 40 172 60L156 236Q154 252 138 252L62 252Q46 252 44 236L28 60Q24 40 40 40Z'
    spout = 'M40 40L16 22Q10 18 20 14L64 30Z'
    out = kit.shadow(path(body, SHADOW))
    out += path('M168 80Q206 92 200 140Q196 184 158 196', **ink('#6aa6c8', 12))
    out += path(spout, '#e8f6ff', **ink('#6aa6c8', 3.5))
    out += path(body, '#e8f6ff', opacity=.55, **ink('#6aa6c8', 4))
    out += path('M52 60L48 220', opacity=.8, **ink('#ffffff', 6))
    return out


def jug_water():
    """The water inside the jug, to be clipped by its own shape."""
    return path('M38 70L162 70L150 232Q148 246 134 246L66 246Q52 246 50 232Z',
                linear(kit.lighter(WATER, .3), WATER, x2=0, y2=1), opacity=.9)


def salt_heap():
    rng = kit.chance.rng
    grains = ''.join(disc(rng.uniform(-55, 55), rng.uniform(-40, 40), rng.uniform(1.6, 3.2),
                          rng.choice(['#ffffff', '#f1f5fb', '#e2e9f3'])) for _ in range(220))
    return at(100, 100, path(kit.scatter.blob(62, 48, 9, .12), '#f7f9fc', **ink('#c6d0de', 2.5)) + grains)


def salt_left():
    return at(100, 100, kit.scatter.crumbs(70, 70, 40, ('#ffffff', '#eef2f8'), (1.5, 3), .8))


def bowl_of(colour):
    return lambda: at(100, 100, small_bowl(88, colour))


def garlic_heap():
    return at(100, 100, garlic_bits(58, 44, 120) + path(kit.scatter.blob(60, 46, 9, .15), 'none', opacity=.3,
                                                         **ink('#d8c690', 2)))


def in_pot_water():
    return at(185, 185, disc(0, 0, FLOOR_R + 2, radial('#d8f1ff', WATER, '#5fb4e6', cx=.42, cy=.4, r=.7), opacity=.62))


def in_pot_ripples():
    rng = kit.chance.rng
    out = ''.join(path(f'M{-r:.0f} 0A{r:.0f} {r * .8:.0f} 0 0 1 {r * .6:.0f} {-r * .6:.0f}', opacity=.7,
                       **ink('#ffffff', 4)) for r in (60, 110, 150))
    out += kit.scatter.bubbles(150, 150, 26, (3, 9))
    return at(185, 185, out + ''.join(disc(rng.uniform(-140, 140), rng.uniform(-140, 140), 2, '#ffffff') for _ in range(20)))


def in_pot_salt():
    return at(120, 120, kit.scatter.crumbs(100, 100, 120, ('#ffffff', '#eef2f8', '#dfe7f1'), (1.5, 3.2), .95))


def in_pot_garlic(seed_turn):
    return lambda: at(120, 120, garlic_bits(90, 90, 90))


def cooked():
    return at(185, 185, clipped(disc(0, 0, FLOOR_R - 4, '#ffffff'), cooked_heap(FLOOR_R - 10, 62)))


def colander():
    """A steel colander with two side handles and rows of holes."""
    r = FLOOR_R - 2
    out = ''
    for x in (-r - 34, r + 4):
        out += box(x, -18, 30, 36, 14, kit.lit('#c4cfdc'), **ink('#6d7b92', 3.5))
    out += kit.shadow(disc(0, 0, r, SHADOW)) + disc(0, 0, r, linear('#eef3fa', '#aab6c8', x2=1), **ink('#6d7b92', 4.5))
    out += disc(0, 0, r * .86, radial('#f6f9fc', '#cfd8e4', '#a4b0c2', cx=.55, cy=.55, r=.7), **ink('#8592a8', 2.5))
    for ring, count in ((r * .72, 30), (r * .52, 22), (r * .32, 14), (r * .12, 6)):
        out += ''.join(disc(ring * kit_cos(i, count), ring * kit_sin(i, count), 5, '#6d7b92', opacity=.8)
                       for i in range(count))
    return at(220, 190, out + kit.gloss_arc(r * .95, 5, .7))


def kit_cos(i, n):
    import math
    return math.cos(i * math.tau / n)


def kit_sin(i, n):
    import math
    return math.sin(i * math.tau / n)


def pictures():
    out = [Picture(D + 'oven.png', 600, 640, stove), Picture(D + 'knob.png', 120, 124, knob),
           Picture(D + 'pot.png', POT_W, POT_H, pot), Picture(D + 'potato_bowl.png', BOWL_W, BOWL_H, potato_bowl),
           Picture(D + 'fire_back.png', 640, 640, glow),
           flame_picture(1), flame_picture(2),
           Picture(D + 'jug.png', JUG_W, JUG_H, jug), Picture(D + 'jug_water.png', JUG_W, JUG_H, jug_water),
           Picture(D + 'salt_bowl.png', 200, 200, bowl_of('#ff9ab8')), Picture(D + 'salt.png', 200, 200, salt_heap),
           Picture(D + 'salt_left.png', 200, 200, salt_left),
           Picture(D + 'garlic_bowl.png', 200, 200, bowl_of('#9be25a')), Picture(D + 'garlic.png', 200, 200, garlic_heap),
           Picture(D + 'water_in_pot.png', 370, 370, in_pot_water), Picture(D + 'water_ripples.png', 370, 370, in_pot_ripples),
           Picture(D + 'salt_in_pot.png', 240, 240, in_pot_salt),
           Picture(D + 'garlic_in_pot.png', 240, 240, in_pot_garlic(0)), Picture(D + 'garlic_in_pot1.png', 240, 240, in_pot_garlic(1)),
           Picture(D + 'potatoes1.png', 370, 370, cooked), Picture(D + 'colander.png', 440, 380, colander)]
    for i in (1, 2, 3):
        out.append(Picture(D + f'patetos_little{i}.png', 44, 44, lambda: at(20, 18, chunk(16))))
    return out
