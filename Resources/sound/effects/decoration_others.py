"""A cup set in place: a gentle glassy clink and a bubble."""
from synth import GLASS, envelope, glide, pitch, place, silence, tone


def sound():
    out = silence(0.7)
    place(out, tone(pitch("B6"), 0.5, 0.45, GLASS), 0.005)
    place(out, glide(600, 1100, 0.06) * envelope(0.06, 0.003, 0.05) * 0.4, 0.2)
    return out
