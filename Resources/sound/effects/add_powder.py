"""Flour or salt poured into the bag: a soft powdery hiss that swells and fades."""
from synth import band, lfo, noise, rng, swell

GAIN_DB = -3.0
LENGTH = 2.4


def sound():
    r = rng(36)
    return band(noise(r, LENGTH), 1200, 7000) * swell(LENGTH, 0.25) * lfo(LENGTH, 11, 0.2)
