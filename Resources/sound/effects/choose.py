"""A happy pick: two quick wooden notes leaping up."""
from synth import MARIMBA, pitch, place, silence, tone


def sound():
    out = silence(0.6)
    place(out, tone(pitch("G5"), 0.4, 0.35, MARIMBA), 0.01)
    place(out, tone(pitch("D6"), 0.5, 0.45, MARIMBA), 0.09)
    return out
