"""The photo album opening: a soft bloop upwards with a breath of air."""
from synth import band, concat, envelope, glide, noise, rng, silence, swell


def sound():
    r = rng(41)
    bloop = glide(260, 640, 0.2, 0.6) * envelope(0.2, 0.005, 0.18)
    air = band(noise(r, 0.2), 1500, 6000) * swell(0.2, 0.3) * 0.15
    return concat(silence(0.005), bloop + air, silence(0.05))
