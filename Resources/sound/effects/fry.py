"""Chicken frying in oil: a bright hiss that breathes, with a scatter of little pops."""
from synth import band, burst, lfo, noise, place, rng, silence

LOOP = True
GAIN_DB = -3.0
LENGTH = 4.0


def sound():
    r = rng(11)
    hiss = band(noise(r, LENGTH), 2500, 9000, loop=True) * lfo(LENGTH, 3, 0.25) * lfo(LENGTH, 7, 0.1) * 0.5
    pops = silence(LENGTH)
    for at in r.uniform(0, LENGTH, 160):
        pop = burst(r, 0.012, 1500, 7000)
        place(pops, pop * r.uniform(0.5, 3.0), at, loop=True)
    return hiss + pops
