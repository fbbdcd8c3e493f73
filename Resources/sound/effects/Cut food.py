"""Chopping chicken on the board: a soft, moist slice, then the knife's knock on wood."""
from synth import band, concat, envelope, noise, rng, silence, tone

GAIN_DB = -2.0


def sound():
    r = rng(32)
    slice_ = band(noise(r, 0.09), 1500, 6000) * envelope(0.09, 0.015, 0.07)
    knock = tone(160, 0.14, 0.1, ((1, 1.0), (2.6, 0.25))) * 0.6
    knock += band(noise(r, 0.14), 250, 1500) * envelope(0.14, 0.001, 0.04) * 0.5
    return concat(slice_, knock, silence(0.05))
