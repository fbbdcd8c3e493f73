"""An egg tapped on the rim: two sharp shell cracks, a crunch, then the soft drop of the egg into the bowl."""
from synth import band, burst, envelope, glide, noise, place, rng, silence

GAIN_DB = -1.0


def crack(r, length):
    return burst(r, length, 2000, 9000, 0.0005)


def sound():
    r = rng(33)
    out = silence(0.9)
    place(out, crack(r, 0.03), 0.02)
    place(out, crack(r, 0.025) * 0.8, 0.11)
    for at in 0.13 + r.gamma(2.0, 0.015, 14):
        place(out, crack(r, 0.006) * r.uniform(0.2, 0.6), at)
    splat = band(noise(r, 0.25), 150, 900) * envelope(0.25, 0.01, 0.2) * 0.5
    splat += glide(320, 130, 0.25, 0.6) * envelope(0.25, 0.005, 0.18) * 0.35
    place(out, splat, 0.45)
    return out
