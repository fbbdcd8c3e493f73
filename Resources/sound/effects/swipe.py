"""Pieces rubbed through crumbs: a soft, dry swish back and forth."""
from synth import band, noise, place, rng, silence, swell

LOOP = True
GAIN_DB = -3.0
LENGTH = 1.6
STROKES = 2


def sound():
    r = rng(19)
    out = silence(LENGTH)
    stroke = LENGTH / STROKES
    for k in range(STROKES):
        place(out, band(noise(r, stroke), 900, 5000) * swell(stroke, 0.4), k * stroke, loop=True)
    return out
