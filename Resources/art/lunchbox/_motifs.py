"""What gives each box its character: the picture on its closed lid, what rises above the lid's top edge (ears, a
horn, leaves, spikes), and the clasp on its front wall. Pictures are centred on the origin; tops take the lid's
top edge y."""
import kit
from kit import at, box, clipped, disc, heart, ink, linear, oval, path, radial, rounded_star, star

SHADOW = kit.palette.SHADOW
EYE = '#4a2c20'
CHEEK = '#ff8fa8'


def solid_oval(x, y, rx, ry, colour, width=4, turn=0):
    return at(x, y, kit.shadow(oval(0, 0, rx, ry, SHADOW)) + oval(0, 0, rx, ry, kit.lit(colour), **kit.outline(colour, width)),
              turn)


def eyes(y, apart, r=16, x=0):
    one = disc(0, 0, r, EYE) + disc(-r * .3, -r * .35, r * .34, '#ffffff') + disc(r * .3, r * .25, r * .14, '#ffffff')
    return at(x - apart / 2, y, one) + at(x + apart / 2, y, one)


def cheeks(y, apart, rx=20, ry=12):
    return oval(-apart / 2, y, rx, ry, CHEEK, opacity=.7) + oval(apart / 2, y, rx, ry, CHEEK, opacity=.7)


def smile(y, w=40, colour=EYE, width=5):
    return path(f'M{-w / 2} {y}Q0 {y + w * .55} {w / 2} {y}', **ink(colour, width))


def sparkle(x, y, s, colour='#ffffff'):
    return at(x, y, path(star(s, s * .3, 4), colour, opacity=.9))


# Lid pictures, each about 300 wide, centred on the origin.

def heart_sticker(d):
    sticker = (kit.shadow(oval(0, 0, 150, 112, SHADOW))
               + oval(0, 0, 150, 112, linear('#fffdf8', '#fff0dc'), **ink(kit.darker(d.lid, .2), 4))
               + oval(0, 0, 134, 96, 'none', opacity=.7, stroke=kit.lighter(d.lid, .2), stroke_width=3, stroke_dasharray='10 8'))
    big = at(0, 4, kit.solid(heart(150), '#ff5d8c', 4.5, fill=radial('#ffc2d4', '#ff6f9a', '#e83e72'),
                             extra=kit.highlight(-30, -34, 18, 10, opacity=.9)))
    stars = ''.join(at(x, y, kit.solid(rounded_star(22, 10), '#ffc933', 3)) for x, y in ((-110, -48), (110, 52), (104, -58)))
    return sticker + big + stars


def bear_face(d):
    fur = '#c98a4b'
    out = solid_oval(-105, -95, 48, 48, fur) + solid_oval(105, -95, 48, 48, fur)
    out += oval(-105, -95, 26, 26, '#f3c7a0') + oval(105, -95, 26, 26, '#f3c7a0')
    out += solid_oval(0, 0, 150, 130, fur, 5)
    out += oval(0, 42, 70, 52, radial('#fff1de', '#f6d9b8'), **ink(kit.darker(fur), 3))
    out += oval(0, 22, 24, 16, EYE) + disc(-7, 17, 6, '#ffffff', opacity=.7)
    out += path('M0 38V56M-22 58Q-11 72 0 58Q11 72 22 58', **ink(EYE, 5))
    return out + eyes(-28, 120) + cheeks(28, 200)


def cat_face(d):
    fur = '#b9a7e8'
    ears = (kit.solid('M-150 -40L-128 -172L-44 -110Z', fur, 4.5) + path('M-128 -70L-120 -142L-72 -104Z', CHEEK, opacity=.8)
            + kit.solid('M150 -40L128 -172L44 -110Z', fur, 4.5) + path('M128 -70L120 -142L72 -104Z', CHEEK, opacity=.8))
    out = ears + solid_oval(0, 0, 160, 124, fur, 5)
    whiskers = ''.join(path(f'M{s * 60} {y}L{s * 150} {y + k}', **ink(kit.darker(fur, .4), 4))
                       for s in (-1, 1) for y, k in ((28, -14), (44, 0), (60, 14)))
    nose = path('M-14 26L14 26L0 42Z', CHEEK, **ink(kit.darker(CHEEK), 3))
    mouth = path('M0 42Q-10 58 -24 52M0 42Q10 58 24 52', **ink(EYE, 4.5))
    stripes = ''.join(path(f'M{x} -118Q{x + 8} -96 {x} -76', **ink(kit.darker(fur, .2), 9)) for x in (-34, 0, 34))
    return out + stripes + whiskers + nose + mouth + eyes(-12, 124, 18) + cheeks(40, 210, 18, 10)


def bunny_face(d):
    fur = '#fff6f8'
    out = solid_oval(0, 0, 150, 126, fur, 5)
    out += oval(0, 34, 28, 20, '#ffffff', **ink('#e9b9c6', 3))
    out += path('M-12 24Q0 36 12 24Z', '#ff8fa8', **ink('#e0607f', 3))
    out += path('M0 32V50M-18 58Q-9 66 0 52Q9 66 18 58', **ink(EYE, 4.5))
    out += box(-16, 52, 32, 26, 6, '#ffffff', **ink('#e9b9c6', 3))
    return out + eyes(-22, 120) + cheeks(30, 210, 24, 14)


def frog_face(d):
    """The whole lid is the frog's head, its eyes peeking over the top: here its grin, cheeks and freckles."""
    skin = d.lid
    mouth = 'M-150 -10Q0 130 150 -10Q0 60 -150 -10Z'
    out = kit.solid(mouth, '#e0607f', 4.5, fill=radial('#ff9ab0', '#e0607f', cx=.5, cy=.3))
    out += path('M-40 56Q0 40 40 56Q20 76 0 76Q-20 76 -40 56Z', '#ff8fa8')
    out += path('M-150 -10Q0 60 150 -10', **ink(kit.darker(skin, .45), 6))
    out += cheeks(-20, 360, 34, 20) + disc(-26, -70, 7, kit.darker(skin, .4)) + disc(26, -70, 7, kit.darker(skin, .4))
    freckles = ''.join(disc(x, y, r, kit.darker(skin, .12), opacity=.7) for x, y, r in
                       ((-200, -120, 16), (210, -100, 12), (180, -150, 8), (-170, 90, 10), (200, 120, 14)))
    return out + freckles


def bus_windows(d):
    glass = linear('#e8f7ff', '#9fd8f5')
    out = ''
    for i, x in enumerate((-190, -70, 50)):
        out += box(x, -110, 100, 90, 20, glass, **ink('#2476ab', 4)) + path(f'M{x + 14} -96L{x + 40} -96', opacity=.8,
                                                                             **ink('#ffffff', 6))
    face = disc(0, 0, 30, kit.lit('#ffe0b8'), **ink('#c98a4b', 3)) + eyes(-6, 22, 5) + smile(8, 16, EYE, 3)
    out += at(-20, -44, face, scale=.9) + at(100, -40, face, scale=.9)
    out += box(170, -110, 70, 190, 18, glass, **ink('#2476ab', 4)) + path('M205 -110V80', **ink('#2476ab', 4))
    out += box(-240, 20, 380, 36, 18, kit.lit_linear('#ff8a3c'), **ink('#c2561a', 3.5))
    return out + ''.join(disc(x, 38, 8, '#ffffff', opacity=.8) for x in (-200, -150, -100, -50, 0, 50, 100))


def strawberry(d):
    berry = 'M0 150C-90 120 -170 40 -160 -40C-150 -110 -80 -120 0 -96C80 -120 150 -110 160 -40C170 40 90 120 0 150Z'
    out = kit.solid(berry, '#ff4d5e', 5)
    seeds = ''.join(at(x, y, oval(0, 0, 6, 10, '#fff2a6', **ink('#e0a91c', 1.5)), x / 6)
                    for x, y in ((-100, -40), (-40, -50), (30, -48), (95, -38), (-70, 10), (0, 4), (70, 12),
                                 (-40, 60), (40, 62), (0, 110), (-120, 20), (120, 28)))
    leaves = ''.join(at(0, -100, kit.solid('M0 0C-20 -20 -60 -24 -90 -6C-60 6 -24 12 0 0Z', '#4fb34a', 3.5), a)
                     for a in (-20, 40, 110, 160, 200))
    return out + seeds + leaves + kit.highlight(-90, -50, 26, 14, opacity=.7)


def melon_slice(d):
    rind = 'M-170 -40A170 170 0 0 0 170 -40Z'
    flesh = 'M-146 -40A146 146 0 0 0 146 -40Z'
    out = kit.solid(rind, '#3fae3c', 5) + path('M-158 -40A158 158 0 0 0 158 -40Z', '#c8f0a0')
    out += path(flesh, radial('#ff9aa8', '#ff5d6c', '#e23d4b', cx=.5, cy=.1, r=.9), **ink('#c7303e', 3))
    seeds = ''.join(at(x, y, path('M0 -9Q7 0 0 10Q-7 0 0 -9Z', '#5a3424'), x / 5)
                    for x, y in ((-80, 0), (-30, 10), (30, 10), (80, 0), (-50, 50), (0, 60), (50, 50), (0, 16)))
    return at(0, 20, out + seeds + kit.highlight(-80, -14, 40, 8, turn=0, opacity=.6))


def daisy(d):
    from _patterns import petal_ring
    out = petal_ring(0, 0, 96, 12, 34, 62, '#ffffff')
    return out + kit.round_solid(62, '#ffc933', 5) + eyes(-8, 50, 9) + smile(16, 30, EYE, 4)


def rocket(d):
    body = 'M0 -170C60 -120 70 -30 60 80H-60C-70 -30 -60 -120 0 -170Z'
    fins = kit.solid('M-60 20L-120 110L-60 90Z', '#ff5d5d', 4) + kit.solid('M60 20L120 110L60 90Z', '#ff5d5d', 4)
    flame = path('M-36 84Q0 190 36 84Z', linear('#fff3a0', '#ffb23e', '#ff6a2e'), **ink('#e2561c', 3))
    out = flame + fins + kit.solid(body, '#f4f7fb', 5) + path('M-52 -100Q0 -134 52 -100', **ink('#ff5d5d', 14))
    window = (disc(0, -30, 34, radial('#d9f3ff', '#7fd0ff', '#2f8fd8'), **ink('#8a9ab2', 7))
              + disc(-10, -42, 9, '#ffffff', opacity=.8))
    stars = ''.join(at(x, y, kit.solid(rounded_star(s, s * .45), '#ffe066', 3)) for x, y, s in
                    ((-170, -90, 26), (170, -40, 20), (-150, 80, 18), (160, 110, 24)))
    return out + window + stars


def whale(d):
    body = 'M-170 10C-170 -80 -60 -120 30 -110C120 -100 170 -40 170 30C170 100 90 120 0 120C-90 120 -170 90 -170 10Z'
    tail = kit.solid('M150 10C190 -20 230 -40 250 -80C240 -20 230 10 250 60C220 40 190 40 150 50Z', '#4aa6e8', 4.5)
    belly = path('M-150 50C-100 110 80 120 150 60C100 90 -80 96 -150 50Z', '#dff3ff')
    spout = ''.join(path(f'M-40 -112Q{-40 + k * 30} -170 {-40 + k * 60} -190', **ink('#7fd0ff', 9)) for k in (-1, 0, 1))
    drop = path('M0 -14Q10 0 0 10Q-10 0 0 -14Z', '#bfe8ff', **ink('#4aa6e8', 2.5))
    drops = ''.join(at(-40 + k * 62, -196, drop) for k in (-1, 0, 1))
    face = eyes(-24, 0, 15, -96) + oval(-118, 12, 20, 11, CHEEK, opacity=.75) + at(-62, 0, smile(18, 44, '#1f5f99'))
    return tail + spout + drops + kit.solid(body, '#4aa6e8', 5) + belly + face + kit.highlight(-80, -70, 40, 14, opacity=.6)


def dino_face(d):
    skin = '#7ccf5a'
    out = solid_oval(0, 0, 170, 120, skin, 5)
    out += oval(0, 50, 120, 50, kit.lighter(skin, .4))
    out += disc(-34, 30, 8, kit.darker(skin, .4)) + disc(34, 30, 8, kit.darker(skin, .4))
    teeth = ''.join(path(f'M{x} 66L{x + 10} 84L{x + 20} 66Z', '#ffffff', **ink('#9aa6b8', 2)) for x in (-40, 20))
    out += path('M-70 64Q0 96 70 64', **ink(kit.darker(skin, .45), 6)) + teeth
    spots = ''.join(disc(x, y, r, kit.darker(skin, .12), opacity=.7)
                    for x, y, r in ((-120, -20, 16), (120, -34, 12), (96, 20, 9)))
    return out + spots + eyes(-40, 130, 20) + cheeks(30, 260, 20, 12)


def rainbow(d):
    bands = ('#ff5d6c', '#ffa53e', '#ffe066', '#6cc24a', '#4aa6e8', '#9a6ae0')
    out = ''
    for i, c in enumerate(bands):
        r = 180 - i * 22
        out += path(f'M{-r} 60A{r} {r} 0 0 1 {r} 60', **ink(c, 22))
    out = at(5, 12, kit.blurred(path('M-125 60A125 125 0 0 1 125 60', **ink(SHADOW, 132)), 6, .3)) + out
    cloud = lambda x: at(x, 70, kit.solid('M-70 20C-100 20 -100 -26 -66 -24C-60 -60 -4 -64 6 -30C30 -54 76 -36 66 -6'
                                          'C96 -4 96 20 70 20Z', '#ffffff', 4))
    return out + cloud(-160) + cloud(160) + eyes(60, 28, 6, -166) + eyes(60, 28, 6, 154)


def unicorn_face(d):
    fur = '#fff6fb'
    mane = ''.join(solid_oval(x, y, r, r, c) for x, y, r, c in
                   ((-104, -96, 46, '#ff9ad2'), (-136, -24, 44, '#b89aff'), (-128, 52, 38, '#8fd8ff'),
                    (104, -96, 46, '#ffd36b'), (136, -24, 44, '#9be3a0'), (128, 52, 38, '#ff9ad2')))
    ears = ''.join(kit.solid(f'M{s * 60} -96L{s * 92} -176L{s * 112} -80Z', fur, 4) for s in (-1, 1))
    cone = 'M-26 -100L0 -236L26 -100Z'
    twist = ''.join(path(f'M{-20 + k * 4} {-116 - k * 30}L{20 - k * 4} {-130 - k * 30}', **ink('#e0a91c', 5)) for k in range(4))
    horn = kit.solid(cone, '#ffd86b', 4.5) + clipped(path(cone, '#ffffff'), twist)
    out = mane + ears + solid_oval(0, 0, 124, 122, fur, 5) + horn
    happy = ''.join(path(f'M{x - 24} -6Q{x} -30 {x + 24} -6', **ink(EYE, 6)) + ''.join(
        path(f'M{x + k * 14} {-22 + abs(k) * 4}l{k * 6} -12', **ink(EYE, 3.5)) for k in (-1, 0, 1)) for x in (-46, 46))
    nose = disc(-14, 56, 6, '#e7a3c3') + disc(14, 56, 6, '#e7a3c3') + smile(72, 40, EYE, 4.5)
    return out + happy + nose + cheeks(34, 170, 22, 12) + sparkle(-170, -150, 22, '#ffd36b') + sparkle(176, -130, 16, '#ff9ad2')


def bee(d):
    wings = (at(-56, -90, oval(0, 0, 70, 46, '#eef9ff', opacity=.9, **ink('#8ac8e8', 4)), -30)
             + at(56, -90, oval(0, 0, 70, 46, '#eef9ff', opacity=.9, **ink('#8ac8e8', 4)), 30))
    body = oval(0, 10, 150, 110, '#ffffff')
    stripes = ''.join(box(x, -120, 38, 260, 0, '#5a3a22') for x in (-60, 30))
    out = wings + kit.shadow(body) + oval(0, 10, 150, 110, kit.lit('#ffd23e'))
    out += clipped(body, stripes) + oval(0, 10, 150, 110, 'none', **ink('#c98a12', 5))
    out += path('M150 10L186 10', **ink('#5a3a22', 8))
    face = solid_oval(-120, 6, 64, 60, '#ffd23e') + eyes(-4, 46, 9, -124) + smile(18, 26, EYE, 4)
    return out + at(0, 0, face) + at(-124, 0, cheeks(26, 70, 10, 6))


# What rises above the lid's top edge, drawn behind the lid.

def handle(d, top):
    return box(220, top - 22, 160, 46, 22, 'none', **ink(kit.darker(d.lid), 18)) + box(220, top - 22, 160, 46, 22, 'none',
                                                                                   **ink(kit.lighter(d.lid, .3), 10))


def round_ears(colour, inner):
    def draw(d, top):
        return ''.join(solid_oval(x, top + 6, 56, 52, colour, 4.5) + oval(x, top, 30, 28, inner) for x in (110, 490))
    return draw


def pointed_ears(colour, inner):
    def draw(d, top):
        return ''.join(kit.solid(f'M{x - 70} {top + 40}L{x + s * 10} {top - 80}L{x + 70} {top + 40}Z', colour, 4.5)
                       + path(f'M{x - 34} {top + 20}L{x + s * 6} {top - 44}L{x + 34} {top + 20}Z', inner, opacity=.8)
                       for x, s in ((120, -1), (480, 1)))
    return draw


def long_ears(colour, inner):
    def draw(d, top):
        return ''.join(solid_oval(x, top - 40, 40, 84, colour, 4.5, turn) + at(x, top - 36, oval(0, 0, 18, 58, inner), turn)
                       for x, turn in ((200, -12), (400, 12)))
    return draw


def frog_eyes(colour):
    def draw(d, top):
        return ''.join(kit.solid(f'M{x - 76} {top + 40}A76 76 0 0 1 {x + 76} {top + 40}Z', colour, 4.5)
                       + disc(x, top - 2, 46, '#ffffff', **ink('#9aa6b8', 3)) + at(x, top + 4, eyes(0, 0, 24))
                       for x in (160, 440))
    return draw


def leaf_crown(d, top):
    return ''.join(at(300, top + 24, kit.solid('M0 0C-16 -40 -10 -80 0 -110C10 -80 16 -40 0 0Z', '#4fb34a', 4), a)
                   for a in (-60, -30, 0, 30, 60)) + kit.solid(f'M292 {top - 60}Q296 {top - 100} 318 {top - 116}', '#6d9a2a', 5)


def antennae(d, top):
    return ''.join(path(f'M{x} {top + 20}Q{x + s * 10} {top - 50} {x + s * 50} {top - 80}', **ink('#5a3a22', 8))
                   + at(x + s * 50, top - 80, kit.round_solid(20, '#ffd23e', 4)) for x, s in ((250, -1), (350, 1)))


def spikes(colour):
    def draw(d, top):
        return ''.join(kit.solid(f'M{x - 36} {top + 30}L{x} {top - 46 + abs(x - 300) / 8}L{x + 36} {top + 30}Z', colour, 4)
                       for x in range(120, 500, 72))
    return draw


def horn(d, top):
    cone = f'M262 {top + 30}L300 {top - 130}L338 {top + 30}Z'
    twist = ''.join(path(f'M{276 + k * 4} {top + 8 - k * 38}L{324 - k * 4} {top - 10 - k * 38}', **ink('#e0a91c', 5))
                    for k in range(4))
    return (long_ears('#fff6fb', '#ffc2dc')(d, top + 30) + kit.solid(cone, '#ffd86b', 4.5)
            + clipped(path(cone, '#ffffff'), twist))


def spout_star(d, top):
    return at(300, top - 40, kit.solid(rounded_star(56, 26), '#ffe066', 4.5) + kit.highlight(-14, -16, 12, 6))


def beacon(d, top):
    return (box(250, top - 34, 100, 50, 20, kit.lit_linear('#ff8a3c'), **ink('#c2561a', 4))
            + disc(300, top - 30, 16, kit.lit('#ff5d5d')))


def nothing(d, top):
    return ''


# The clasp on the front wall: it holds the lid and gives the front its own touch.

def tab_clasp(d):
    c = d.accent
    return (kit.shadow(box(262, 664, 76, 50, 18, SHADOW)) + box(262, 664, 76, 50, 18, kit.lit_linear(c), **ink(kit.darker(c), 4))
            + disc(300, 690, 8, kit.darker(c, .2)) + box(272, 670, 30, 6, 3, '#ffffff', opacity=.6))


def heart_clasp(d):
    return at(300, 690, kit.solid(heart(60), d.accent, 4) + kit.highlight(-10, -10, 7, 4))


def star_clasp(d):
    return at(300, 690, kit.solid(rounded_star(34, 16), d.accent, 4) + kit.highlight(-8, -10, 6, 4))


def paw_clasp(d):
    pad = kit.darker(d.body, .25)
    toes = ''.join(disc(x, 674, 7, pad) for x in (284, 300, 316))
    return disc(300, 694, 16, pad) + toes


def lights_clasp(d):
    light = lambda x: kit.round_solid(16, '#fff3a0', 3.5)
    return at(70, 694, light(0)) + at(530, 694, light(0)) + tab_clasp(d)


def flower_clasp(d):
    from _patterns import petal_ring
    return petal_ring(300, 690, 16, 6, 9, 13, '#ffffff') + disc(300, 690, 10, kit.lit(d.accent), **kit.outline(d.accent, 3))


def bubble_clasp(d):
    return ''.join(disc(x, 694, r, '#ffffff', opacity=.7, stroke='#bfe8ff', stroke_width=3)
                   for x, r in ((270, 10), (300, 14), (326, 8)))


def sparkle_clasp(d):
    return sparkle(300, 692, 20, d.accent) + sparkle(262, 696, 10, '#ffffff') + sparkle(340, 688, 12, '#ffffff')
