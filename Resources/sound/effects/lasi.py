"""Melted cheese stretching up from the spoon: a slow, gooey, rubbery creak."""
import numpy as np

from synth import band, burst, lfo, noise, phase, place, rng, samples, silence

LOOP = True
LENGTH = 2.4


def sound():
    r = rng(20)
    wobble = lfo(LENGTH, 3, 0.25)
    creak = np.sin(phase(np.full(samples(LENGTH), 150.0) * wobble)) * lfo(LENGTH, 6, 0.35)
    goo = band(noise(r, LENGTH), 250, 1000, loop=True) * lfo(LENGTH, 3, 0.6, 0.25) * 0.6
    pops = silence(LENGTH)
    for at in (0.4, 1.15, 1.9):
        pop = burst(r, 0.05, 300, 1200, 0.003)
        place(pops, pop, at, loop=True)
    return band(creak, 100, 2000, loop=True) * 0.4 + goo + pops
