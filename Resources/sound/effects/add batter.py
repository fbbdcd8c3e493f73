"""A piece dropped into a bowl of batter: a soft, wet plop."""
from synth import band, concat, envelope, glide, noise, rng, silence

GAIN_DB = -2.0


def sound():
    r = rng(39)
    plop = glide(330, 120, 0.22, 0.5) * envelope(0.22, 0.004, 0.2)
    plop += band(noise(r, 0.22), 200, 1200) * envelope(0.22, 0.002, 0.1) * 0.6
    return concat(silence(0.01), plop, silence(0.05))
