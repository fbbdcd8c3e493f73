"""The gas burner once the knob is turned: a soft low roar that flutters, with a faint hiss on top."""
from synth import band, lfo, noise, rng

LOOP = True
GAIN_DB = -4.0
LENGTH = 4.0


def sound():
    r = rng(12)
    roar = band(noise(r, LENGTH), 90, 500, loop=True) * lfo(LENGTH, 9, 0.2) * lfo(LENGTH, 2, 0.1)
    hiss = band(noise(r, LENGTH), 1500, 5000, loop=True) * 0.15
    return roar + hiss
