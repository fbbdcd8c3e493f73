"""The photo popup: a sunny card with a white mat, and the frame laid over the photo so its edges sit under the mat.

The panel is 560 x 720. The photo frame (440 x 440) is centred at (280, 290) from the panel's top left; the save and
share buttons sit on the lower band around y 622, the close button on the top right corner."""
import kit
from kit import Picture, at, box, clipped, ink, linear, path

ALBUM = 'stagedeck/PNG/album/'
W, H = 560, 720
CARD = '#ffb83e'
PHOTO = 440
FRAME = 480


def panel():
    edge = kit.darker(CARD)
    card = (kit.shadow(box(10, 10, W - 20, H - 24, 52, kit.palette.SHADOW))
            + box(10, 10, W - 20, H - 24, 52, linear(kit.lighter(CARD, .45), CARD, kit.darker(CARD, .08)), **ink(edge, 5))
            + box(22, 22, W - 44, H - 48, 42, 'none', opacity=.6, **ink('#ffffff', 3)))
    rng = kit.chance.rng
    confetti = ''.join(at(rng.uniform(30, W - 30), rng.uniform(560, H - 40),
                          path(kit.rounded_star(9, 4), rng.choice(['#ffffff', '#fff3a0', '#ff9ab8', '#7fd0ff'])),
                          rng.uniform(0, 60)) for _ in range(14))
    mat = kit.shadow(box(32, 42, W - 64, W - 64, 26, kit.palette.SHADOW)) + box(32, 42, W - 64, W - 64, 26, '#fffdf8',
                                                                                  **ink(kit.darker(CARD, .15), 3))
    band = box(60, 574, W - 120, 96, 48, linear('#fff7e6', '#ffe9c4'), **ink(kit.darker(CARD, .15), 3))
    return card + clipped(box(10, 10, W - 20, H - 24, 52, '#ffffff'), confetti) + mat + band + kit.highlight(150, 28, 90, 7, 0, .7)


def frame():
    """The mat's inner rim around the photo, with two strips of tape across its top corners."""
    c, r = FRAME / 2, PHOTO / 2
    rim = box(c - r, c - r, PHOTO, PHOTO, 18, 'none', **ink('#e9dcc6', 6))
    tape = box(-50, -16, 100, 32, 4, '#fff3a0', opacity=.85, **ink('#e8c65a', 2))
    return rim + at(c - r + 20, c - r + 10, tape, -35) + at(c + r - 20, c - r + 10, tape, 35) + at(c + r - 28, c + r - 26, kit.solid(kit.heart(46), '#ff6f9a', 3.5))


def pictures():
    return [Picture(ALBUM + 'panel.png', W, H, panel), Picture(ALBUM + 'frame.png', FRAME, FRAME, frame)]
