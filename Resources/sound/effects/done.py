"""Well done: a soft three-note bell arpeggio going up."""
from synth import BELL, pitch, place, silence, tone


def sound():
    out = silence(1.3)
    for k, note in enumerate(("C6", "E6", "G6")):
        place(out, tone(pitch(note), 1.0, 0.8, BELL) * (0.8 + 0.1 * k), 0.01 + 0.1 * k)
    return out
