"""A button pressed: a round, soft pop."""
from synth import concat, envelope, glide, silence

GAIN_DB = -2.0


def sound():
    return concat(silence(0.005), glide(520, 880, 0.12, 0.5) * envelope(0.12, 0.003, 0.1), silence(0.03))
