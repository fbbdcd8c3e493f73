"""Let's play: a bright arpeggio running up to a bell."""
from synth import BELL, MARIMBA, pitch, place, silence, tone


def sound():
    out = silence(1.2)
    for k, note in enumerate(("C5", "E5", "G5")):
        place(out, tone(pitch(note), 0.4, 0.3, MARIMBA) * 0.8, 0.01 + 0.08 * k)
    place(out, tone(pitch("C6"), 0.9, 0.8, BELL), 0.25)
    return out
