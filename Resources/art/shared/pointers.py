"""The hint hand and the signs that show a gesture without words.

hand.png is 150 x 180 with the fingertip at (44, 16) from its top left: anchor (0.293, 0.911)."""
import math

import kit
from kit import Picture, at, box, disc, ink, linear, oval, path, shadow

UI = 'stagedeck/PNG/ui/'
TIP = (44, 16)
HAND = ('M-11 8Q-11 -6 0 -6Q11 -6 11 8V40Q24 30 31 44Q44 37 50 52Q66 48 67 64V86Q66 104 56 116H6'
        'Q-14 98 -33 72Q-38 58 -25 56Q-18 57 -11 68Z')


def hand(turn=-12):
    body = (shadow(kit.path(HAND, kit.palette.SHADOW)) + path(HAND, linear('#ffffff', '#dfe8f7', x2=1), **ink('#4a5a86', 4))
            + path('M11 40V60M31 44V62M50 52V66', **ink('#4a5a86', 3)) + oval(-2, 6, 5, 7, '#ffffff', opacity=.9)
            + path('M-6 2Q0 -2 6 2', opacity=.5, **ink('#9fb0d0', 2))
            + box(0, 112, 62, 22, 10, linear('#ffb0c2', '#ff7f9d'), **ink('#b8385c', 3.5))
            + box(6, 116, 30, 6, 3, '#ffffff', opacity=.6))
    # The fingertip sits on the origin before turning, so turning keeps it in place.
    return at(TIP[0], TIP[1], at(0, 6, body), turn)


def phone(colour='#5fb8ec'):
    edge = kit.darker(colour)
    return (shadow(box(-34, -58, 68, 116, 16, kit.palette.SHADOW)) + box(-34, -58, 68, 116, 16, kit.lit_linear(colour), **ink(edge, 4))
            + box(-26, -46, 52, 84, 8, linear('#ffffff', '#d9f0ff'), **ink(edge, 2.5)) + disc(0, 48, 5, kit.lighter(colour, .5), **ink(edge, 2))
            + path('M-18 -36L-6 -40', opacity=.8, **ink('#ffffff', 4)))


def wiggles(colour='#ff9a3c'):
    edge = kit.darker(colour)
    arcs = ''
    for side in (-1, 1):
        for k, r in enumerate((58, 76)):
            a = math.radians(28)
            x, y = side * r * math.cos(a), r * math.sin(a)
            arcs += path(f'M{side * r * math.cos(a):.1f} {-y:.1f}Q{side * (r + 16):.1f} 0 {x:.1f} {y:.1f}',
                         **ink(edge, 11 - k * 2)) + path(f'M{side * r * math.cos(a):.1f} {-y:.1f}Q{side * (r + 16):.1f} 0 {x:.1f} {y:.1f}',
                                                          **ink(colour, 6 - k))
    return arcs


def shake():
    return at(100, 92, wiggles() + at(0, 0, phone(), -10))


def tilt(direction):
    """Phone leaning towards direction (-1 left, 1 right) with a curved arrow along the way it turns."""
    colour = '#3fae3c'
    edge = kit.darker(colour)
    s = direction
    arrow = f'M{-s * 40} -78Q0 -104 {s * 48} -74'
    tip_x = s * 62
    head = kit.polygon([(tip_x, -66), (s * 40, -88), (s * 42, -58)])
    body = at(0, 10, phone('#f59a1f'), s * 22)
    return at(100, 110, body + path(arrow, **ink(edge, 13)) + path(arrow, **ink(kit.lighter(colour, .25), 8))
              + path(head, kit.lighter(colour, .25), **ink(edge, 3.5)))


def arrow():
    d = 'M-62 -20H8V-46L66 0L8 46V20H-62Q-70 20 -70 12V-12Q-70 -20 -62 -20Z'
    colour = '#ffb020'
    return at(82, 60, kit.solid(d, colour, 4.5, fill=linear(kit.lighter(colour, .5), colour, kit.darker(colour, .1)),
                                extra=path('M-58 -11H12V-30', opacity=.6, **ink('#ffffff', 5))))


def press_here():
    colour = '#ff6f9a'
    rings = ''.join(disc(0, 0, r, 'none', opacity=o, **ink(colour, w)) for r, o, w in ((70, .35, 6), (54, .6, 7)))
    dot = kit.round_solid(34, colour, 4)
    return at(80, 78, rings + dot + disc(0, 0, 14, '#ffffff', opacity=.9))


def tap_to_eat():
    """A cookie with a bite gone and a pulsing tap mark on it."""
    cookie = 'M-10 -58A60 60 0 1 0 58 -4A16 16 0 0 1 34 -24A16 16 0 0 1 14 -48A16 16 0 0 1 -10 -58Z'
    colour = '#e8a24a'
    chips = ''.join(oval(x, y, 7, 5.5, '#7a4520', transform=f'rotate({a} {x} {y})')
                    for x, y, a in ((-24, -14, 20), (8, 18, -30), (-30, 28, 60), (24, 40, 10), (-2, -30, 80)))
    body = kit.solid(cookie, colour, 4.5, extra=kit.scatter.crumbs(50, 50, 40, size=(1, 2.5)) + chips
                     + kit.highlight(-28, -30, 18, 9, opacity=.5))
    tap = disc(0, 0, 26, 'none', opacity=.8, **ink('#ffffff', 6)) + disc(0, 0, 40, 'none', opacity=.5, **ink('#ffffff', 4))
    return at(92, 96, body + at(-6, 6, tap))


def pictures():
    return [Picture('stagedeck/hand.png', 150, 180, hand),
            Picture(UI + 'sign_shake.png', 200, 190, shake),
            Picture(UI + 'sign_tilt_left.png', 200, 200, lambda: tilt(-1)),
            Picture(UI + 'sign_tilt_right.png', 200, 200, lambda: tilt(1)),
            Picture(UI + 'sign_arrow.png', 160, 130, arrow),
            Picture(UI + 'sign_press.png', 160, 170, press_here),
            Picture(UI + 'sign_tap_eat.png', 190, 200, tap_to_eat)]
