"""The promotion list's panel in portrait and landscape ("h/"): the panel itself, the band of sun rays behind it,
the picture title, the little chef who peeks over its corner, the close button, the rows' background, the "free"
badge, and the picture popup's pulsing download sign."""
import math

import kit
from kit import Picture, at, box, disc, ink, linear, oval, path, radial, rounded_star, text

P = kit.palette
CROSS = 'stagedeck/cross/'
# Panel sizes: the list inside is (W - 10) x (H - 170), rows 500 x 135 in portrait, 650 x 84 in landscape.
PORTRAIT = (560, 780)
LANDSCAPE = (760, 520)


def panel(w, h):
    """A cream board with a thick sky-blue rim and a lighter well where the list scrolls."""
    rim = 18
    body = (kit.shadow(box(0, 0, w - 12, h - 16, 46, P.SHADOW))
            + box(0, 0, w - 12, h - 16, 46, linear(P.BLUE_LIGHT, P.BLUE), **ink(kit.darker(P.BLUE), 4))
            + box(rim, rim, w - 12 - 2 * rim, h - 16 - 2 * rim, 32, linear('#ffffff', P.CREAM, '#fbeedd'),
                  **ink(kit.darker(P.BLUE, .15), 3))
            + box(24, 8, w - 60, 12, 6, '#ffffff', opacity=.45))
    return at(6, 4, body)


def band(w, h):
    """Soft sun rays fanning out from the middle, so the panel seems to shine."""
    rays = ''
    for i in range(16):
        a = math.pi * 2 * i / 16
        b = a + math.pi / 16
        r = max(w, h)
        rays += path(f'M0 0L{r * math.cos(a):.1f} {r * math.sin(a):.1f}L{r * math.cos(b):.1f} {r * math.sin(b):.1f}Z',
                     P.YELLOW_LIGHT, opacity=.45)
    glow = oval(0, 0, w * .48, h * .46, radial(('#fff8d8', .9), ('#fff8d8', 0), cx=.5, cy=.5, r=.5))
    # The rays fade out towards the band's edges instead of ending on a line.
    fade = oval(w / 2, h / 2, w / 2, h / 2, radial('#ffffff', ('#ffffff', .8), ('#010101', 1), cx=.5, cy=.5, r=.5))
    return kit.masked(fade, at(w / 2, h / 2, rays + glow))


def title():
    """Three little app tiles with a heart over them: "more to play" without words."""
    def tile(x, colour, turn):
        return at(x, 44, kit.shadow(box(-30, -30, 60, 60, 16, P.SHADOW))
                  + box(-30, -30, 60, 60, 16, linear(kit.lighter(colour), colour), **ink(kit.darker(colour), 3.5))
                  + rounded_star(14, 7).join(['<path fill="#ffffff" d="', '"/>']), turn)
    heart = at(150, 18, path(kit.heart(34), P.RED, **ink(kit.darker(P.RED), 3)), -8)
    return tile(80, P.GREEN, -10) + tile(150, P.ORANGE, 0) + tile(220, P.PURPLE, 10) + heart


def chef():
    """A round little chef with a tall hat, peeking and waving over the panel's corner."""
    face = (kit.shadow(disc(0, 0, 40, P.SHADOW)) + disc(0, 0, 40, kit.lit('#ffd9b0'), **ink('#c98a5a', 3.5))
            + disc(-14, -4, 5, '#5a3a2a') + disc(14, -4, 5, '#5a3a2a') + disc(-12, -6, 1.6, '#ffffff')
            + disc(16, -6, 1.6, '#ffffff') + path('M-14 12Q0 24 14 12', **ink('#a0503a', 4))
            + disc(-24, 10, 7, P.PINK_LIGHT, opacity=.8) + disc(24, 10, 7, P.PINK_LIGHT, opacity=.8))
    hat = (path('M-30 -30Q-46 -62 -18 -66Q-12 -88 8 -80Q30 -90 34 -64Q52 -56 30 -30Z', '#ffffff',
                **ink('#c9d3e0', 3.5)) + box(-30, -38, 60, 14, 6, '#f4f7fb', **ink('#c9d3e0', 3)))
    hand = at(52, -8, disc(0, 0, 12, kit.lit('#ffd9b0'), **ink('#c98a5a', 3)), )
    return at(60, 96, face + hat + hand)


def close_button(size):
    """A round red button with a white cross, ringed in white."""
    r = size / 2 - 8
    cross = 'M-14 -14L14 14M14 -14L-14 14'
    body = (kit.shadow(disc(0, 0, r, P.SHADOW)) + disc(0, 0, r, linear('#ffffff', '#eef2f7'), **ink(kit.darker(P.RED, .2), 2))
            + disc(0, 0, r - 8, linear(P.RED_LIGHT, P.RED, kit.darker(P.RED, .08)), **ink(kit.darker(P.RED), 3.5))
            + at(0, 3, path(cross, **ink(kit.darker(P.RED), 10))) + path(cross, **ink('#ffffff', 10))
            + oval(0, -(r - 8) * .5, (r - 8) * .6, (r - 8) * .28, linear(('#ffffff', .6), ('#ffffff', .05))))
    return at(size / 2, size / 2, body)


def row(w, h):
    """A row's card: white with a soft yellow edge; drawn at the size the rows stretch from."""
    return (box(3, 3, w - 6, h - 8, 22, '#e8c98a', opacity=.6)
            + box(3, 1, w - 6, h - 8, 22, linear('#ffffff', '#fff6e2'), **ink('#f0c66a', 3)))


def free_badge():
    """A green star-burst badge with a gift bow: free to take."""
    burst = rounded_star(58, 46, 12)
    body = (kit.shadow(path(burst, P.SHADOW)) + path(burst, linear(P.GREEN_LIGHT, P.GREEN), **ink(kit.darker(P.GREEN), 3.5))
            + text(0, 11, 'FREE', 27, kit.darker(P.GREEN), stroke=kit.darker(P.GREEN), stroke_width=7,
                   stroke_linejoin='round')
            + text(0, 11, 'FREE', 27, '#ffffff')
            + oval(-10, -30, 22, 8, '#ffffff', opacity=.5))
    return at(64, 64, body)


def download():
    """A glossy green pill with a white arrow dropping into a tray: "get it"."""
    arrow = 'M0 -26V8M-16 -6L0 10L16 -6M-26 18H26'
    body = (kit.shadow(box(-90, -36, 180, 72, 36, P.SHADOW)) + box(-90, -36, 180, 72, 36,
            linear(P.GREEN_LIGHT, P.GREEN, kit.darker(P.GREEN, .08)), **ink(kit.darker(P.GREEN), 4))
            + at(0, 3, path(arrow, **ink(kit.darker(P.GREEN), 9))) + path(arrow, **ink('#ffffff', 9))
            + box(-70, -30, 140, 16, 8, '#ffffff', opacity=.4))
    return at(100, 44, body)


def pictures():
    out = [Picture(CROSS + 'm.png', 300, 90, title),
           Picture(CROSS + 'free.png', 128, 128, free_badge),
           Picture(CROSS + 'download.png', 200, 96, download)]
    for folder, (w, h) in (('', PORTRAIT), ('h/', LANDSCAPE)):
        out += [Picture(CROSS + folder + 'bth_.png', w, h, lambda w=w, h=h: panel(w, h)),
                Picture(CROSS + folder + 'bth.png', 640 if not folder else 960, int(h * .8),
                        lambda w=w, h=h, f=folder: band(640 if not f else 960, int(h * .8))),
                Picture(CROSS + folder + 'bth_0.png', 120, 140, chef),
                Picture(CROSS + folder + 'bth_0_.png', 110, 110, lambda: close_button(110)),
                Picture(CROSS + folder + 'bth_1.png', 120, 84, lambda: row(120, 84))]
    return out
