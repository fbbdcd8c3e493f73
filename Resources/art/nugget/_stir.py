"""What the stirring and frying pictures share: the bowl's and the tray's walls and the spoon's head as the physics
outlines have them, and the six nugget pieces as they go from the floured bag to the plate.

Scene points have y up and are relative to a node's anchor point; a picture's points have y down from its top
left, so a scene point (x, y) of a picture w x h anchored at (ax, ay) is at (ax * w + x, (1 - ay) * h - y)."""
import math

import kit
from kit import at

from piece import piece

PIECES = 6
PIECE_W, PIECE_H = 120, 100
# The bag's size for a piece, drawn a fifth bigger here: the pieces fill the physics circle of radius 40.
PIECE_SCALE = 1.2

BOWL_WALL = [(9.2, 162.5), (68.3, 150.1), (97.5, 129.5), (126.9, 94.9), (145.9, 65.4), (154.5, 31.7), (154.0, -4.5),
             (150.5, -50.3), (134.1, -90.3), (110.7, -115.5), (73.0, -134.9), (45.1, -152.7), (-4.5, -159.7),
             (-56.7, -151.3), (-96.9, -137.2), (-122.4, -110.6), (-143.6, -81.5), (-156.2, -54.4), (-160.0, -15.0),
             (-149.1, 33.8), (-133.5, 68.8), (-115.6, 96.6), (-70.1, 134.5), (-45.7, 154.4), (7.0, 163.8)]
SPOON_HEAD = [(-24.3, -24.8), (-58.5, -51.1), (-84.7, -67.4), (-92.6, -100.9), (-103.6, -121.9), (-101.1, -146.4),
              (-80.0, -165.2), (-51.6, -156.5), (-33.3, -143.5), (-20.1, -107.7), (-9.6, -79.6), (-7.1, -46.7),
              (-7.1, -37.2)]
TRAY_WALL = [(-200.2, 135.0), (-151.7, 143.7), (-89.4, 142.4), (-21.2, 139.8), (40.3, 141.2), (120.3, 136.8),
             (180.8, 138.0), (213.6, 124.2), (218.2, 49.9), (217.7, 10.9), (221.3, -40.2), (220.6, -80.0),
             (218.8, -133.9), (189.3, -153.0), (78.0, -157.7), (-139.4, -157.2), (-203.3, -151.5), (-224.2, -123.1),
             (-220.6, 110.0), (-202.3, 134.9)]

BOWL_SIZE = 400
TRAY_W, TRAY_H = 512, 400


def to_picture(points, w, h, ax=.5, ay=.5):
    """Scene points relative to the anchor as picture points."""
    return [(ax * w + x, (1 - ay) * h - y) for x, y in points]


def grown(points, by):
    """The outline pushed out (or, with by < 0, in) by about `by` points from its middle."""
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    out = []
    for x, y in points:
        d = math.hypot(x - cx, y - cy) or 1
        out.append((cx + (x - cx) * (d + by) / d, cy + (y - cy) * (d + by) / d))
    return out


def bowl_wall(by=0):
    """The bowl's wall, in its 400 x 400 picture, as a smooth closed path."""
    return kit.smooth(to_picture(grown(BOWL_WALL, by), BOWL_SIZE, BOWL_SIZE), .5)


def tray_wall(by=0):
    return kit.smooth(to_picture(grown(TRAY_WALL, by), TRAY_W, TRAY_H), .3)


def variant(i):
    """The bag's piece a piece is. The first piece's crumb coat is the fourth's picture, so the two are twins."""
    return 3 if i == 0 else i


def nugget(i, state):
    """Piece i in a state, in a 120 x 100 picture: the bag's piece i, turned as the bag turns it."""
    v = variant(i)
    turn = (v * 47) % 40 - 20

    def draw():
        return at(PIECE_W / 2, PIECE_H / 2 - 4, piece(state, 'chunk', 82, 58, v), turn, PIECE_SCALE)
    return draw
