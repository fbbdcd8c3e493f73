"""The module's own title and eating screens: the bite, a spoonful to eat, the title's dish, its two friends
(a potato and a cheese wedge with faces) and the turning rays behind them."""
import kit
from kit import Picture, at, disc, ink, path, radial

from _melt import CHEESE, CHEESE_EDGE, MASH, MASH_EDGE, PNG, POTATO, POTATO_EDGE, SHADOW

sys_path_note = None

def bite():
    """The bite stencil: a round mouthful with the scallops of teeth."""
    return at(45, 40, path('M-40 -8Q-40 -36 -8 -36Q0 -30 8 -36Q40 -36 40 -8Q44 20 20 34Q0 40 -20 34Q-44 20 -40 -8Z', '#5a3a2a'))

def spoonful():
    return at(80, 60, path(kit.scatter.blob(66, 44, 10, .16), radial('#fffbe6', MASH, '#f0cf72', cx=.4, cy=.35), **ink(MASH_EDGE, 3.5))
              + kit.scatter.pepper(44, 26, 14, ('#4f9a3a', '#3d8a30'), (1.5, 3)) + kit.highlight(-26, -18, 20, 8, opacity=.6))

def face(y=0):
    return (disc(-14, y - 4, 5, '#3a2a20') + disc(14, y - 4, 5, '#3a2a20') + disc(-12, y - 6, 1.6, '#ffffff')
            + disc(16, y - 6, 1.6, '#ffffff') + path(f'M-10 {y + 8}Q0 {y + 18} 10 {y + 8}', **ink('#3a2a20', 3.5))
            + disc(-24, y + 6, 6, '#ff8aa8', opacity=.6) + disc(24, y + 6, 6, '#ff8aa8', opacity=.6))

def potato_friend():
    d = kit.scatter.blob(70, 86, 9, .12)
    return at(90, 100, kit.shadow(path(d, SHADOW)) + path(d, radial('#fff0b8', POTATO, '#e0b04a'), **ink(POTATO_EDGE, 4.5))
              + face() + kit.highlight(-26, -40, 16, 8))

def cheese_friend():
    body = 'M-70 50L70 50L70 -10L-70 -60Z'
    holes = ''.join(disc(x, y, r, '#f0a820') for x, y, r in ((-40, 10, 9), (30, 28, 7), (40, -6, 6)))
    return at(90, 100, kit.shadow(path(body, SHADOW)) + path(body, kit.lit(CHEESE), **ink(CHEESE_EDGE, 4.5)) + holes + face(0))

def rays():
    out = ''.join(at(0, 0, path('M-44 0L0 -300L44 0Z', '#fff6c8', opacity=.85), a) for a in range(0, 360, 30))
    return at(320, 320, out)

def dish():
    from scoop import plate, portion
    return plate() + at(200 - 120, 200 - 80, portion())

def pictures():
    return [Picture(PNG + 'eat.png', 90, 80, bite), Picture(PNG + 'dec/cheesy_eat.png', 160, 120, spoonful),
            Picture(PNG + 'home/food0.png', 400, 400, dish), Picture(PNG + 'home/food1.png', 180, 200, potato_friend),
            Picture(PNG + 'home/food2.png', 180, 200, cheese_friend), Picture(PNG + 'home/light.png', 640, 640, rays)]
