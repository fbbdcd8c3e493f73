"""A question box popping up, for scenes to attach: a soft pop and a small bright note."""
from synth import BELL, envelope, glide, pitch, place, silence, tone


def sound():
    out = silence(0.6)
    place(out, glide(400, 800, 0.1, 0.6) * envelope(0.1, 0.003, 0.09), 0.005)
    place(out, tone(pitch("E6"), 0.45, 0.4, BELL) * 0.5, 0.06)
    return out
