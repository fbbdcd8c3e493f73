"""A food popping in with a jelly wobble: a springy little boing."""
import numpy as np

from synth import concat, envelope, phase, silence, times

LENGTH = 0.4


def sound():
    t = times(LENGTH)
    hz = 300 + 450 * np.minimum(t / 0.08, 1) + 40 * np.sin(2 * np.pi * 14 * t) * (t / LENGTH)
    return concat(silence(0.005), np.sin(phase(hz)) * envelope(LENGTH, 0.004, 0.35))
