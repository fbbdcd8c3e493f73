"""The six pieces of steps 4 and 5: floured from the bag, dipped in the batter, rubbed in the crumbs."""
from kit import Picture

from _stir import PIECE_H, PIECE_W, PIECES, nugget

DIR = 'stagedeck/PNG/Chicken_Nuggets/11-16/'
STAGES = (('1', 'floured2'), ('2', 'battered'), ('3', 'crumbed'))


def pictures():
    return [Picture(f'{DIR}chicken{i}_{suffix}.png', PIECE_W, PIECE_H, nugget(i, state))
            for i in range(PIECES) for suffix, state in STAGES]
