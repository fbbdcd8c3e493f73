"""The milk drink screen: the shadow the chosen cup casts on the table and the round mat it stands on. Cups are
400 x 500 points, their foot across the bottom; the cup stands at 0.65 on the mat."""
import kit
from kit import Picture, at, oval

DIR = 'stagedeck/PNG/milkdrink/'


def shadow():
    soft = kit.radial((0, (kit.palette.SHADOW, .45)), (.7, (kit.palette.SHADOW, .2)), (1, (kit.palette.SHADOW, 0)),
                      cx=.5, cy=.5, r=.5)
    return oval(200, 50, 190, 44, soft)


def mat():
    # A lace coaster: a scalloped white rim around a soft green middle.
    r = 230
    scallops = ''.join(at(0, 0, kit.disc(r, 0, 26, '#ffffff', **kit.ink('#b6d9a0', 3)), a) for a in range(0, 360, 15))
    out = kit.shadow(kit.disc(0, 0, r + 18, kit.palette.SHADOW)) + scallops
    out += kit.disc(0, 0, r, kit.lit('#ffffff'), **kit.ink('#b6d9a0', 3))
    out += ''.join(at(0, 0, kit.disc(r - 30, 0, 6, '#d7ecc8'), a) for a in range(0, 360, 12))
    out += kit.disc(0, 0, r - 52, kit.lit('#c8ebb0'), **kit.ink('#8fc46e', 4))
    out += kit.gloss_arc(r - 60, 8, .5)
    return at(270, 265, out)


def pictures():
    return [
        Picture(DIR + 'shadow.png', 400, 100, shadow),
        Picture(DIR + 'mat.png', 540, 540, mat),
    ]
