"""The chicken piece as every nugget screen shows it, seen from above and centred on the origin, in each of its states:

    raw       pink breast meat with pale fibres and a wet shine
    floured1  the first dusting: white flour in patches, pink still showing through
    floured2  fully floured: a dry, pale coat with specks of the bag's pepper
    battered  dipped in egg batter: a glossy, pale yellow coat with drips
    crumbed   rolled in breadcrumbs, not yet fried: sandy crumbs all over
    fried1    just in the oil: light gold
    fried2    golden
    fried3    done: deep golden brown, darker at its crust

piece(state, shape, w, h, variant) draws one piece filling a w x h box; shape is 'strip' (long, from the first cut)
or 'chunk' (from the cross cut). The outline of a piece depends only on its shape, size and variant, never on its
state, so the same piece keeps its form from the board to the fryer; the texture is seeded the same way, so a piece
baked twice comes out the same. outline(shape, w, h, variant) is that form alone, for clips and shadows;
dressed(state, d, w, h, key) gives any other outline the same look.

This module also bakes the nine pieces that are coated in the zip bag (step 3): raw, after the first shaking, done,
and the same pieces smaller for the bowl they jump from."""
import math
import random
import zlib

import kit
from kit import Picture, at, clipped, oval, path, radial

STATES = ('raw', 'floured1', 'floured2', 'battered', 'crumbed', 'fried1', 'fried2', 'fried3')
SHAPES = ('strip', 'chunk')
SHADOW = kit.palette.SHADOW

RAW = '#f59c98'
RAW_FAT = '#fde1da'
FLOUR = '#fbf4ea'
BATTER = '#f7dc92'
CRUMB = '#f2d38c'
# Body colour and crust colour of the three shades of frying.
FRIED = {'fried1': ('#f8d275', '#d99a3a'), 'fried2': ('#f0ac45', '#c0711d'), 'fried3': ('#d98a2e', '#9c5216')}

BAG = 'stagedeck/PNG/Chicken_Nuggets/9-10/'
BAG_PIECES = 9
BAG_PIECE_W, BAG_PIECE_H = 120, 96
# The bowl's pieces grow by 1.4 on their jump into the bag, whose scale is 0.72 against the bowl's 0.7.
BOWL_PIECE_SCALE = .735


def _rng(*key):
    return random.Random(zlib.crc32(repr(key).encode()))


def _points(shape, w, h, variant):
    """The lumpy rim of a piece: a rounded box for a strip, a plump oval for a chunk, each bump its own."""
    # Keyed by shape and variant alone, so a piece drawn smaller keeps its form.
    rng = _rng('rim', shape, variant)
    n, square, wobble = (14, 3.2, .06) if shape == 'strip' else (10, 2.3, .11)
    rx, ry = w / 2 * .94, h / 2 * .92
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-.12, .12)
        c, s = math.cos(a), math.sin(a)
        # A superellipse: squarer corners for the strip's cut ends.
        k = 1 + rng.uniform(-wobble, wobble)
        x = rx * k * math.copysign(abs(c) ** (2 / square), c)
        y = ry * k * math.copysign(abs(s) ** (2 / square), s)
        pts.append((x, y))
    return pts


def outline(shape='chunk', w=100, h=80, variant=0):
    """The piece's closed outline path, centred on the origin."""
    p = _points(shape, w, h, variant)
    n = len(p)
    def mid(i): return f'{(p[i][0] + p[(i + 1) % n][0]) / 2:.1f} {(p[i][1] + p[(i + 1) % n][1]) / 2:.1f}'
    return f'M{mid(n - 1)}' + ''.join(f'Q{p[i][0]:.1f} {p[i][1]:.1f} {mid(i)}' for i in range(n)) + 'Z'


def _spots(rng, rx, ry, count):
    for _ in range(count):
        a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.random())
        yield rx * r * math.cos(a), ry * r * math.sin(a)


def _fibres(rng, w, h):
    """Pale streaks along the grain of raw meat."""
    out = ''
    for i in range(5):
        y = (i - 2) * h * .17 + rng.uniform(-h * .04, h * .04)
        x0, x1 = -w * rng.uniform(.25, .4), w * rng.uniform(.2, .38)
        out += path(f'M{x0:.1f} {y:.1f}Q{(x0 + x1) / 2:.1f} {y - h * .08:.1f} {x1:.1f} {y + rng.uniform(-3, 3):.1f}',
                    stroke=RAW_FAT, stroke_width=max(2, h * .045), opacity=.55)
    return out


def _dust(rng, w, h, count, size, opacity):
    """Soft white flour patches with fine powder around them."""
    patches = ''.join(oval(x, y, rng.uniform(*size) * w, rng.uniform(*size) * h, FLOUR,
                           transform=f'rotate({rng.randint(0, 179)} {x:.1f} {y:.1f})')
                      for x, y in _spots(rng, w * .5, h * .5, count))
    powder = ''.join(oval(x, y, 1.2, 1, '#ffffff', opacity=.8) for x, y in _spots(rng, w * .5, h * .5, count * 4))
    return kit.blurred(patches, max(1.5, min(w, h) * .035), opacity) + powder


def _specks(rng, w, h, count, colours, size):
    """Tiny flecks: pepper in the flour, grains in the crumbs."""
    return ''.join(oval(x, y, rng.uniform(*size), rng.uniform(size[0] * .6, size[1] * .8), rng.choice(colours),
                        transform=f'rotate({rng.randint(0, 179)} {x:.1f} {y:.1f})')
                   for x, y in _spots(rng, w * .48, h * .48, count))


def _crumbs(rng, w, h, colours, size, shade=None):
    """Breadcrumbs, more on a bigger piece; with a shade, each crumb casts a little one to the lower right, so the
    coat looks coarse."""
    out = ''
    for x, y in _spots(rng, w * .5, h * .5, int(w * h / 30)):
        rx, ry = rng.uniform(*size), rng.uniform(size[0] * .7, size[1] * .75)
        turn = rng.uniform(0, 180)
        if shade:
            out += at(x + rx * .35, y + ry * .5, oval(0, 0, rx, ry, shade, opacity=.45), turn)
        out += at(x, y, oval(0, 0, rx, ry, rng.choice(colours), opacity=.9), turn)
    return out


def _drips(rng, w, h):
    """Glossy runs of batter, lit from the top left."""
    out = ''
    for _ in range(4):
        x, y = rng.uniform(-w * .3, w * .25), rng.uniform(-h * .3, h * .2)
        out += path(f'M{x:.1f} {y:.1f}q{w * .08:.1f} {-h * .06:.1f} {w * .18:.1f} {h * .02:.1f}', stroke='#ffffff',
                    stroke_width=max(2, h * .05), opacity=.55)
    return out


def _crust(d, colour, w):
    """A darker band inside the lower right rim, where the oil browned the piece most."""
    return at(-w * .05, -w * .07, path(d, stroke=colour, stroke_width=w * .16, opacity=.35), scale=1.1)


def _look(state, rng, d, w, h):
    """Fill, texture and outline colour of a state."""
    if state == 'raw':
        return radial('#ffd0c8', RAW, '#e47f7c', cx=.35, cy=.3, r=.85), _fibres(rng, w, h), '#c65c60', .8
    if state == 'floured1':
        texture = _fibres(rng, w, h) + _dust(rng, w, h, int(w * h / 260), (.07, .16), .7)
        return radial('#ffd8d0', '#f7b2aa', '#e8938c', cx=.35, cy=.3, r=.85), texture, '#c9837d', .5
    if state == 'floured2':
        texture = (_dust(rng, w, h, int(w * h / 90), (.1, .22), .7)
                   + _specks(rng, w, h, int(w * h / 220), ('#6b5444', '#8a6a52', '#a08a7a'), (.7, 1.5)))
        return radial('#ffffff', FLOUR, '#ead8c6', cx=.35, cy=.3, r=.85), texture, '#c7a88a', .3
    if state == 'battered':
        return (radial('#fff4c8', BATTER, '#e3b964', cx=.35, cy=.3, r=.85), _drips(rng, w, h), '#c08f3a', .9)
    if state == 'crumbed':
        texture = _crumbs(rng, w, h, ('#fffbe8', '#fff2c4', '#f7dc9c', '#e6bd6e', '#d9aa58', '#c98f3e'), (1.4, 3.8),
                          '#a8742e')
        return radial('#fbe6b0', CRUMB, '#deb46a', cx=.35, cy=.3, r=.85), texture, '#b88a44', .35
    body, crust = FRIED[state]
    texture = (_crumbs(rng, w, h, (kit.lighter(body, .5), kit.lighter(body, .2), body, crust), (1.5, 3.8))
               + _crust(d, crust, w))
    return radial(kit.lighter(body, .45), body, kit.darker(body, .12), cx=.35, cy=.3, r=.85), texture, kit.darker(crust, .2), .45


def piece(state='raw', shape='chunk', w=100, h=80, variant=0):
    """One piece in a state, with its soft shadow, filling a w x h box centred on the origin."""
    if state not in STATES or shape not in SHAPES:
        raise ValueError(f'no chicken piece {state!r} {shape!r}')
    d = outline(shape, w, h, variant)
    return dressed(state, d, w, h, ('look', state, shape, round(w), round(h), variant))


def dressed(state, d, w, h, key):
    """Any outline d, centred on the origin and about w x h, in a state's flesh, shading and edge, with its soft
    shadow; key seeds its texture. Pieces of other forms (those cut on the board) look like the rest this way."""
    if state not in STATES:
        raise ValueError(f'no chicken piece {state!r}')
    fill, texture, edge, shine = _look(state, _rng(*key), d, w, h)
    gloss = kit.highlight(-w * .2, -h * .24, w * .2, h * .09, opacity=shine)
    width = 3.5 if min(w, h) < 70 else 4
    return (kit.shadow(path(d, SHADOW)) + path(d, fill) + clipped(path(d, '#ffffff'), texture + gloss)
            + path(d, stroke=edge, stroke_width=width))


def bag_piece(i, state, scale=1):
    """Piece i of the bag, lying at its own slant; drawn at `scale` of the bag's size for the bowl it jumps from."""
    def draw():
        turn = (i * 47) % 40 - 20
        w, h = (BAG_PIECE_W - 18) * scale, (BAG_PIECE_H - 22) * scale
        return at(BAG_PIECE_W * scale / 2, BAG_PIECE_H * scale / 2, piece(state, 'chunk', w, h, i), turn)
    return draw


def pictures():
    out = []
    for i in range(BAG_PIECES):
        for suffix, state in (('', 'raw'), ('_1', 'floured1'), ('_ok', 'floured2')):
            out.append(Picture(f'{BAG}chicken{i}{suffix}.png', BAG_PIECE_W, BAG_PIECE_H, bag_piece(i, state)))
        out.append(Picture(f'{BAG}bowl_chicken{i}.png', round(BAG_PIECE_W * BOWL_PIECE_SCALE),
                           round(BAG_PIECE_H * BOWL_PIECE_SCALE), bag_piece(i, 'raw', BOWL_PIECE_SCALE)))
    return out
