"""Every shared button, saying what it does by its picture alone, and the glow ring that turns around Next."""
import math

import kit
from kit import Picture, at, box, disc, ink, path, radial, rounded_star

from _ui import SIZE, button, filled, stroked

UI = 'stagedeck/PNG/ui/'

HOME = filled('M0 -22L24 0H16V19H6V7H-6V19H-16V0H-24Z')
NEXT = filled('M-20 -7H2V-19L23 0L2 19V7H-20Z')
BACK = filled('M20 -7H-2V-19L-23 0L-2 19V7H20Z')
PLAY = filled('M-12 -21L21 0L-12 21Z', 8)
YES = stroked('M-19 1L-6 14L19 -13', 11)
NO = stroked('M-15 -15L15 15M15 -15L-15 15', 11)


def reset(fg, hole):
    """A round arrow, turning clockwise: start over."""
    r, a0, a1 = 17, math.radians(-35), math.radians(245)
    x0, y0, x1, y1 = r * math.cos(a0), r * math.sin(a0), r * math.cos(a1), r * math.sin(a1)
    tx, ty = -math.sin(a1), math.cos(a1)  # direction of travel at the end
    nx, ny = math.cos(a1), math.sin(a1)
    tip = (x1 + tx * 13, y1 + ty * 13)
    head = kit.polygon([tip, (x1 + nx * 11, y1 + ny * 11), (x1 - nx * 11, y1 - ny * 11)])
    return at(0, 2, path(f'M{x0:.1f} {y0:.1f}A{r} {r} 0 1 1 {x1:.1f} {y1:.1f}', **ink(fg, 8)) + path(head, fg, **ink(fg, 4)))


def camera(fg, hole):
    return (path('M-24 -10Q-24 -15 -19 -15H-10L-6 -21H6L10 -15H19Q24 -15 24 -10V15Q24 19 19 19H-19Q-24 19 -24 15Z', fg, **ink(fg, 3))
            + disc(0, 2, 11.5, hole) + disc(0, 2, 7, fg) + disc(-2.5, -0.5, 2.5, hole) + disc(16, -8, 2.5, hole))


def thumbs_up(fg, hole):
    return (path('M-21 -2H-12V20H-21Z', fg, **ink(fg, 4))
            + path('M-8 -1L1 -18Q4 -24 8 -20Q10 -17 8 -10L6 -4H18Q23 -4 22 2L19 15Q18 20 12 20H-8Z', fg, **ink(fg, 4)))


def save(fg, hole):
    return (path('M0 -22V4', **ink(fg, 9)) + path('M-12 -6L0 7L12 -6', **ink(fg, 9))
            + path('M-21 8V18H21V8', **ink(fg, 7)))


def share(fg, hole):
    return (path('M-8 -6H-18V19H18V-6H8', **ink(fg, 6)) + path('M0 8V-20', **ink(fg, 8))
            + path('M-10 -11L0 -21L10 -11', **ink(fg, 8)))


def eat_again(fg, hole):
    """A cookie with a bite out of it, and a round arrow: eat it all again."""
    cookie = 'M-6 -20A20 20 0 1 0 14 -6A6 6 0 0 1 6 -12A6 6 0 0 1 -6 -20Z'
    chips = ''.join(disc(x, y, 2.8, hole) for x, y in ((-10, -4), (0, 8), (-12, 9), (6, -1)))
    again = path('M12 16A22 22 0 0 1 -20 10', **ink(fg, 4.5)) + path('M-26 6L-18 17L-14 5Z', fg, **ink(fg, 3))
    return at(2, -4, path(cookie, fg, **ink(fg, 3)) + chips) + at(0, 6, again)


def door(fg, hole):
    return (path('M-20 -22H6V22H-20Z', **ink(fg, 5)) + path('M-20 -22L-6 -17V26L-20 22Z', fg, **ink(fg, 4))
            + disc(-10, 3, 2.2, hole) + path('M2 0H22', **ink(fg, 7)) + path('M15 -7L23 0L15 7', **ink(fg, 6)))


def more_games(fg, hole):
    return ''.join(box(x, y, 19, 19, 6, fg, **ink(fg, 2)) for x in (-21, 2) for y in (-21, 2)) + \
        rounded_path_star(fg, hole)


def rounded_path_star(fg, hole):
    return at(11.5, 11.5, path(rounded_star(7, 3.2), hole))


def album(fg, hole):
    return (box(-23, -19, 46, 38, 7, fg, **ink(fg, 2)) + path('M-17 13L-5 -2L3 7L9 1L17 13Z', hole)
            + disc(10, -9, 4.5, hole))


def rate(fg, hole):
    return path(rounded_star(26, 12), fg, **ink(fg, 3))


def privacy(fg, hole):
    return (path('M0 -23L20 -15V1Q20 16 0 24Q-20 16 -20 1V-15Z', fg, **ink(fg, 3))
            + path('M-8 1L-2 8L9 -5', **ink(hole, 5.5)))


BUTTONS = {
    'btn_home': ('#f5781f', HOME),
    'btn_next': ('#3fae3c', NEXT),
    'btn_back': ('#2f8fd8', BACK),
    'btn_reset': ('#8a5ad8', reset),
    'btn_play': ('#3fae3c', PLAY),
    'btn_camera': ('#1ea7c5', camera),
    'btn_yes': ('#3fae3c', YES),
    'btn_no': ('#e23d4b', NO),
    'btn_ok': ('#3fae3c', thumbs_up),
    'btn_close': ('#e23d4b', NO),
    'btn_save': ('#2f8fd8', save),
    'btn_share': ('#f59a1f', share),
    'btn_eat_again': ('#f0568a', eat_again),
    'btn_exit': ('#c7732a', door),
    'btn_more': ('#f2b01e', more_games),
    'btn_album': ('#e85d9b', album),
    'btn_rate': ('#f2b01e', rate),
    'btn_privacy': ('#2aa59b', privacy),
}


def glow_ring():
    """Warm rays with sparkles around Next; the game turns it, so it reads well at any angle."""
    c = 110
    rays = ''
    for i in range(12):
        long = i % 2 == 0
        rays += at(c, c, path(f'M-10 -66L0 {-106 if long else -94}L10 -66Z', '#ffe766' if long else '#fff3a6',
                              stroke='#f5b915', stroke_width=3), i * 30)
    sparkles = ''.join(at(c + 92 * math.cos(a), c + 92 * math.sin(a), path(rounded_star(9, 3.5, 4), '#ffffff'))
                       for a in (math.radians(15 + 60 * k) for k in range(6)))
    halo = disc(c, c, 80, radial((0, ('#fff6b0', 0)), (.6, ('#fff6b0', 0)), (.76, ('#ffdf4a', 1)), (1, ('#ffc21e', 0)),
                                cx=.5, cy=.5, r=.5))
    return halo + rays + sparkles


def pictures():
    out = [Picture(UI + name + '.png', SIZE, SIZE, lambda c=colour, g=glyph: button(c, g))
           for name, (colour, glyph) in BUTTONS.items()]
    out.append(Picture(UI + 'btn_next_light.png', 220, 220, glow_ring))
    # The promotion popup names its close button here.
    out.append(Picture('stagedeck/png/x_btn.png', 96, 96, lambda: button('#e23d4b', NO, 96, 40)))
    return out
