"""Pepper shaken out of its pot: fine dry grains pattering in quick shakes."""
from synth import burst, place, rng, silence

LOOP = True
LENGTH = 2.0
SHAKES = 5


def sound():
    r = rng(17)
    out = silence(LENGTH)
    for k in range(SHAKES):
        start = k * LENGTH / SHAKES
        for at in start + r.gamma(2.0, 0.03, 35):
            grain = burst(r, 0.004, 3000, 10000, 0.0003)
            place(out, grain * r.uniform(0.3, 1.0), at, loop=True)
    return out
