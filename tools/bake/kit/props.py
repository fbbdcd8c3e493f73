"""The props that recur, seen from above and centred on the origin. Contents are SVG drawn inside, clipped."""
import math

from . import chance, palette
from .shade import gloss_arc, highlight, ink, lit, shadow
from .svg import at, box, clipped, disc, linear, oval, path, radial

S = palette.SHADOW


def plate(r=140, rim='#ffc94d', contents='', dots=True):
    """A round plate: coloured rim with white dots, a white well that holds contents."""
    edge = palette.darker(rim)
    out = shadow(disc(0, 0, r, S)) + disc(0, 0, r, lit(rim, r=.9), **ink(edge, 4))
    if dots:
        out += ''.join(disc(r * .88 * math.cos(i * math.pi / 12), r * .88 * math.sin(i * math.pi / 12), r * .028, '#ffffff')
                       for i in range(24))
    well = r * .76
    out += disc(0, 0, well, radial('#ffffff', '#ffffff', '#dce6f0', cx=.55, cy=.58, r=.62), **ink(edge, 2))
    out += gloss_arc(r * .94, r * .035, .6)
    return out + clipped(disc(0, 0, well, '#ffffff'), contents) if contents else out


def bowl(r=170, colour='#7fc8f0', contents='', fill_level=.78):
    """A deep round bowl: glossy outer wall, a lip, an inside lit on the far side; contents sit in its floor."""
    edge = palette.darker(colour)
    inner = r * .86
    out = shadow(disc(0, 0, r, S)) + disc(0, 0, r, lit(colour, r=.95), **ink(edge, 4.5))
    out += disc(0, 0, inner + r * .05, palette.lighter(colour, .65), **ink(edge, 2.5))
    out += disc(0, 0, inner, radial(palette.darker(colour, .08), palette.lighter(colour, .3), palette.lighter(colour, .75),
                                    cx=.62, cy=.66, r=.75))
    if contents:
        out += clipped(disc(0, 0, inner * fill_level + r * .02, '#ffffff'), contents)
        # The inner wall's own shadow falls on what the bowl holds.
        out += disc(-r * .05, -r * .06, inner * fill_level, 'none', opacity=.25, **ink(edge, r * .05))
    out += gloss_arc(r * .93, r * .05, .75) + highlight(r * .55, r * .5, r * .12, r * .05, turn=-45, opacity=.5)
    return out


def pot(r=216, colour=palette.RED, contents='', handles=True):
    """A cooking pot with two side handles, a steel inside wall and room for contents."""
    edge = palette.darker(colour)
    out = ''
    if handles:
        for x in (-r * 1.21, r * .86):
            h = box(x, -r * .24, r * .35, r * .48, r * .16, 'none', **ink(edge, r * .12))
            out += shadow(h) + h + box(x, -r * .24, r * .35, r * .48, r * .16, 'none', **ink(colour, r * .078))
            out += box(x + r * .05, -r * .2, r * .12, r * .1, r * .05, 'none', opacity=.7, **ink('#ffffff', r * .02))
    out += shadow(disc(0, 0, r, S)) + disc(0, 0, r, linear(palette.lighter(colour, .35), colour, palette.darker(colour, .08), x2=1),
                                           **ink(edge, 5))
    out += disc(0, 0, r * .9, linear('#8e9bb0', '#eef3fa', x2=1), **ink(edge, 3))
    floor = r * .81
    out += disc(0, 0, floor, radial('#f4f7fb', '#c7d0dd', '#9aa6b8', cx=.6, cy=.62, r=.7))
    if contents:
        out += clipped(disc(0, 0, floor, '#ffffff'), contents)
    out += disc(0, 0, floor, 'none', opacity=.35, **ink('#5d6a80', 3))
    return out + gloss_arc(r * .955, r * .035, .75, 205, 255)


def stove(w=560, h=600, colour=palette.TEAL, burner=200, flame=True, knobs=2):
    """A cooktop: enamel top, one big burner with its grate, a ring of flames and knobs at the front."""
    edge = palette.darker(colour)
    out = shadow(box(-w / 2, -h / 2, w, h, 56, S))
    out += box(-w / 2, -h / 2, w, h, 56, linear(palette.lighter(colour, .4), colour, x2=.3), **ink(edge, 5))
    out += box(-w / 2 + 16, -h / 2 + 14, w - 32, h - 40, 44, 'none', opacity=.55, **ink('#ffffff', 4))
    cy = -h * .07
    out += disc(0, cy, burner, radial('#7a8598', '#4d566a', '#3a4152', cx=.5, cy=.5, r=.6), **ink('#2e3444', 4))
    if flame:
        tongue = (path('M-17 0Q-22 -22 0 -44Q22 -22 17 0Z', linear('#ffd84a', '#ff7a2e'))
                  + path('M-8 0Q-10 -12 0 -24Q10 -12 8 0Z', '#fff6b8'))
        out += ''.join(at(0, cy, at(0, -burner * .72, tongue, 0, burner / 200), a) for a in range(0, 360, 15))
    for a in range(0, 360, 45):
        out += at(0, cy, box(burner * .35, -7, burner * .65, 14, 7, '#626c80', **ink('#323948', 3)), a)
    out += disc(0, cy, burner * .3, radial('#8892a6', '#5b6478'), **ink('#323948', 3))
    for i in range(knobs):
        x = (i - (knobs - 1) / 2) * w * .32
        knob = disc(0, 0, 30, lit('#f2f4f8'), **ink('#7d8aa0', 4)) + box(-6, -26, 12, 30, 6, colour, **ink(edge, 2.5))
        out += at(x, h / 2 - 62, shadow(disc(0, 0, 30, S)) + knob + highlight(-10, -12, 10, 6))
    return out


def spoon(length=300, colour='#e8b06a', metal=False):
    """A spoon lying along the x axis, its bowl at the right and its handle towards the left."""
    if metal:
        colour = '#c4cfdc'
    edge = palette.darker(colour, .4)
    bowl_rx, bowl_ry = length * .17, length * .12
    handle = path(f'M{-length / 2} 0L{length / 2 - bowl_rx * 1.6} 0', **ink(edge, length * .075))
    handle += path(f'M{-length / 2} 0L{length / 2 - bowl_rx * 1.6} 0', **ink(colour, length * .058))
    handle += path(f'M{-length / 2 + 6} {-length * .012}L{length / 2 - bowl_rx * 2} {-length * .012}', opacity=.6,
                   **ink('#ffffff', length * .012))
    cx = length / 2 - bowl_rx
    head = oval(cx, 0, bowl_rx, bowl_ry, lit(colour, cx=.4, cy=.35), **ink(edge, 4))
    head += oval(cx + 3, 2, bowl_rx * .72, bowl_ry * .68, radial(palette.darker(colour, .15), colour, palette.lighter(colour, .5),
                                                               cx=.65, cy=.65, r=.7))
    head += highlight(cx - bowl_rx * .35, -bowl_ry * .4, bowl_rx * .3, bowl_ry * .18)
    body = handle + head
    return shadow(body) + body


def cutting_board(w=460, h=320, colour='#e9b26c'):
    """A wooden board with rounded corners, grain, and a hole in its handle."""
    rng = chance.rng
    edge = palette.darker(colour, .4)
    tab = w * .16
    outline_d = (f'M{-w / 2 + 40} {-h / 2}H{w / 2 - 40}Q{w / 2} {-h / 2} {w / 2} {-h / 2 + 40}V{-h * .18}'
                 f'Q{w / 2 + tab} {-h * .2} {w / 2 + tab} 0Q{w / 2 + tab} {h * .2} {w / 2} {h * .18}'
                 f'V{h / 2 - 40}Q{w / 2} {h / 2} {w / 2 - 40} {h / 2}H{-w / 2 + 40}Q{-w / 2} {h / 2} {-w / 2} {h / 2 - 40}'
                 f'V{-h / 2 + 40}Q{-w / 2} {-h / 2} {-w / 2 + 40} {-h / 2}Z')
    out = shadow(path(outline_d, S)) + path(outline_d, linear(palette.lighter(colour, .35), colour, palette.darker(colour, .06), x2=.4))
    grain = ''
    for i in range(9):
        y = -h / 2 + 24 + i * (h - 48) / 8 + rng.uniform(-6, 6)
        x0 = rng.uniform(-w / 2, -w / 4)
        grain += path(f'M{x0:.0f} {y:.0f}q{w * .2:.0f} {rng.uniform(-8, 8):.0f} {w * .4:.0f} 0t{w * .35:.0f} 0', opacity=.35,
                      **ink(palette.darker(colour, .25), 2.5))
    out += clipped(path(outline_d, '#ffffff'), grain)
    out += path(outline_d, 'none', **ink(edge, 4.5))
    out += box(-w / 2 + 14, -h / 2 + 12, w - 28, h - 24, 30, 'none', opacity=.45, **ink('#ffffff', 3))
    out += disc(w / 2 + tab * .45, 0, h * .06, palette.darker(colour, .2), **ink(edge, 3))
    return out


def tray(w=500, h=360, colour='#c7d2e0'):
    """A baking tray: raised steel rim around a flat floor."""
    edge = palette.darker(colour, .4)
    out = shadow(box(-w / 2, -h / 2, w, h, 40, S))
    out += box(-w / 2, -h / 2, w, h, 40, linear(palette.lighter(colour, .6), colour, palette.darker(colour, .1), x2=.5),
               **ink(edge, 4.5))
    out += box(-w / 2 + 22, -h / 2 + 22, w - 44, h - 44, 26,
               linear(palette.darker(colour, .08), palette.lighter(colour, .3), x2=.6), **ink(edge, 2.5))
    out += box(-w / 2 + 8, -h / 2 + 7, w - 16, h - 14, 34, 'none', opacity=.6, **ink('#ffffff', 3))
    return out
