"""Corn kernels or sugar sliding out of a bowl: a dense patter of small grains, thinning out."""
import numpy as np

from synth import burst, place, rng, silence, swell

LENGTH = 1.6


def sound():
    r = rng(37)
    out = silence(LENGTH)
    for at in np.sort(r.beta(1.5, 3.0, 260)) * (LENGTH - 0.05):
        length = r.uniform(0.003, 0.009)
        grain = burst(r, length, 1500, 7000, 0.0004)
        place(out, grain * r.uniform(0.2, 1.0), at)
    return out * swell(LENGTH, 0.15)
