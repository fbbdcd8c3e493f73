"""A spoon scooping through a soft dish: a short, slightly rough scrape."""
from synth import band, lfo, noise, rng, swell

GAIN_DB = -2.0
LENGTH = 0.45


def sound():
    r = rng(43)
    return band(noise(r, LENGTH), 1200, 5000) * swell(LENGTH, 0.35) * lfo(LENGTH, 20, 0.4)
