"""The small pictures particle definitions draw with, all under particles/. Shapes are white or lightly tinted so a
definition's colours can tint them."""
import kit
from kit import Picture, at, box, disc, heart, ink, oval, path, radial, rounded_star

P = 'particles/'


def star():
    return at(32, 33, path(rounded_star(29, 13), radial('#ffffff', '#fff6c8', '#ffe27a', cx=.4, cy=.35), **ink('#f2b21e', 2.5))
              + kit.highlight(-7, -9, 7, 4, opacity=.8))


def confetti():
    return at(24, 16, box(-20, -11, 40, 22, 6, radial('#ffffff', '#f4f4f4', '#dcdcdc', cx=.35, cy=.3))
              + box(-14, -7, 16, 5, 2.5, '#ffffff', opacity=.9))


def sparkle():
    twinkle = path('M0 -30Q4 -4 30 0Q4 4 0 30Q-4 4 -30 0Q-4 -4 0 -30Z', '#ffffff')
    return at(32, 32, disc(0, 0, 22, radial((0, ('#fff8d0', .9)), (1, ('#fff8d0', 0)), cx=.5, cy=.5, r=.5))
              + twinkle + at(0, 0, twinkle, 45, .45))


def heart_texture():
    return at(32, 34, path(heart(56), radial('#ffffff', '#ff9ab8', '#ff5d8c', cx=.35, cy=.3), **ink('#d63a6a', 2.5))
              + kit.highlight(-12, -10, 8, 5, opacity=.9))


def crumb():
    d = kit.scatter.blob(12, 9, 7, .25)
    return at(16, 16, path(d, radial('#ffe9a8', '#f0b050', '#cf7a26', cx=.35, cy=.3), **ink('#a85a1a', 1.6))
              + kit.scatter.crumbs(8, 6, 6, size=(.8, 1.6)))


def puff():
    return disc(64, 64, 60, radial((0, ('#ffffff', .85)), (.55, ('#ffffff', .5)), (1, ('#ffffff', 0)), cx=.5, cy=.5, r=.5))


def drop():
    return at(16, 20, path('M0 -17Q11 -2 11 6A11 11 0 0 1 -11 6Q-11 -2 0 -17Z', radial('#ffffff', '#f2faff', '#d8ecfa', cx=.35, cy=.5))
              + oval(-4, 4, 3, 4.5, '#ffffff'))


def spark():
    return disc(32, 32, 30, radial((0, ('#ffffff', 1)), (.25, ('#ffffff', .9)), (1, ('#ffffff', 0)), cx=.5, cy=.5, r=.5)) + \
        ''.join(at(32, 32, box(-1.5, -30, 3, 60, 1.5, '#ffffff', opacity=.7), a) for a in (0, 90))


def pictures():
    return [Picture(P + 'star.png', 64, 64, star), Picture(P + 'confetti.png', 48, 32, confetti),
            Picture(P + 'sparkle.png', 64, 64, sparkle), Picture(P + 'heart.png', 64, 64, heart_texture),
            Picture(P + 'crumb.png', 32, 32, crumb), Picture(P + 'steam.png', 128, 128, puff),
            Picture(P + 'drop.png', 32, 40, drop), Picture(P + 'spark.png', 64, 64, spark)]
