"""A spoon going round a bowl, for scenes to attach: a soft swish each turn."""
from synth import band, noise, place, rng, silence, swell

LOOP = True
GAIN_DB = -3.0
LENGTH = 3.2
TURNS = 4


def sound():
    r = rng(15)
    out = silence(LENGTH)
    turn = LENGTH / TURNS
    for k in range(TURNS):
        swish = band(noise(r, turn * 0.9), 500, 2500) * swell(turn * 0.9, 0.6)
        place(out, swish, k * turn, loop=True)
    return out
