"""Milk sipped through a straw: a bubbly slurp, then a gulp, over and over."""
from synth import band, envelope, glide, lfo, noise, place, rng, silence, swell

LOOP = True
LENGTH = 2.0


def sound():
    r = rng(21)
    out = silence(LENGTH)
    slurp = band(noise(r, 0.7), 600, 2600) * swell(0.7, 0.3) * lfo(0.7, 18, 0.5) * 0.6
    gulp = glide(240, 110, 0.18, 0.7) * envelope(0.18, 0.01, 0.17)
    gulp += band(noise(r, 0.18), 150, 600) * envelope(0.18, 0.005, 0.12) * 0.5
    place(out, slurp, 0.1, loop=True)
    place(out, gulp, 1.05, loop=True)
    place(out, gulp * 0.7, 1.5, loop=True)
    return out
