"""Nugget step 2, from above: the cutting board, the raw breast whole, in four strips and in sixteen pieces, the
two knives, the blinking cut lines and the bowl the pieces are tipped into.

All the meat is one drawing of the breast (the nugget piece's raw look) clipped to its parts, so the parts fit
together and every cut runs exactly where its line blinks. Board space: points of the board picture, y up, the
breast centred on BREAST. The cuts of the first pass run along y = BREAST.y + 52.5, BREAST.y, BREAST.y - 52.5
(strip 1 on top); those of the second pass along x = BREAST.x + 75, BREAST.x, BREAST.x - 75 (column 1 on the right).
After the first pass strip k stands RISE[k] higher; the cross-cut pieces are drawn where those strips stand.
Piece 4 (j - 1) + k is strip k of column j. The scene file places each part on the centre of its box (box())."""
import kit
from kit import Picture, at, blurred, box, clipped, disc, ink, linear, oval, path, radial

from piece import RAW, outline, piece

DIR = 'stagedeck/PNG/Chicken_Nuggets/4/'
SHADOW = kit.palette.SHADOW

BOARD_W, BOARD_H = 560, 360
BREAST = (255, 190)
BREAST_W, BREAST_H = 320, 232
SHAPE, VARIANT = 'strip', 7
CUT_FACE = '#e8918c'
# Cut positions relative to the breast's centre, and the outer edges of the parts (with room for the rim's bumps).
ROWS = (115, 52.5, 0, -52.5, -115)
COLS = (170, 75, 0, -75, -170)
RISE = (None, 45, 30, 15, 0)
MARGIN = 16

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


def region(k, j_first, j_last):
    """Strip k over columns j_first to j_last: the breast clipped to that part, its cut faces outlined, in breast
    space (SVG y down)."""
    top, bottom = ROWS[k - 1], ROWS[k]
    right, left = COLS[j_first - 1], COLS[j_last]
    rect = box(left, -top, right - left, top - bottom, 0, '#ffffff')
    # The cut faces: the part's straight sides, inside the breast only.
    sides = box(left, -top, right - left, top - bottom, 0, 'none', **ink(CUT_FACE, 5))
    return clipped(rect, breast()) + clipped(path(outline(SHAPE, BREAST_W, BREAST_H, VARIANT), '#ffffff'),
                                             clipped(rect, sides))


def parts(k_first, j_first):
    """Strips k_first to 4 over columns j_first to 4, each strip standing as high as after the first pass."""
    return ''.join(at(0, -RISE[k], region(k, j_first, 4)) for k in range(k_first, 5))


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


JUICE_W, JUICE_H = 360, 260


def juice():
    """What the breast leaves on the board: a damp pink patch seen between the parts once they stand apart."""
    return at(JUICE_W / 2, JUICE_H / 2, blurred(oval(0, 0, 168, 118, RAW), 5, .35)
              + oval(0, 0, 160, 110, 'none', opacity=.25, **ink('#e98f8a', 3)))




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
    return at(200, 200, kit.props.bowl(170, '#ffb3c9'))


def bowl_shadow():
    return blurred(oval(205, 215, 178, 170, SHADOW), 10, .25)


def pictures():
    out = [Picture(f'{DIR}board.png', BOARD_W, BOARD_H, board),
           Picture(f'{DIR}juice.png', JUICE_W, JUICE_H, juice),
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
            out.append(part_picture(f'cut_{4 * (j - 1) + k}', part_box((k,), (j,)), lambda k=k, j=j: region(k, j, j)))
    return out
