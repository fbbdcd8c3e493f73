"""The zip bag of nugget steps 1 and 3, seen from the front: a frosted plastic bag printed with faint stars, whose
contents show through, its zip along the top, the slider, the bag's shadow and the sign that says "drag the bag".

Bag space is the bag picture's, 530 x 640 points, y up as the scene file counts it: the body runs from x 20 to 510
and from y 4 up; the pieces of step 3 roam x 61 to 430, y 14 to 495. The zip lives in a clipped band from y 496 to
640 (x 20 to 510). Its strips are 1000 points long, so they can slide under one another and still reach the band's
ends: left of the slider the closed zip (header, pressed rib, frosted band), right of it the open mouth (back
lip, the dark inside, front lip). Each strip's drawing is the same all along it, so sliding does not show. Heights
of the strips in bag space: header 598-652, rib 570-600, frosted band 496-572; back lip 584-652, inside 530-596,
front lip 496-556; the header and the back lip reach 20 past the band's top, so a turned lip leaves no gap there,
and the bag's edge over them is the front film's. The lips turn about a point four fifths along them, which stays near the open part."""
import os
import sys

import kit
from kit import Picture, at, blurred, box, clipped, disc, ink, linear, oval, path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shared'))
from pointers import TIP, hand  # noqa: E402  (the hint hand every screen shows)

DIR = 'stagedeck/PNG/Chicken_Nuggets/9-10/'
SHADOW = kit.palette.SHADOW
W, H = 530, 640
LEFT, RIGHT, BOTTOM, TOP = 20, 510, 4, 632
PLASTIC = '#e6f4ff'
PLASTIC_EDGE = '#6fa3cc'
PRINT = '#9cc9ea'
ZIP = '#49a8e0'
FROST = '#f7fbff'
INSIDE = '#7d93a8'
STRIP = 1000


def body_path():
    """The bag's outline in picture space (y down): a soft rectangle, a little wider at the bottom."""
    t, b = H - TOP, H - BOTTOM
    return (f'M{LEFT + 6} {t + 18}Q{LEFT + 6} {t} {LEFT + 26} {t}H{RIGHT - 26}Q{RIGHT - 6} {t} {RIGHT - 6} {t + 18}'
            f'L{RIGHT} {b - 46}Q{RIGHT} {b} {RIGHT - 46} {b}H{LEFT + 46}Q{LEFT} {b} {LEFT} {b - 46}Z')


def back():
    """The back wall: milky plastic, lit from the top left, printed with a faint pattern of stars and dots that shows
    through, and the fold of the bottom gusset. It is clear enough for the contents, but reads as a bag on any cloth."""
    d = body_path()
    fill = linear((0, ('#ffffff', .86)), (.55, (PLASTIC, .8)), (1, (kit.darker(PLASTIC, .06), .82)), x2=.45)
    rng = kit.chance.rng
    print_ = ''
    for row, y in enumerate(range(H - TOP + 60, H - BOTTOM - 20, 70)):
        for x in range(LEFT + 40 + (row % 2) * 35, RIGHT - 20, 70):
            if (row + x // 70) % 2:
                print_ += at(x, y, path(kit.rounded_star(11, 5.5), PRINT, opacity=.55), rng.uniform(-20, 20))
            else:
                print_ += disc(x, y, 5, PRINT, opacity=.5)
    gusset = (path(f'M{LEFT + 30} {H - 40}Q{(LEFT + RIGHT) / 2} {H - 62} {RIGHT - 30} {H - 40}', opacity=.8,
                   **ink(PLASTIC_EDGE, 3.5))
              + path(f'M{LEFT + 34} {H - 34}Q{(LEFT + RIGHT) / 2} {H - 55} {RIGHT - 34} {H - 34}', opacity=.7,
                     **ink('#ffffff', 3)))
    return (blurred(path(d, SHADOW), 3, .12) + path(d, fill) + clipped(path(d, '#fff'), print_) + gusset
            + path(d, **ink(PLASTIC_EDGE, 5)))


def front():
    """The front film over the contents: white streaks of light and a bright rim, the rest clear."""
    d = body_path()
    streaks = (path(f'M{LEFT + 60} {H - 150}L{LEFT + 150} {H - 470}', opacity=.6, **ink('#ffffff', 18))
               + path(f'M{LEFT + 100} {H - 120}L{LEFT + 170} {H - 360}', opacity=.5, **ink('#ffffff', 8))
               + path(f'M{RIGHT - 60} {H - 90}L{RIGHT - 30} {H - 250}', opacity=.45, **ink('#ffffff', 11)))
    shine = kit.highlight(LEFT + 120, H - 420, 70, 22, turn=-70, opacity=.5)
    rim = path(d, opacity=.8, **ink('#ffffff', 3), transform='translate(3 3) scale(.99)')
    # The bag's edge over the zip band too, so the strips sliding there need no edge of their own.
    return clipped(path(d, '#ffffff'), streaks + shine) + path(d, **ink(PLASTIC_EDGE, 5)) + rim


def seam(flip):
    """The welded side edge of the bag, a row of pressed dots along it."""
    def draw():
        x = 14
        out = box(4, 0, 20, 600, 8, '#ffffff', opacity=.55) + path(f'M{x} 8V592', opacity=.6, **ink(PLASTIC_EDGE, 2))
        out += ''.join(disc(x, y, 2.2, PLASTIC_EDGE, opacity=.55) for y in range(18, 590, 22))
        return at(28, 0, out, scale=-1, sy=1) if flip else out
    return draw


def frosted(h, bottom_edge=False):
    """A frosted white plastic band, lit from above, with fine lines along it."""
    out = box(-20, 0, STRIP + 40, h, 0, linear('#ffffff', FROST, kit.darker(FROST, .05)))
    out += ''.join(path(f'M0 {y}H{STRIP}', opacity=.35, **ink('#d7e6f2', 1.5)) for y in range(8, int(h) - 4, 9))
    if bottom_edge:
        out += path(f'M0 {h - 2}H{STRIP}', opacity=.7, **ink(PLASTIC_EDGE, 2.5))
    return out


def track(y, h, colour=ZIP):
    """One zip track: a rounded bead with ridges, lit on top."""
    edge = kit.darker(colour)
    out = box(-20, y, STRIP + 40, h, h / 2, linear(kit.lighter(colour, .45), colour, kit.darker(colour, .15)),
              **ink(edge, 3))
    out += ''.join(path(f'M{x} {y + 4}V{y + h - 4}', opacity=.35, **ink(edge, 2)) for x in range(6, STRIP, 12))
    return out + path(f'M0 {y + h * .3:.1f}H{STRIP}', opacity=.55, **ink('#ffffff', max(2, h * .15)))


def header():
    return frosted(54)


def rib():
    """Both tracks pressed together: one thick bead."""
    return track(1, 28)


def band():
    return frosted(76, bottom_edge=True)


def back_lip():
    """The open mouth's far side: the header and the back track, seen above the inside."""
    return frosted(54) + track(52, 16)


def inside():
    """The dark inside of the open mouth, deepest under the back lip."""
    return box(-20, 0, STRIP + 40, 66, 0, linear((0, (kit.darker(INSIDE, .2), .95)), (1, (INSIDE, .35))))


def front_lip():
    """The open mouth's near side: the front track and the frosted band below it."""
    return at(0, 14, frosted(46, bottom_edge=True)) + track(0, 16)


def slider():
    """The zip's pull tab: a round grip hanging from the rib, with a ring of light that invites a finger."""
    cx, cy = 60, 64
    grip = box(cx - 40, cy - 30, 80, 92, 30, kit.lit('#ff9f43'), **kit.outline('#ff9f43', 4.5))
    grip += box(cx - 22, cy - 2, 44, 48, 18, kit.lighter('#ff9f43', .4), **ink(kit.darker('#ff9f43', .3), 2.5))
    grip += ''.join(path(f'M{cx - 12} {y}H{cx + 12}', **ink(kit.darker('#ff9f43', .3), 3)) for y in (cy + 10, cy + 22, cy + 34))
    head = box(cx - 30, 8, 60, 34, 12, kit.lit('#ff9f43'), **kit.outline('#ff9f43', 4))
    return (kit.shadow(box(cx - 40, cy - 30, 80, 92, 30, SHADOW) + box(cx - 30, 8, 60, 34, 12, SHADOW)) + grip + head
            + kit.highlight(cx - 16, 18, 14, 6) + kit.highlight(cx - 20, cy - 14, 12, 8))


def shadow():
    """The bag's soft shadow on the table, behind its clear back."""
    return blurred(at(10, 18, path(body_path(), SHADOW)), 12, .22)


def drag_sign():
    """The hint hand holding a small bag over a double arrow: move the bag to and fro."""
    bag = (box(62, 30, 76, 88, 16, kit.lighter(PLASTIC, .3), **ink(PLASTIC_EDGE, 4))
           + box(62, 30, 76, 16, 7, ZIP, **ink(kit.darker(ZIP), 3))
           + oval(100, 100, 26, 12, '#fdf6e8', **ink('#d8c8a8', 2)))
    d = 'M18 160L46 136V150H154V136L182 160L154 184V170H46V184Z'
    colour = '#ffb020'
    both_ways = kit.solid(d, colour, 4, fill=linear(kit.lighter(colour, .5), colour, kit.darker(colour, .1)))
    return kit.shadow(bag) + bag + both_ways + at(100 - TIP[0] * .6, 78 - TIP[1] * .6, hand(), scale=.6)


def pictures():
    out = [Picture(DIR + 'bag_back.png', W, H, back),
           Picture(DIR + 'bag_front.png', W, H, front),
           Picture(DIR + 'bag_seam_left.png', 28, 600, seam(False)),
           Picture(DIR + 'bag_seam_right.png', 28, 600, seam(True)),
           Picture(DIR + 'bag_shadow.png', W + 40, H + 50, lambda: at(10, 10, shadow())),
           Picture(DIR + 'zip_slider.png', 120, 160, slider),
           Picture(DIR + 'sign_drag.png', 200, 200, drag_sign)]
    for name, h, draw in (('zip_header', 54, header), ('zip_rib', 30, rib), ('zip_band', 76, band),
                          ('zip_back_lip', 68, back_lip), ('zip_inside', 66, inside), ('zip_front_lip', 60, front_lip)):
        out.append(Picture(f'{DIR}{name}.png', STRIP, h, draw))
    return out
