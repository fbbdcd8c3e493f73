"""A decoration settled: a quick sparkle of two high bells."""
from synth import BELL, pitch, place, silence, tone


def sound():
    out = silence(0.8)
    place(out, tone(pitch("E6"), 0.6, 0.5, BELL) * 0.8, 0.005)
    place(out, tone(pitch("B6"), 0.6, 0.5, BELL) * 0.7, 0.07)
    return out
