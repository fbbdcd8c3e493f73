"""Nugget step 3: the puffs of flour dust that whirl in the bag while it is shaken, four frames of one cloud.

The bowl is step 2's (cut_board.py), the pieces piece.py's, the bag bag.py's and its seasoned flour season.py's."""
import math

import kit
from kit import Picture, blurred, disc

DIR = 'stagedeck/PNG/Chicken_Nuggets/9-10/'
W, H = 340, 240
# The frames the game names: there is no frame 3.
FRAMES = (0, 1, 2, 4)


def puff(n):
    """A ring of soft flour clouds turned a little further each frame, with fine dust between them."""
    def draw():
        rng = kit.chance.rng
        out = ''
        turn = n * 22
        for i in range(7):
            a = math.radians(turn + i * 360 / 7)
            r = rng.uniform(20, 30)
            x, y = W / 2 + 110 * math.cos(a), H / 2 + 70 * math.sin(a)
            out += blurred(disc(x, y, r, '#ffffff'), 5, rng.uniform(.55, .8))
        out += ''.join(disc(rng.uniform(40, W - 40), rng.uniform(30, H - 30), rng.uniform(1.5, 3.5), '#ffffff',
                            opacity=rng.uniform(.5, .9)) for _ in range(40))
        return out
    return draw


def pictures():
    return [Picture(f'{DIR}gas{n}.png', W, H, puff(n)) for n in FRAMES]
