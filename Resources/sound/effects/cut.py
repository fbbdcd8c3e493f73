"""A knife slicing through and meeting the board: a short crisp swish and a soft wooden knock."""
from synth import band, concat, envelope, noise, rng, silence, tone

GAIN_DB = -2.0


def sound():
    r = rng(31)
    slice_ = band(noise(r, 0.07), 3000, 11000) * envelope(0.07, 0.01, 0.06)
    knock = tone(190, 0.12, 0.08, ((1, 1.0), (2.4, 0.3))) * 0.5
    knock += band(noise(r, 0.12), 300, 2000) * envelope(0.12, 0.001, 0.03) * 0.4
    return concat(slice_, knock, silence(0.05))
