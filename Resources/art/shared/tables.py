"""The table seen from above: warm wood, and the same wood with each dish's gingham cloth laid on it.

Each covers the 640 x 960 stage centred in any screen from 3:4 to 9:21 (720 x 1680 points), with an "_h" twin at twice
the pixels."""
import kit
from kit import Picture, at, box, clipped, ink, linear, oval, path, radial, shadow
from kit.palette import CLOTH

W, H = 720, 1680
PLANK = 168
BG = 'stagedeck/PNG/bg/'


def wood():
    rng = kit.chance.rng
    out = box(0, 0, W, H, 0, '#f3c98d')
    for top in range(0, H, PLANK):
        tone = rng.choice(['#f9d9a3', '#f6d29a', '#fbdcab', '#f4cf93'])
        out += box(0, top, W, PLANK, 0, linear(kit.lighter(tone, .15), tone, kit.darker(tone, .04)))
        for _ in range(7):
            y = top + rng.uniform(16, PLANK - 16)
            x = rng.uniform(-200, W - 100)
            out += path(f'M{x:.0f} {y:.0f}q70 {rng.uniform(-8, 8):.0f} 140 0t130 0t130 0', opacity=.3,
                        **ink('#c98f4e', rng.uniform(1.5, 3)))
        if rng.random() < .55:
            x, y = rng.uniform(60, W - 60), top + rng.uniform(50, PLANK - 50)
            out += oval(x, y, 22, 9, 'none', opacity=.25, **ink('#b87a3c', 2.5))
            out += oval(x, y, 11, 4, '#c98f4e', opacity=.35)
        out += path(f'M0 {top}H{W}', opacity=.6, **ink('#c18446', 4)) + path(f'M0 {top + 4}H{W}', opacity=.5, **ink('#fff0cf', 3))
        # Plank ends, offset from row to row.
        seam = rng.uniform(120, W - 120)
        out += path(f'M{seam:.0f} {top}V{top + PLANK}', opacity=.45, **ink('#c18446', 3))
    # Sunlight from the top left.
    out += box(0, 0, W, H, 0, radial((0, ('#fff8e6', .35)), (1, ('#fff8e6', 0)), cx=.1, cy=.05, r=.9))
    return out


def gingham(w, h, colour):
    """A checked cloth with a hem; stripes cross to make three tones of its colour."""
    band = 40
    stripes = (''.join(box(x, 0, band, h, 0, colour, opacity=.42) for x in range(0, w, band * 2))
               + ''.join(box(0, y, w, band, 0, colour, opacity=.42) for y in range(0, h, band * 2)))
    weave = ''.join(path(f'M{x} 0V{h}', opacity=.05, **ink('#ffffff', 1)) for x in range(0, w, 6))
    folds = box(0, 0, w, h, 0, linear((0, ('#ffffff', .0)), (.3, ('#ffffff', .14)), (.52, ('#7a5a40', .05)),
                                      (.75, ('#ffffff', .1)), (1, ('#7a5a40', .04)), x2=1, y2=.35))
    edge = kit.darker(colour, .25)
    shape = box(0, 0, w, h, 18, '#fffaf2')
    return (shadow(shape) + shape + clipped(box(0, 0, w, h, 18, '#ffffff'), stripes + weave + folds)
            + box(12, 12, w - 24, h - 24, 10, 'none', opacity=.7, stroke=edge, stroke_width=2.5, stroke_dasharray='9 7')
            + box(0, 0, w, h, 18, 'none', opacity=.5, **ink(edge, 3)))


def cloth_table(colour):
    return wood() + at(W / 2, H / 2 + 30, at(-330, -500, gingham(660, 1000, colour)), -3)


def pictures():
    tables = [('table_wood', wood)] + [(f'table_{dish}', lambda c=c: cloth_table(c)) for dish, c in CLOTH.items()]
    out = []
    for name, draw in tables:
        out.append(Picture(BG + name + '.png', W, H, draw))
        out.append(Picture(BG + name + '_h.png', W, H, draw, scale=2))
    return out
