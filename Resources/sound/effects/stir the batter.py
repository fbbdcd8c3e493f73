"""Stirring thick batter: a wet, low swish each turn of the spoon with little sticky smacks."""
from synth import band, envelope, glide, noise, place, rng, silence, swell

LOOP = True
GAIN_DB = -2.0
LENGTH = 2.8
TURNS = 4


def sound():
    r = rng(16)
    out = silence(LENGTH)
    turn = LENGTH / TURNS
    for k in range(TURNS):
        swish = band(noise(r, turn), 200, 1400) * swell(turn, 0.5)
        smack = glide(420, 240, 0.06) * envelope(0.06, 0.003, 0.05) * 0.4
        place(out, swish, k * turn, loop=True)
        place(out, smack, k * turn + turn * 0.55, loop=True)
    return out
