"""The mixing bowl of steps 4 and 5, drawn on its physics wall, what goes into it (water, two eggs cracking open,
four stages of egg wash) and the stirring spoon, whose head is its physics outline.

Bowl and contents share one 400 x 400 frame centred on the bowl's anchor, so each stage lies exactly on the last."""
import kit
from kit import Picture, at, clipped, disc, ink, oval, path, radial

from _stir import BOWL_SIZE, SPOON_HEAD, bowl_wall, to_picture

DIR = 'stagedeck/PNG/Chicken_Nuggets/11-16/'
S = BOWL_SIZE
C = S / 2
BOWL = '#7fc8f0'
EGG_WHITE = '#fffbea'
YOLK = '#ffb81f'
WASH = '#ffd866'

SPOON_W, SPOON_H = 290, 410
SPOON_AX, SPOON_AY = 115 / SPOON_W, 1 - 230 / SPOON_H
WOOD = '#e8b06a'


def bowl():
    """A deep glossy bowl: a round outer wall, a pale lip, and the inside floor bounded by the physics wall."""
    edge = kit.darker(BOWL)
    wall = bowl_wall(0)
    out = kit.shadow(disc(C, C, 194, kit.palette.SHADOW)) + disc(C, C, 194, kit.lit(BOWL, r=.95), **ink(edge, 4.5))
    out += disc(C, C, 181, kit.lighter(BOWL, .55), **ink(edge, 2.5))
    out += path(bowl_wall(6), kit.lighter(BOWL, .25))
    out += path(wall, radial(kit.darker(BOWL, .1), kit.lighter(BOWL, .3), kit.lighter(BOWL, .75), cx=.62, cy=.66, r=.75))
    # The wall's own shade inside, along the side the light comes from.
    out += clipped(path(wall, '#fff'), path(wall, 'none', opacity=.22, transform='translate(10 12)', **ink(edge, 24)))
    out += path(wall, 'none', **ink(kit.darker(BOWL, .2), 3))
    return out + at(C, C, kit.gloss_arc(187, 7, .8)) + kit.highlight(C + 110, C - 130, 24, 8, turn=-45, opacity=.55)


def in_bowl(body):
    """Contents filling the bowl's floor up to its wall."""
    return clipped(path(bowl_wall(-3), '#fff'), body)


def water():
    rng = kit.chance.rng
    ripples = ''.join(at(rng.uniform(80, 320), rng.uniform(80, 320),
                         oval(0, 0, rng.uniform(18, 40), rng.uniform(5, 10), 'none', opacity=.55, **ink('#ffffff', 2.5)),
                         rng.uniform(-20, 20)) for _ in range(12))
    body = path(bowl_wall(), radial(('#e8f8ff'), ('#bfe6fa'), ('#8ccbee'), cx=.4, cy=.35, r=.75), opacity=.85)
    return in_bowl(body + ripples + at(C, C, kit.gloss_arc(150, 6, .5, 200, 245)))


def yolk(x, y, r, broken=0.0):
    """A glossy yolk; a broken one runs out in a streak."""
    out = ''
    if broken:
        out += path(f'M{x} {y}q{r * 1.5} {r * .4} {r * 3 * broken} {r * 1.6 * broken}', opacity=.8,
                    **ink(YOLK, r * .9))
    return (out + disc(x, y, r, radial('#ffe27a', YOLK, '#f09a0a', cx=.38, cy=.32), **ink('#e08a10', 2))
            + oval(x - r * .35, y - r * .4, r * .3, r * .18, '#ffffff', opacity=.8))


def egg_white(x, y, rx, ry, seed_turn=0):
    blob = kit.scatter.blob(rx, ry, 9, .14)
    return at(x, y, path(blob, radial('#ffffff', '#fff6dc', '#f3e4bc', cx=.4, cy=.35), opacity=.95, **ink('#e2c98c', 2.5)),
              seed_turn)


def mix(stage):
    """Egg wash after some stirring: stage 1 streaky, 2 mostly mixed, 3 frothy, 5 smooth."""
    rng = kit.chance.rng
    colour = {1: '#d8ecf0', 2: '#f4e6a0', 3: '#ffde78', 5: WASH}[stage]
    base = path(bowl_wall(), radial(kit.lighter(colour, .35), colour, kit.darker(colour, .06), cx=.4, cy=.35, r=.8))
    body = base
    if stage == 1:
        body += egg_white(C - 40, C + 30, 70, 48, 20) + egg_white(C + 55, C - 25, 62, 44, -30)
        for _ in range(7):
            x, y = rng.uniform(90, 310), rng.uniform(90, 310)
            body += path(f'M{x:.0f} {y:.0f}q{rng.uniform(20, 50):.0f} {rng.uniform(-30, 30):.0f} {rng.uniform(50, 110):.0f} '
                         f'{rng.uniform(-20, 40):.0f}', opacity=.8, **ink(YOLK, rng.uniform(6, 12)))
        body += yolk(C - 30, C + 20, 16, .6) + yolk(C + 60, C - 30, 15, .8)
    else:
        swirl = {2: (.55, 6), 3: (.35, 4), 5: (.25, 3)}[stage]
        for k in range(5):
            r = 40 + k * 26
            body += path(f'M{C - r} {C}A{r} {r * .9} 0 0 1 {C + r * .8} {C - r * .5}', opacity=swirl[0],
                         **ink(kit.lighter(colour, .5), swirl[1]))
        if stage == 2:
            body += ''.join(path(f'M{rng.uniform(100, 300):.0f} {rng.uniform(100, 300):.0f}q30 10 60 -6', opacity=.7,
                                 **ink('#fffbea', 7)) for _ in range(5))
        froth = {2: 10, 3: 40, 5: 18}[stage]
        body += at(C, C, kit.scatter.bubbles(120, 110, froth, (3, 9), fill='#fff6cc', edge='#fffbe8'))
    shine = at(C, C, kit.gloss_arc(148, 7, .45, 200, 250))
    return in_bowl(body + shine)


# Eggs crack open where they land: the shell parts at the top, the egg drops out below and spreads.
EGG_W, EGG_H = 170, 200
EGG_TOP = EGG_H * .2


def shell(x, y, w, h, turn, cracked=False):
    body = oval(0, 0, w, h, kit.lit('#fff1dc', cx=.35, cy=.3), **ink('#d9b98c', 3.5))
    if cracked:
        body += path(f'M{-w} {h * .1}L{-w * .5} {-h * .15}L{-w * .1} {h * .12}L{w * .3} {-h * .12}L{w} {h * .08}',
                     **ink('#b08a5a', 2.5))
    return at(x, y, body + kit.highlight(-w * .35, -h * .4, w * .3, h * .16), turn)


def half_shell(x, y, turn):
    body = path('M-30 0A30 36 0 0 0 30 0L18 -6L8 3L-4 -7L-16 2Z', kit.lit('#fff1dc'), **ink('#d9b98c', 3))
    return at(x, y, body, turn)


def egg(frame):
    def draw():
        cx = EGG_W / 2
        if frame == 0:
            return shell(cx, EGG_TOP + 10, 34, 44, 10, cracked=True)
        if frame == 1:
            return (egg_white(cx, EGG_TOP + 50, 30, 26) + yolk(cx, EGG_TOP + 50, 13)
                    + half_shell(cx - 30, EGG_TOP, -25) + half_shell(cx + 30, EGG_TOP, 25))
        if frame == 2:
            return (egg_white(cx, EGG_TOP + 85, 58, 48) + yolk(cx - 4, EGG_TOP + 82, 18)
                    + half_shell(cx - 42, EGG_TOP - 6, -40) + half_shell(cx + 42, EGG_TOP - 6, 40))
        return egg_white(cx, EGG_TOP + 95, 72, 58, 15) + yolk(cx - 6, EGG_TOP + 92, 20)
    return draw


def spoon_head_path():
    return kit.smooth(to_picture(SPOON_HEAD, SPOON_W, SPOON_H, SPOON_AX, SPOON_AY), .5)


def spoon(wet):
    def draw():
        edge = kit.darker(WOOD, .4)
        neck = to_picture([(-14, -30)], SPOON_W, SPOON_H, SPOON_AX, SPOON_AY)[0]
        end = (SPOON_W - 30, 26)
        handle = f'M{neck[0]:.1f} {neck[1]:.1f}L{end[0]} {end[1]}'
        body = path(handle, **ink(edge, 30)) + path(handle, **ink(WOOD, 23))
        body += path(f'M{neck[0] + 2:.1f} {neck[1] - 6:.1f}L{end[0] - 4} {end[1] - 6}', opacity=.55, **ink('#ffffff', 5))
        head = spoon_head_path()
        body += path(head, kit.lit(WOOD, cx=.4, cy=.35), **ink(edge, 4.5))
        body += at(0, 0, path(head, radial(kit.darker(WOOD, .15), WOOD, kit.lighter(WOOD, .4), cx=.6, cy=.6, r=.7)),
                   0, 1)
        if wet:
            film = kit.smooth(to_picture([(x * .8 - 9, y * .85 - 14) for x, y in SPOON_HEAD], SPOON_W, SPOON_H,
                                         SPOON_AX, SPOON_AY), .5)
            body += path(film, radial('#fff0a8', WASH, '#f2c040', cx=.4, cy=.35), opacity=.9)
            body += path(f'M{neck[0] - 10:.1f} {neck[1] + 20:.1f}q-4 18 -2 30', opacity=.85, **ink(WASH, 7))
        hx, hy = to_picture([(-60, -110)], SPOON_W, SPOON_H, SPOON_AX, SPOON_AY)[0]
        body += kit.highlight(hx - 12, hy - 20, 14, 7, turn=-60)
        return kit.shadow(path(handle, **ink(kit.palette.SHADOW, 30)) + path(head, kit.palette.SHADOW)) + body
    return draw


def pictures():
    out = [Picture(DIR + 'bowl.png', S, S, bowl),
           Picture(DIR + 'water.png', S, S, water)]
    out += [Picture(f'{DIR}mix{k}.png', S, S, lambda k=k: mix(k)) for k in (1, 2, 3, 5)]
    out += [Picture(f'{DIR}egg{k}.png', EGG_W, EGG_H, egg(k)) for k in range(4)]
    out += [Picture(DIR + 'spoon0.png', SPOON_W, SPOON_H, spoon(False)),
            Picture(DIR + 'spoon1.png', SPOON_W, SPOON_H, spoon(True))]
    return out
