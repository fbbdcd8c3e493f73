"""A list settling on its choice: a tiny soft tick, then a small high note."""
from synth import MARIMBA, pitch, place, silence, tone


def sound():
    out = silence(0.35)
    place(out, tone(pitch("C7"), 0.05, 0.03), 0.005)
    place(out, tone(pitch("A6"), 0.3, 0.2, MARIMBA) * 0.8, 0.04)
    return out
