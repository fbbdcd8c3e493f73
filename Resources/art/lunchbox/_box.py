"""The lunch box's five layers, drawn for any design in one 600 x 720 frame (SVG y down), as box.stg places them.

The tray fills x 4..596, y 188..712; its floor (x 28..572, y 212..684) is split by raised dividers: one across at
y 448, one down at x 300 in each row. The back row holds the milk (left) and the corn plate (right), the front row
the potato bake (left) and the nuggets with their dip (right). The open lid leans back above the tray (y 80..200);
the closed lid covers it. The front layer is the tray's wall below y 560, drawn exactly as the body draws it, so it
hides the foot of every food in the front row as the wall would."""
import kit
from kit import at, box, clipped, ink, linear, oval, path

W, H = 600, 720
TRAY = (4, 188, 596, 712)
WALL = 24
FLOOR = (TRAY[0] + WALL, TRAY[1] + WALL, TRAY[2] - WALL, TRAY[3] - WALL - 4)
ACROSS_Y, DOWN_X, DIVIDER = 448, 300, 20
FRONT_FROM = 560
LID = (12, 80, 588, 200)
OPEN_TOP_SQUASH = .6
SHADOW = kit.palette.SHADOW


def rounded(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    return (f'M{x0 + r} {y0}H{x1 - r}Q{x1} {y0} {x1} {y0 + r}V{y1 - r}Q{x1} {y1} {x1 - r} {y1}H{x0 + r}'
            f'Q{x0} {y1} {x0} {y1 - r}V{y0 + r}Q{x0} {y0} {x0 + r} {y0}Z')


def outer(d):
    """The tray keeps a plain outline whatever the design, so its wall stands the same width around the floor."""
    return rounded(*TRAY, d.radius)


def ring(d):
    """The tray's wall seen from above: its top face, its pattern and the front face that shows its height."""
    edge = kit.darker(d.body)
    shape = outer(d) + rounded(*FLOOR, max(12, d.radius - WALL))
    face = path(outer(d), linear(kit.lighter(d.body, .45), d.body, kit.darker(d.body, .1), x2=.3))
    front = clipped(path(outer(d), '#ffffff'), box(0, TRAY[3] - 18, W, 30, 0, d.front_face or kit.darker(d.body, .14)))
    body = face + clipped(path(outer(d), '#ffffff'), d.wall_pattern(d)) + front
    return (clipped(path(shape, '#ffffff', clip_rule='evenodd'), body)
            + path(outer(d), **ink(edge, 5)) + path(rounded(*FLOOR, max(12, d.radius - WALL)), **ink(edge, 3.5))
            + path(rounded(TRAY[0] + 9, TRAY[1] + 8, TRAY[2] - 9, TRAY[3] - 24, d.radius - 8), opacity=.5,
                   **ink('#ffffff', 3)))


def floor(d):
    """The floor: the design's lining, shaded along the top and left where the walls stand in the light."""
    d_floor = rounded(*FLOOR, max(12, d.radius - WALL))
    x0, y0, x1, y1 = FLOOR
    depth = box(x0 - 16, y0 - 16, x1 - x0 + 12, y1 - y0 + 10, d.radius, 'none', **ink(SHADOW, 26))
    lining = path(d_floor, d.floor) + d.floor_pattern(d)
    return clipped(path(d_floor, '#ffffff'), lining + kit.blurred(depth, 7, .26))


def body(d):
    """box%d_0: the open tray, empty."""
    return kit.shadow(path(outer(d), SHADOW)) + floor(d) + ring(d)


def front(d):
    """box%d_1: the wall nearest the child, over the food, with the design's clasp."""
    return clipped(box(0, FRONT_FROM, W, H - FRONT_FROM, 0, '#ffffff'), ring(d)) + d.clasp(d)


def divider_bar(x0, y0, x1, y1, colour):
    """A raised divider: lit top, outline, and its shadow on the floor to the lower right."""
    r = min(x1 - x0, y1 - y0) / 2
    bar = box(x0, y0, x1 - x0, y1 - y0, r, colour)
    return (kit.shadow(bar) + box(x0, y0, x1 - x0, y1 - y0, r, kit.lit_linear(colour), **ink(kit.darker(colour), 3.5))
            + box(x0 + 4, y0 + 3, x1 - x0 - 8, min(6, (y1 - y0) / 3), 3, '#ffffff', opacity=.45))


def inside(d):
    """box%d_2: the dividers, over the back row's food and under the front row's."""
    x0, y0, x1, y1 = FLOOR
    t = DIVIDER / 2
    out = divider_bar(DOWN_X - t, y0 - 4, DOWN_X + t, ACROSS_Y, d.divider)
    out += divider_bar(DOWN_X - t, ACROSS_Y, DOWN_X + t, y1 + 4, d.divider)
    out += divider_bar(x0 - 6, ACROSS_Y - t, x1 + 6, ACROSS_Y + t, d.divider)
    return out + d.divider_studs(ACROSS_Y, DOWN_X)


def lid_open(d):
    """box%d_lid: the lid tipped back on its hinges, its lighter inside towards the child."""
    x0, y0, x1, y1 = LID
    edge = kit.darker(d.lid)
    shape = d.edge(x0, y0, x1, y1, min(d.radius, 70))
    inner = d.edge(x0 + 18, y0 + 16, x1 - 18, y1 - 22, max(12, min(d.radius, 70) - 16))
    out = d.lid_top(open_lid=True)
    out += kit.shadow(path(shape, SHADOW)) + path(shape, linear(kit.lighter(d.lid, .2), d.lid), **ink(edge, 5))
    lining = kit.lighter(d.lid, .45)
    out += path(inner, linear(kit.lighter(lining, .5), lining), **ink(kit.darker(d.lid, .2), 3))
    out += clipped(path(inner, '#ffffff'), d.lid_pattern(d))
    # A small sticker of the lid's picture inside it, so the open box still shows whose it is.
    cy = (y0 + y1) / 2 - 2
    out += oval(300, cy, 70, 40, '#ffffff', opacity=.9, **ink(kit.darker(d.lid, .2), 3))
    out += at(300, cy, d.emblem_picture(d), 0, .2, .16)
    hinges = ''.join(box(x, y1 - 16, 60, 26, 11, kit.lit_linear(d.body), **ink(kit.darker(d.body), 3.5))
                     for x in (110, 430))
    return out + hinges + kit.highlight(170, y0 + 14, 90, 6, turn=0, opacity=.7)


def lid_closed(d):
    """box%d_lid0: the closed box, lid on, its picture in the middle."""
    x0, y0, x1, y1 = TRAY
    lid = d.edge(x0 - 2, y0 - 12, x1 + 2, y1 - 20, d.radius + 2)
    base = path(outer(d), linear(d.body, kit.darker(d.body, .15)), **ink(kit.darker(d.body), 5))
    out = d.lid_top(open_lid=False)
    out += kit.shadow(path(outer(d), SHADOW)) + base
    out += path(lid, linear(kit.lighter(d.lid, .45), d.lid, kit.darker(d.lid, .1), x2=.3), **ink(kit.darker(d.lid), 5))
    out += clipped(path(lid, '#ffffff'), d.lid_pattern(d))
    out += path(d.edge(x0 + 12, y0, x1 - 12, y1 - 32, max(10, d.radius - 10)), opacity=.55, **ink('#ffffff', 4))
    out += d.emblem() + d.clasp(d)
    return out + kit.highlight(140, y0 + 18, 80, 9, turn=0, opacity=.7)


LAYERS = {'0': body, '1': front, '2': inside, 'lid': lid_open, 'lid0': lid_closed}

