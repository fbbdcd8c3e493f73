"""The six pieces of step 6: crumbed as they go into the oil, then three shades of frying, the last one done."""
from kit import Picture

from _stir import PIECE_H, PIECE_W, PIECES, nugget

DIR = 'stagedeck/PNG/Chicken_Nuggets/17-20/'
STAGES = (('3', 'crumbed'), ('4', 'fried1'), ('5', 'fried2'), ('6', 'fried3'))


def pictures():
    return [Picture(f'{DIR}chicken{i}_{suffix}.png', PIECE_W, PIECE_H, nugget(i, state))
            for i in range(PIECES) for suffix, state in STAGES]
