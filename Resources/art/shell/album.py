"""The photo popup: a sunny card with a white mat, and the frame laid over the photo so its edges sit under the mat.

The photo is as tall as the stage, 2 : 3, so the whole meal shows in it at every window shape. The panel is 460 x 820.
The photo frame (360 x 540) is centred at (230, 326) from the panel's top left; the save and share buttons sit on the
lower band around y 684, the close button on the top right corner."""
import kit
from kit import Picture, at, box, clipped, ink, linear, path

ALBUM = 'stagedeck/PNG/album/'
W, H = 460, 820
CARD = '#ffb83e'
PHOTO_W, PHOTO_H = 360, 540
FRAME_W, FRAME_H = PHOTO_W + 40, PHOTO_H + 40
MAT_TOP = 36


def panel():
    edge = kit.darker(CARD)
    card = (kit.shadow(box(10, 10, W - 20, H - 24, 52, kit.palette.SHADOW))
            + box(10, 10, W - 20, H - 24, 52, linear(kit.lighter(CARD, .45), CARD, kit.darker(CARD, .08)), **ink(edge, 5))
            + box(22, 22, W - 44, H - 48, 42, 'none', opacity=.6, **ink('#ffffff', 3)))
    rng = kit.chance.rng
    confetti = ''.join(at(rng.uniform(30, W - 30), rng.uniform(560, H - 40),
                          path(kit.rounded_star(9, 4), rng.choice(['#ffffff', '#fff3a0', '#ff9ab8', '#7fd0ff'])),
                          rng.uniform(0, 60)) for _ in range(14))
    mat_x = (W - FRAME_W) / 2
    mat = (kit.shadow(box(mat_x, MAT_TOP, FRAME_W, FRAME_H, 26, kit.palette.SHADOW))
           + box(mat_x, MAT_TOP, FRAME_W, FRAME_H, 26, '#fffdf8', **ink(kit.darker(CARD, .15), 3)))
    band = box(50, 636, W - 100, 96, 48, linear('#fff7e6', '#ffe9c4'), **ink(kit.darker(CARD, .15), 3))
    return card + clipped(box(10, 10, W - 20, H - 24, 52, '#ffffff'), confetti) + mat + band + kit.highlight(150, 28, 90, 7, 0, .7)


def frame():
    """The mat's inner rim around the photo, with two strips of tape across its top corners."""
    left, top = (FRAME_W - PHOTO_W) / 2, (FRAME_H - PHOTO_H) / 2
    right, bottom = left + PHOTO_W, top + PHOTO_H
    rim = box(left, top, PHOTO_W, PHOTO_H, 18, 'none', **ink('#e9dcc6', 6))
    tape = box(-50, -16, 100, 32, 4, '#fff3a0', opacity=.85, **ink('#e8c65a', 2))
    return (rim + at(left + 20, top + 10, tape, -35) + at(right - 20, top + 10, tape, 35)
            + at(right - 28, bottom - 26, kit.solid(kit.heart(46), '#ff6f9a', 3.5)))


def pictures():
    return [Picture(ALBUM + 'panel.png', W, H, panel), Picture(ALBUM + 'frame.png', FRAME_W, FRAME_H, frame)]
