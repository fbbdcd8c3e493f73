"""Sprinkles scattered over the plate: a light tinkle of tiny glassy notes."""
from synth import GLASS, pitch, place, rng, silence, tone

NOTES = ("C7", "D7", "E7", "G7", "A7")


def sound():
    r = rng(44)
    out = silence(0.7)
    for at in sorted(r.uniform(0.005, 0.35, 9)):
        place(out, tone(pitch(r.choice(NOTES)), 0.3, 0.2, GLASS) * r.uniform(0.3, 0.7), at)
    return out
