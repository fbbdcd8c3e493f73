"""Liquid pouring, for scenes to attach: a rushing stream with bubbles rising through it."""
from synth import band, envelope, glide, lfo, noise, place, rng, silence

LOOP = True
LENGTH = 3.0


def sound():
    r = rng(14)
    stream = band(noise(r, LENGTH), 300, 2000, loop=True, slope=3) * lfo(LENGTH, 6, 0.2) * lfo(LENGTH, 17, 0.3) * 0.35
    bubbles = silence(LENGTH)
    for at in r.uniform(0, LENGTH, 90):
        length = r.uniform(0.02, 0.05)
        low = r.uniform(500, 1200)
        bubble = glide(low, low * 1.8, length) * envelope(length, 0.002, length)
        place(bubbles, bubble * r.uniform(0.2, 0.5), at, loop=True)
    return stream + bubbles
