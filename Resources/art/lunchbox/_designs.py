"""The 15 lunch box designs. Each has its own shape above the lid or along its edge, its own lid picture, lining
and clasp, so no two differ only in colour. Design n is DESIGNS[n - 1]."""
import kit
from kit import heart, rounded_star, star

import _edges
from _box import LID, OPEN_TOP_SQUASH, TRAY
import _motifs as m
import _patterns as p


class Design:
    """A box's colours and the pieces of drawing that make it its own. Patterns and motifs are functions of the
    design, so they can take its colours."""

    def __init__(self, body, lid, floor, divider, accent, emblem, top=m.nothing, radius=70, edge=_edges.plain,
                 wall=p.none, lining=p.none, lid_pattern=p.none, clasp=m.tab_clasp, studs=None, front_face=None):
        self.body, self.lid, self.floor, self.divider, self.accent = body, lid, floor, divider, accent
        self.radius, self.edge, self.front_face = radius, edge, front_face
        self.wall_pattern, self.floor_pattern, self.lid_pattern = wall, lining, lid_pattern
        self.clasp, self.emblem_picture, self.top, self.studs = clasp, emblem, top, studs

    def emblem(self):
        return kit.at(300, 440, self.emblem_picture(self))

    def lid_top(self, open_lid):
        """What rises above the lid's top edge; the open lid leans away, so it is seen shorter there."""
        if open_lid:
            return f'<g transform="translate(0 {LID[1] + 8}) scale(1 {OPEN_TOP_SQUASH})">{self.top(self, 0)}</g>'
        return self.top(self, TRAY[1] - 6)

    def divider_studs(self, y, x):
        """A little shape where the dividers cross, the design's own."""
        return kit.at(x, y, kit.solid(self.studs, self.accent, 3.5)) if self.studs else ''


HEART = heart(40)
STAR = star(20, 9)
SOFT_STAR = rounded_star(22, 10)
DROP = 'M0 -14Q11 0 0 12Q-11 0 0 -14Z'

DESIGNS = [
    # 1 The everyday box: teal tray, coral lid, a heart sticker and a carrying handle.
    Design('#3fbab4', '#ff7d8c', '#fffaf2', '#2fa39d', '#3fbab4', m.heart_sticker, m.handle, 64,
           lining=p.gingham('#ff7d8c'), lid_pattern=p.dots('#ffffff', 64, 9, .5), studs=HEART),
    # 2 Bear: round ears, a brown face, paw print on the front.
    Design('#c98a4b', '#e0a566', '#fff3e2', '#b07438', '#8a5a2e', m.bear_face, m.round_ears('#c98a4b', '#f3c7a0'), 90,
           lining=p.dots('#e0a566', 48, 7, .45), lid_pattern=p.dots('#ffffff', 80, 6, .3), clasp=m.paw_clasp),
    # 3 Cat: pointed ears, whiskers, striped walls.
    Design('#9a86dc', '#b9a7e8', '#f6f1ff', '#8470cc', '#ff8fa8', m.cat_face, m.pointed_ears('#b9a7e8', '#ff8fa8'), 56,
           wall=p.stripes('#ffffff', 14, 40, 0, .3), lining=p.shapes('M0 -8L7 8H-7Z', '#c9b9f4', 70, 1, .6),
           lid_pattern=p.stripes('#ffffff', 16, 52, 0, .18), clasp=m.heart_clasp, studs=HEART),
    # 4 Bunny: long ears, a carrot-orange clasp, soft pink checks.
    Design('#ffb3c9', '#fff2f6', '#fffafc', '#ff9ab8', '#ff9a3c', m.bunny_face, m.long_ears('#fff6f8', '#ffc2d4'), 80,
           lining=p.checks('#ffd3e0', 36, .5), lid_pattern=p.dots('#ffb3c9', 70, 8, .45), clasp=m.heart_clasp, studs=HEART),
    # 5 Frog: eyes that peek over the lid, a lily-pad lining.
    Design('#4fae3a', '#7dd35a', '#f0fae6', '#3f962c', '#ffe066', m.frog_face, m.frog_eyes('#7dd35a'), 96,
           lining=p.shapes('M0 -16A16 16 0 1 1 -11 12L0 0Z', '#9be07a', 84, 1, .5, 20),
           lid_pattern=p.dots('#c8f0a0', 60, 10, .4), clasp=m.bubble_clasp),
    # 6 School bus: nearly square corners, windows with passengers, a grey bumper, headlights and a roof light.
    Design('#ffc933', '#ffd84a', '#fff9e0', '#f0ad1a', '#c2561a', m.bus_windows, m.beacon, 28,
           lining=p.checks('#ffe9a0', 40, .5), clasp=m.lights_clasp, front_face='#6d7488'),
    # 7 Strawberry: a leafy crown, seeds all over, red and cream.
    Design('#ff4d5e', '#ff6b78', '#fff6f0', '#e23d4b', '#4fb34a', m.strawberry, m.leaf_crown, 110,
           wall=p.shapes('M0 -5Q4 0 0 6Q-4 0 0 -5Z', '#fff2a6', 40, 1, .8), lining=p.gingham('#ff9aa8', 20),
           lid_pattern=p.shapes('M0 -6Q5 0 0 7Q-5 0 0 -6Z', '#fff2a6', 48, 1, .8), clasp=m.heart_clasp),
    # 8 Watermelon: green rind stripes, a slice on the lid, seed lining.
    Design('#3fae3c', '#ff7a86', '#fff4f4', '#2f8f2d', '#3fae3c', m.melon_slice, m.nothing, 76,
           wall=p.stripes('#1f7a2a', 16, 40, 12, .35), lining=p.shapes(DROP, '#5a3424', 64, .6, .35, 15),
           lid_pattern=p.shapes(DROP, '#5a3424', 70, .7, .3, 15)),
    # 9 Flower: a lid scalloped like petals, a daisy with a face.
    Design('#ff8fc8', '#ffc2e0', '#fffaf2', '#f06fb0', '#ffc933', m.daisy, m.nothing, 90, _edges.bumps(52),
           wall=p.dots('#ffe066', 36, 6, .8), lining=p.dots('#ffd36b', 44, 6, .5),
           lid_pattern=p.dots('#ffffff', 56, 10, .45), clasp=m.flower_clasp,
           studs=SOFT_STAR),
    # 10 Space: a navy box with a rocket, a star on top and stars everywhere.
    Design('#3a4f9e', '#4a64c2', '#eef2ff', '#2f3f86', '#ffe066', m.rocket, m.spout_star, 60,
           wall=p.shapes(STAR, '#ffe066', 60, .7, .7), lining=p.shapes(STAR, '#b8c6ff', 70, .8, .6),
           lid_pattern=p.shapes(STAR, '#ffe066', 72, .8, .5, 20), clasp=m.star_clasp, studs=SOFT_STAR),
    # 11 Whale: waves on the walls and lining, a spouting whale, bubbles on the front.
    Design('#4aa6e8', '#7fc8f5', '#effaff', '#2f8fd8', '#ffffff', m.whale, m.nothing, 100,
           wall=p.waves('#ffffff', 40, .35, 8), lining=p.waves('#a8dcff', 52, .5), lid_pattern=p.waves('#ffffff', 64, .3),
           clasp=m.bubble_clasp),
    # 12 Dinosaur: spikes along the top, spotted lining, a toothy grin.
    Design('#5fb84a', '#8ad66a', '#f5fbe8', '#4a9c38', '#ff9a3c', m.dino_face, m.spikes('#ff9a3c'), 50,
           wall=p.dots('#3f8a2c', 50, 10, .35), lining=p.dots('#c0e6a0', 70, 14, .55),
           lid_pattern=p.dots('#5fb84a', 90, 18, .35), clasp=m.star_clasp),
    # 13 Rainbow: a lid puffed like a cloud, a rainbow between two smiling clouds.
    Design('#8fd8ff', '#e8f7ff', '#ffffff', '#6fc2ee', '#ffe066', m.rainbow, m.nothing, 90, _edges.bumps(96),
           wall=p.dots('#ffffff', 44, 15, .7), lining=p.stripes('#ffe3a0', 18, 54, -30, .45),
           lid_pattern=p.dots('#8fd8ff', 64, 8, .4),
           clasp=m.sparkle_clasp, studs=HEART),
    # 14 Unicorn: a golden horn between ears, a rainbow mane, sparkles.
    Design('#c6a6ff', '#fff2fb', '#fff8ff', '#b08ef0', '#ff9ad2', m.unicorn_face, m.horn, 80,
           wall=p.shapes(SOFT_STAR, '#ffffff', 56, .6, .5), lining=p.shapes(HEART, '#ffc2dc', 64, .5, .55),
           lid_pattern=p.shapes(SOFT_STAR, '#e3d2ff', 80, .7, .6), clasp=m.sparkle_clasp, studs=SOFT_STAR),
    # 15 Bee: antennae, honeycomb lining, a striped bee with wings.
    Design('#ffc233', '#ffe07a', '#fffbea', '#eea51a', '#5a3a22', m.bee, m.antennae, 66,
           wall=p.stripes('#5a3a22', 20, 60, 0, .25),
           lining=p.shapes('M0 -14L12 -7V7L0 14L-12 7V-7Z', '#ffd75e', 30, 1, .6), lid_pattern=p.dots('#ffffff', 60, 7, .45),
           clasp=m.heart_clasp, studs=HEART),
]
