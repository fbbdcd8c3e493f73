"""Nugget step 2, from above: the cutting board, the raw breast whole, in four strips and in sixteen pieces, the
two knives, the blinking cut lines and the bowl the pieces are tipped into.

Every part is cut from one outline of the breast (the nugget piece's raw one) along the cut lines, so the parts fit
together and every cut runs exactly where its line blinks. The four strips of the first pass show the one breast's
drawing, so that together they are a whole breast; a part once cut off by the second pass is a raw piece of its own,
with the soft corners, flesh, shading and edge of every chicken piece. Board space: points of the board picture, y up, the
breast centred on BREAST. The cuts of the first pass run along y = BREAST.y + 52.5, BREAST.y, BREAST.y - 52.5
(strip 1 on top); those of the second pass along x = BREAST.x + 75, BREAST.x, BREAST.x - 75 (column 1 on the right).
After the first pass strip k stands RISE[k] higher; the cross-cut pieces are drawn where those strips stand.
Piece 4 (j - 1) + k is strip k of column j. The scene file places each part on the centre of its box (box())."""
import math
import re

import kit
from kit import Picture, at, blurred, box, clipped, disc, ink, linear, oval, path, polygon, radial

from piece import dressed, outline, piece

DIR = 'stagedeck/PNG/Chicken_Nuggets/4/'
SHADOW = kit.palette.SHADOW

BOARD_W, BOARD_H = 560, 360
BREAST = (255, 190)
BREAST_W, BREAST_H = 320, 232
SHAPE, VARIANT = 'strip', 7
# Cut positions relative to the breast's centre, and the outer edges of the parts (with room for the rim's bumps).
ROWS = (115, 52.5, 0, -52.5, -115)
COLS = (170, 75, 0, -75, -170)
RISE = (None, 45, 30, 15, 0)
# Room in each part's picture for its shadow.
MARGIN = 24
# A cut-off piece's sides stand back from its cut lines by half an edge, so that neighbours' edges meet on the line;
# the strips of the first pass reach a hair over theirs, so that together they show no seam. The corners of strips
# and pieces are rounded this much.
GAP, STRIP_GAP = 2, -.75
STRIP_RADIUS, PIECE_RADIUS = 5, 16
RIM_SAMPLES, CORNER_SAMPLES = 12, 8
SHARP = math.radians(25)

KNIFE_W, KNIFE_H = 120, 520


def breast():
    """The whole raw breast, centred on the origin (SVG y down)."""
    return piece('raw', SHAPE, BREAST_W, BREAST_H, VARIANT)


def part_box(k_rows, j_cols, rise=0):
    """Board-space box (x0, y0, x1, y1) of strips k_rows and columns j_cols, raised by rise."""
    bx, by = BREAST
    y1 = by + ROWS[k_rows[0] - 1] + rise
    y0 = by + ROWS[k_rows[-1]]
    x1 = bx + COLS[j_cols[0] - 1]
    x0 = bx + COLS[j_cols[-1]]
    return x0, y0, x1, y1


def box_centre(b):
    x0, y0, x1, y1 = b
    return (x0 + x1) / 2, (y0 + y1) / 2


def _rim():
    """The breast's rim as a polygon in breast space, sampled along the curves of its outline."""
    nums = [float(v) for v in re.findall(r'-?\d+(?:\.\d+)?', outline(SHAPE, BREAST_W, BREAST_H, VARIANT))]
    p0, pts = (nums[0], nums[1]), []
    for i in range(2, len(nums) - 3, 4):
        c, p1 = (nums[i], nums[i + 1]), (nums[i + 2], nums[i + 3])
        for s in range(RIM_SAMPLES):
            t = s / RIM_SAMPLES
            pts.append(tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * e for a, b, e in zip(p0, c, p1)))
        p0 = p1
    return pts


def _clip(pts, inside, cross):
    """One edge of Sutherland-Hodgman: the part of the polygon pts on the inside of a straight line."""
    out = []
    for i, q in enumerate(pts):
        p = pts[i - 1]
        if inside(q):
            if not inside(p):
                out.append(cross(p, q))
            out.append(q)
        elif inside(p):
            out.append(cross(p, q))
    return out


def _in_box(pts, x0, y0, x1, y1):
    """The polygon pts cut to the box x0..x1, y0..y1."""
    def at_x(x):
        return lambda p, q: (x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0]))
    def at_y(y):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]), y)
    pts = _clip(pts, lambda p: p[0] >= x0, at_x(x0))
    pts = _clip(pts, lambda p: p[0] <= x1, at_x(x1))
    pts = _clip(pts, lambda p: p[1] >= y0, at_y(y0))
    pts = _clip(pts, lambda p: p[1] <= y1, at_y(y1))
    return [p for i, p in enumerate(pts) if math.dist(p, pts[i - 1]) > .5]


def _rounded(pts, radius):
    """The polygon pts with each sharp corner (where a cut meets the rim or another cut) rounded off, as a knife
    leaves soft meat: a quadratic curve from radius before the corner to radius after it, the sides kept in place."""
    n = len(pts)
    arc = [0.0]
    for i in range(1, n + 1):
        arc.append(arc[-1] + math.dist(pts[i - 1], pts[i % n]))
    total = arc[-1]

    def turn(i):
        (ax, ay), (bx, by), (cx, cy) = pts[i - 1], pts[i], pts[(i + 1) % n]
        a = math.atan2(cy - by, cx - bx) - math.atan2(by - ay, bx - ax)
        return abs((a + math.pi) % (2 * math.pi) - math.pi)

    def point_at(s):
        s %= total
        i = max(k for k in range(n) if arc[k] <= s)
        p, q = pts[i], pts[(i + 1) % n]
        t = (s - arc[i]) / max(arc[i + 1] - arc[i], 1e-9)
        return p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t

    sharp = [i for i in range(n) if turn(i) > SHARP]
    reach = {}
    for m, i in enumerate(sharp):
        gaps = [(arc[sharp[(m + 1) % len(sharp)]] - arc[i]) % total, (arc[i] - arc[sharp[m - 1]]) % total]
        reach[i] = min([radius] + [.45 * g for g in gaps if g > 0])

    def cut_off(k):
        return any(min((arc[k] - arc[i]) % total, (arc[i] - arc[k]) % total) < r for i, r in reach.items() if i != k)

    out = []
    for k in range(n):
        if k in reach:
            a, b, c = point_at(arc[k] - reach[k]), pts[k], point_at(arc[k] + reach[k])
            out += [tuple((1 - t) ** 2 * u + 2 * t * (1 - t) * v + t * t * w for u, v, w in zip(a, b, c))
                    for t in (s / CORNER_SAMPLES for s in range(CORNER_SAMPLES + 1))]
        elif not cut_off(k):
            out.append(pts[k])
    return out


def shape(k, j_first, j_last, radius, gap):
    """Strip k over columns j_first to j_last in breast space: the rim inside the part's cut lines, drawn back by gap
    from each, its corners rounded."""
    top, bottom = ROWS[k - 1], ROWS[k]
    right, left = COLS[j_first - 1], COLS[j_last]
    return _rounded(_in_box(_rim(), left + gap, -top + gap, right - gap, -bottom - gap), radius)


def region(k, j_first, j_last):
    """Strip k of the first pass: the whole breast's drawing inside the strip's shape, so that the four strips,
    still together, show one breast, and each keeps its soft corners once it is cut off."""
    return clipped(path(polygon(shape(k, j_first, j_last, STRIP_RADIUS, STRIP_GAP)), '#ffffff'), breast())


def cut_piece(k, j_first, j_last):
    """Strip k over columns j_first to j_last once cut off: its own raw piece, shaded and edged as every chicken
    piece is, in breast space."""
    pts = shape(k, j_first, j_last, PIECE_RADIUS, GAP)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    d = polygon([(x - cx, y - cy) for x, y in pts])
    return at(cx, cy, dressed('raw', d, max(xs) - min(xs), max(ys) - min(ys), ('cut', k, j_first, j_last)))


def parts(k_first, j_first):
    """Strips k_first to 4 over columns j_first to 4, each standing as high as after the first pass."""
    return ''.join(at(0, -RISE[k], cut_piece(k, j_first, 4)) for k in range(k_first, 5))


def canvas_for(b):
    x0, y0, x1, y1 = b
    return round(x1 - x0 + 2 * MARGIN), round(y1 - y0 + 2 * MARGIN)


def placed(b, body):
    """Body drawn in breast space, put into the canvas of board box b."""
    x0, y0, x1, y1 = b
    bx, by = BREAST
    return at(bx - x0 + MARGIN, y1 - by + MARGIN, body)


def part_picture(name, b, body):
    w, h = canvas_for(b)
    return Picture(f'{DIR}{name}.png', w, h, lambda: placed(b, body()))


def board():
    return at(260, 174, kit.props.cutting_board(440, 300, '#f2c07e'))


def knife(cutting):
    """An upright knife, its tip on the canvas centre: the point that runs along the cut line."""
    def draw():
        cx, tip = KNIFE_W / 2, KNIFE_H / 2
        steel = linear('#ffffff', '#dfe7f1', '#aab6c8', x2=1, y2=0)
        blade = (f'M{cx - 34} {tip - 170}H{cx + 30}V{tip - 50}Q{cx + 28} {tip - 10} {cx} {tip}'
                 f'Q{cx - 26} {tip - 36} {cx - 34} {tip - 84}Z')
        out = kit.shadow(path(blade, SHADOW)) + path(blade, steel, **ink('#6f7f96', 4))
        out += path(f'M{cx + 20} {tip - 160}V{tip - 52}Q{cx + 18} {tip - 22} {cx + 4} {tip - 10}', opacity=.8,
                    **ink('#ffffff', 4))
        handle = box(cx - 25, tip - 252, 50, 88, 22, kit.lit_linear('#ff7a4d'), **ink('#b8431f', 4))
        out += kit.shadow(handle) + handle + box(cx - 36, tip - 178, 72, 16, 7, linear('#e9eef5', '#aab6c8'),
                                                 **ink('#6f7f96', 3))
        out += disc(cx, tip - 228, 5, '#ffe2b0', **ink('#b8431f', 2)) + disc(cx, tip - 196, 5, '#ffe2b0', **ink('#b8431f', 2))
        out += kit.highlight(cx - 8, tip - 226, 7, 16, turn=0, opacity=.6)
        if cutting:
            # Little lines of motion either side of the tip while it saws.
            for side in (-1, 1):
                out += path(f'M{cx + side * 34} {tip - 34}l{side * 14} -6M{cx + side * 36} {tip - 16}l{side * 16} 0',
                            opacity=.75, **ink('#ffffff', 4))
        return out
    return draw


def line(length, vertical):
    """A dashed cut line with a soft glow, so it reads on the meat."""
    def draw():
        d = f'M12 12H{length - 12}' if not vertical else f'M12 12V{length - 12}'
        glow = path(d, opacity=.55, **ink('#ffffff', 12))
        dash = path(d, stroke='#e8473d', stroke_width=5, stroke_dasharray='14 12')
        return glow + dash
    return draw


def bowl():
    """A deep glazed bowl, teal outside with a ring of white dots and cream inside, so the pink pieces stand out on the
    pink cloth; its inside is lit on the far side, its wall shades the near one."""
    r, colour, inside = 170, kit.palette.TEAL, '#fff4e2'
    edge = kit.darker(colour, .4)
    inner = r * .82
    out = kit.shadow(disc(0, 0, r, SHADOW)) + disc(0, 0, r, kit.lit(colour, r=.95), **ink(edge, 5))
    out += ''.join(at(0, 0, disc(r * .91, 0, 5.5, '#ffffff', opacity=.9), a) for a in range(0, 360, 15))
    out += disc(0, 0, inner + 9, kit.lighter(colour, .7), **ink(edge, 3))
    out += disc(0, 0, inner, radial(kit.darker(inside, .1), inside, kit.lighter(inside, .6), cx=.62, cy=.66, r=.75),
                **ink(kit.darker(colour, .2), 2.5))
    # The sloping inner wall down to a flat floor; the wall's shade falls on the near, top-left side.
    out += disc(8, 10, r * .6, kit.lighter(inside, .5), opacity=.8)
    out += disc(8, 10, r * .6, 'none', opacity=.25, **ink(kit.darker(inside, .3), 3))
    out += clipped(disc(0, 0, inner, '#fff'), disc(14, 16, inner, 'none', opacity=.28, **ink(kit.darker(inside, .5), 34)))
    return at(200, 200, out + kit.gloss_arc(r * .955, 7, .8) + kit.highlight(r * .5, r * .5, 20, 7, turn=-45, opacity=.45))


def bowl_shadow():
    return blurred(oval(205, 215, 178, 170, SHADOW), 10, .25)


def pictures():
    out = [Picture(f'{DIR}board.png', BOARD_W, BOARD_H, board),
           Picture(f'{DIR}knife.png', KNIFE_W, KNIFE_H, knife(False)),
           Picture(f'{DIR}knife_inner.png', KNIFE_W, KNIFE_H, knife(True)),
           Picture(f'{DIR}line_h.png', 364, 24, line(364, False)),
           Picture(f'{DIR}line_v.png', 24, 314, line(314, True)),
           Picture(f'{DIR}bowl.png', 400, 400, bowl),
           Picture(f'{DIR}bowl_shadow.png', 420, 420, bowl_shadow)]
    for k in range(1, 5):
        out.append(part_picture(f'food{k}', part_box((k,), (1, 4)), lambda k=k: region(k, 1, 4)))
    # The breast's pictures share one box: the screen swaps them on one node as the columns come off.
    b = part_box((1, 4), (1, 4), RISE[1])
    for c in range(0, 4):
        out.append(part_picture(f'cut_chickenbreast{c}', b, lambda c=c: parts(1, c + 1)))
    for j in range(1, 5):
        for k in range(1, 5):
            out.append(part_picture(f'cut_{4 * (j - 1) + k}', part_box((k,), (j,)), lambda k=k, j=j: cut_piece(k, j, j)))
    return out
