"""Step 6: the stove, its knob off and on, the ring of flames round the burner as it catches (three pictures), the
pot with its oil, and the plate the nuggets land on. The burner's middle is at (310, 285) of the stove picture,
where the pot and the flame ring are centred; the oil is centred in the pot and holds the six frying spots."""
import math

import kit
from kit import Picture, at, box, clipped, disc, ink, linear, oval, path, radial

DIR = 'stagedeck/PNG/Chicken_Nuggets/17-20/'
SHADOW = kit.palette.SHADOW
STOVE = kit.palette.TEAL
OVEN_W, OVEN_H = 620, 660
POT_W, POT_H = 560, 470
POT_R = 210
OIL = 360
FIRE = 580
PLATE = 380


def oven():
    return at(OVEN_W / 2, OVEN_H / 2, kit.props.stove(600, 640, STOVE, burner=250, flame=False, knobs=0))


def knob(on):
    def draw():
        mark = '#ff5a3c' if on else '#9aa6b8'
        body = disc(0, 0, 42, kit.lit('#f2f4f8'), **ink('#7d8aa0', 4.5))
        grip = at(0, 0, box(-10, -35, 20, 70, 10, linear(kit.lighter(STOVE, .3), STOVE), **ink(kit.darker(STOVE), 3)),
                  90 if on else 0)
        dot = disc(29, 0, 6, mark) if on else disc(0, -29, 6, mark)
        glow = disc(0, 0, 52, radial(('#ffb347', .6), ('#ffb347', 0), cx=.5, cy=.5, r=.5)) if on else ''
        return at(55, 55, glow + kit.shadow(disc(0, 0, 42, SHADOW)) + body + grip + dot + kit.highlight(-13, -15, 12, 7))
    return draw


def fire(strength):
    """Tongues of flame in a ring round the pot; `strength` from 0 (just lit) to 1 (roaring)."""
    def draw():
        size = .55 + .5 * strength
        count = 24
        tongue = (path('M-20 0Q-28 -30 0 -58Q28 -30 20 0Z', linear('#ffd84a', '#ff7a2e'))
                  + path('M-9 0Q-12 -16 0 -30Q12 -16 9 0Z', '#fff6b8'))
        ring = ''.join(at(0, 0, at(0, -218, tongue, 0, size * (1 + .12 * math.sin(a * 3))), a)
                       for a in range(0, 360, 360 // count))
        glow = disc(0, 0, 270, radial(('#ff9a3c', 0), ('#ff9a3c', 0), ('#ffb347', .35 * strength), ('#ffb347', 0),
                                      cx=.5, cy=.5, r=.5))
        return at(FIRE / 2, FIRE / 2, glow + ring)
    return draw


def pot():
    return at(POT_W / 2, POT_H / 2, kit.props.pot(POT_R, kit.palette.RED))


def oil():
    rng = kit.chance.rng
    r = OIL / 2 - 8
    body = disc(0, 0, r, radial('#ffe58a', '#f7c33c', '#e09a1c', cx=.4, cy=.35, r=.75))
    rings = ''.join(at(rng.uniform(-r * .8, r * .8), rng.uniform(-r * .8, r * .8),
                       oval(0, 0, rng.uniform(20, 44), rng.uniform(6, 12), 'none', opacity=.45, **ink('#fff4c0', 2.5)),
                       rng.uniform(-25, 25)) for _ in range(10))
    froth = kit.scatter.bubbles(r * .85, r * .85, 60, (2.5, 7), fill='#fff6c8', edge='#fffbe0')
    shine = kit.gloss_arc(r - 6, 6, .5, 200, 250)
    return at(OIL / 2, OIL / 2, clipped(disc(0, 0, r, '#fff'), body + rings + froth) + shine
              + disc(0, 0, r, 'none', opacity=.4, **ink('#c98512', 3)))


def plate():
    return at(PLATE / 2, PLATE / 2 - 4, kit.props.plate(176, rim='#ffc94d'))


def pictures():
    return [Picture(DIR + 'oven.png', OVEN_W, OVEN_H, oven),
            Picture(DIR + 'btn0.png', 110, 110, knob(False)),
            Picture(DIR + 'btn1.png', 110, 110, knob(True)),
            Picture(DIR + 'fire0.png', FIRE, FIRE, fire(0)),
            Picture(DIR + 'fire1.png', FIRE, FIRE, fire(.5)),
            Picture(DIR + 'fire2.png', FIRE, FIRE, fire(1)),
            Picture(DIR + 'pot.png', POT_W, POT_H, pot),
            Picture(DIR + 'oil.png', OIL, OIL, oil),
            Picture(DIR + 'plate.png', PLATE, PLATE, plate)]
