"""The box choice's table: the wooden table under a lilac cloth with a scatter of little lunch stickers (apple,
star, heart), so the room around the box feels like a school morning. 720 x 1680 with its "_h" twin."""
import os
import sys

import kit
from kit import Picture, at, disc, heart, ink, path, star

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shared'))
from tables import H, W, cloth_table  # noqa: E402  (the shared wooden table and its gingham)

BG = 'stagedeck/PNG/bg/table_boxchoice'
CLOTH = '#b59cf0'


def apple(r):
    red = '#ff6b6b'
    body = path(f'M0 {-r * .55}C{r * .9} {-r * 1.1} {r * 1.25} {r * .3} {r * .35} {r}'
                f'C{r * .15} {r * 1.05} {-r * .15} {r * 1.05} {-r * .35} {r}'
                f'C{-r * 1.25} {r * .3} {-r * .9} {-r * 1.1} 0 {-r * .55}Z', kit.lit(red), **ink(kit.darker(red), 3))
    leaf = path(f'M2 {-r * .6}q{r * .5} {-r * .6} {r * .9} {-r * .45}q{-r * .3} {r * .45} {-r * .9} {r * .45}Z',
                kit.lit('#7ccf4a'), **ink(kit.darker('#7ccf4a'), 2.5))
    return body + leaf + kit.highlight(-r * .4, -r * .1, r * .18, r * .3)


def sticker(kind, r, colour):
    if kind == 'apple':
        return apple(r)
    if kind == 'star':
        return path(star(r, r * .48), kit.lit(colour), **ink(kit.darker(colour), 3))
    return at(0, 0, path(heart(r * 2), kit.lit(colour), **ink(kit.darker(colour), 3)), 0, 1)


def stickers():
    rng = kit.chance.rng
    kinds = ['apple', 'star', 'heart']
    colours = ['#ffd84a', '#ff8fb3', '#7fd0ff', '#9be25a']
    out = ''
    for i in range(26):
        x, y = rng.uniform(40, W - 40), rng.uniform(60, H - 60)
        r = rng.uniform(14, 22)
        out += at(x, y, kit.shadow(disc(0, 0, r, '#ffffff')) + sticker(kinds[i % 3], r, rng.choice(colours)),
                  rng.uniform(-25, 25))
    return out


def draw():
    return cloth_table(CLOTH) + stickers()


def pictures():
    return [Picture(BG + '.png', W, H, draw), Picture(BG + '_h.png', W, H, draw, scale=2)]
