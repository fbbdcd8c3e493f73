"""Start again: three soft wooden notes stepping down."""
from synth import MARIMBA, pitch, place, silence, tone


def sound():
    out = silence(0.8)
    for k, note in enumerate(("G5", "E5", "C5")):
        place(out, tone(pitch(note), 0.45, 0.4, MARIMBA), 0.01 + 0.12 * k)
    return out
