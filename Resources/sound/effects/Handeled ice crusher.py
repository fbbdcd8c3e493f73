"""A bag of crumbs shaken hard: crunchy rattles, four shakes a loop."""
from synth import burst, place, rng, silence

LOOP = True
LENGTH = 1.3
SHAKES = 4


def sound():
    r = rng(18)
    out = silence(LENGTH)
    for k in range(SHAKES):
        start = k * LENGTH / SHAKES
        for at in start + r.gamma(2.0, 0.025, 45):
            length = r.uniform(0.004, 0.012)
            crunch = burst(r, length, 900, 6000, 0.0005)
            place(out, crunch * r.uniform(0.3, 1.0), at, loop=True)
    return out
