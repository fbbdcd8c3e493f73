"""Corn step 2, from above: the stove and its knob, three flame rings that peek out round the pot, the red pot
(contents circle of radius 200 about (259, 259)), its water, the boiling froth, four boiled kernels, and the glass
of water seen from the side."""

import kit
from kit import Picture, at, box, clipped, disc, ink, linear, oval, path, radial

from _corn import BOILED, KERNEL_EDGE, SHADOW, kernel, see_through

DIR = 'stagedeck/PNG/cron/02/'
POT = kit.palette.RED
STOVE = kit.palette.TEAL
R = 236          # the pot's outer radius; its floor (radius 212) holds the contents circle
C = 259


def stove():
    return at(300, 310, kit.props.stove(590, 610, STOVE, burner=232, flame=False, knobs=0))


def knob(on):
    def draw():
        mark = '#ff5a3c' if on else '#9aa6b8'
        body = disc(0, 0, 38, kit.lit('#f2f4f8'), **ink('#7d8aa0', 4.5))
        turn = 90 if on else 0
        grip = at(0, 0, box(-9, -32, 18, 64, 9, linear(kit.lighter(STOVE, .3), STOVE), **ink(kit.darker(STOVE), 3)), turn)
        dot = disc(0, -26, 5, mark) if not on else disc(26, 0, 5, mark)
        glow = disc(0, 0, 46, radial(*see_through(('#ffb347', .6), ('#ffb347', 0)), cx=.5, cy=.5, r=.5)) if on else ''
        return at(50, 50, glow + kit.shadow(disc(0, 0, 38, SHADOW)) + body + grip + dot + kit.highlight(-12, -14, 11, 6))
    return draw


# A flame ring is one tongue picture, shown by the ring's node and again, turned, by its children: a picture of the
# whole ring would be drawn over its empty middle, which the pot covers. Its node's anchor is the ring's centre.
def flame_tongue(size, colours, w, h):
    def draw():
        tongue = (path('M-17 0Q-24 -26 0 -50Q24 -26 17 0Z', linear(*colours))
                  + path('M-8 0Q-10 -14 0 -26Q10 -14 8 0Z', '#fff6b8'))
        return at(w / 2, h - 2, tongue, 0, size)
    return draw


def fire2():
    return disc(300, 300, 290, radial(*see_through(('#ff9a3c', 0), ('#ff9a3c', 0), ('#ffb347', .55), ('#ffb347', 0)), cx=.5, cy=.5, r=.5))


def pot():
    edge = kit.darker(POT)
    out = kit.shadow(disc(C, C, R, SHADOW)) + disc(C, C, R, linear(kit.lighter(POT, .35), POT, kit.darker(POT, .08), x2=1),
                                                   **ink(edge, 5))
    out += disc(C, C, R * .95, linear('#8e9bb0', '#eef3fa', x2=1), **ink(edge, 3))
    out += disc(C, C, 212, radial('#f4f7fb', '#c7d0dd', '#9aa6b8', cx=.6, cy=.62, r=.7))
    out += disc(C, C, 212, 'none', opacity=.35, **ink('#5d6a80', 3))
    return out + at(C, C, kit.gloss_arc(R * .97, 7, .75, 205, 255))


def pot_handles():
    edge = kit.darker(POT)
    out = ''
    for x in (40, 600):
        h = box(x - 38, 50, 76, 50, 20, 'none', **ink(edge, 20))
        out += kit.shadow(h) + h + box(x - 38, 50, 76, 50, 20, 'none', **ink(POT, 12))
    return out


def pot_water():
    rng = kit.chance.rng
    ripples = ''.join(at(rng.uniform(60, 360), rng.uniform(60, 360),
                         oval(0, 0, rng.uniform(18, 40), rng.uniform(6, 12), 'none', opacity=.5, **ink('#ffffff', 2.5)),
                         rng.uniform(-20, 20)) for _ in range(14))
    return (disc(210, 210, 207, radial(*see_through(('#e8f8ff', .2), ('#bfe6fa', .22), ('#7fc4ec', .38)), cx=.4, cy=.35, r=.7))
            + clipped(disc(210, 210, 207, '#fff'), ripples) + at(210, 210, kit.gloss_arc(196, 6, .5, 200, 245)))


def pot_froth():
    rng = kit.chance.rng
    rings = ''.join(at(rng.uniform(40, 380), rng.uniform(40, 380), disc(0, 0, rng.uniform(5, 16), 'none', **ink('#ffffff', 2.5))
                       + disc(-3, -3, 2, '#ffffff')) for _ in range(90))
    return clipped(disc(210, 210, 205, '#fff'), disc(210, 210, 205, '#ffffff', opacity=.25) + rings)


def boiled_kernel(k):
    shapes = {1: (24, 20, 0), 2: (20, 24, 0), 3: (26, 18, 1), 4: (22, 22, 2)}
    w, h, dent = shapes[k]
    def draw():
        body = kernel(w, h, BOILED, KERNEL_EDGE)
        if dent == 1:
            body += path(f'M{-w * .3} {h * .15}Q0 {h * .35} {w * .3} {h * .15}', opacity=.45, **ink(KERNEL_EDGE, 1.6))
        elif dent == 2:
            body += disc(w * .18, h * .18, 3, kit.darker(BOILED, .15), opacity=.6)
        return at(15, 14, body)
    return draw


GLASS_W, GLASS_H = 120, 180


def glass_outline(inset=0):
    return (f'M{8 + inset} {4 + inset}H{GLASS_W - 8 - inset}L{GLASS_W - 18 - inset} {GLASS_H - 10 - inset}'
            f'Q{GLASS_W / 2} {GLASS_H - 2 - inset} {18 + inset} {GLASS_H - 10 - inset}Z')


def glass():
    d = glass_outline()
    return (path(d, linear(*see_through(('#e8f6ff', .55), ('#cfeaff', .35)), x2=1)) + path(d, **ink('#6fa8cc', 4))
            + oval(GLASS_W / 2, 6, GLASS_W / 2 - 8, 5, 'none', **ink('#6fa8cc', 3)))


def glass_in():
    # 100 x 130, seated low in the glass (its centre 80 points up the glass).
    top = 10
    return (path(f'M4 {top}H96L87 122Q50 130 13 122Z', linear(*see_through(('#9ad8ff', .85), ('#3d9ad8', .9))))
            + oval(50, top, 46, 6, '#d9f2ff', opacity=.9, **ink('#5fb0e0', 2)))


def glass_front():
    return (path('M22 20L30 150', opacity=.7, **ink('#ffffff', 9)) + path('M40 22L44 70', opacity=.5, **ink('#ffffff', 5)))


def glass_shadow():
    return oval(60, 14, 56, 11, SHADOW, opacity=.25)


def pictures():
    out = [Picture(DIR + 'stove.png', 600, 620, stove),
           Picture(DIR + 'off_btn.png', 100, 100, knob(False)),
           Picture(DIR + 'on_btn.png', 100, 100, knob(True)),
           Picture(DIR + 'fire0.png', 56, 70, flame_tongue(1.3, ('#ffd84a', '#ff7a2e'), 56, 70)),
           Picture(DIR + 'fire1.png', 44, 52, flame_tongue(.95, ('#fff08a', '#ffb03a'), 44, 52)),
           Picture(DIR + 'fire2.png', 600, 600, fire2),
           Picture(DIR + 'pot.png', 518, 518, pot),
           Picture(DIR + 'pot_handles.png', 640, 150, pot_handles),
           Picture(DIR + 'pot_water.png', 420, 420, pot_water),
           Picture(DIR + 'pot_water_boiling.png', 420, 420, pot_froth),
           Picture(DIR + 'glass.png', GLASS_W, GLASS_H, glass),
           Picture(DIR + 'glass_in.png', 100, 130, glass_in),
           Picture(DIR + 'glass_front.png', 60, 170, glass_front),
           Picture(DIR + 'glass_shadow.png', 120, 28, glass_shadow)]
    out += [Picture(DIR + f'pot_cron_boiling_0{k}.png', 30, 28, boiled_kernel(k)) for k in range(1, 5)]
    return out
