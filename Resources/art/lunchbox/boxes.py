"""The 15 lunch boxes, five layers each, in the frame of box.stg: body, front wall, dividers, open and closed lid."""
from kit import Picture

from _box import H, LAYERS, W
from _designs import DESIGNS

BOX = 'stagedeck/PNG/box/'


def layer(draw, design):
    return lambda: draw(design)


def pictures():
    return [Picture(f'{BOX}box{n}_{name}.png', W, H, layer(draw, design))
            for n, design in enumerate(DESIGNS, 1) for name, draw in LAYERS.items()]
