"""The title badge spinning in: a rising shimmer of tiny bells that ends in a soft press."""
from synth import BELL, concat, envelope, glide, pitch, place, silence, tone

NOTES = ("C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7")


def sound():
    out = silence(1.4)
    for k, note in enumerate(NOTES):
        place(out, tone(pitch(note), 0.4, 0.35, BELL) * (0.3 + 0.05 * k), 0.01 + 0.1 * k)
    press = concat(glide(300, 160, 0.1) * envelope(0.1, 0.003, 0.09))
    place(out, press * 0.8, 0.95)
    place(out, tone(pitch("G6"), 0.45, 0.4, BELL) * 0.5, 0.97)
    return out
