"""A bite of something good: a crunchy chomp and a little munch."""
from synth import burst, place, rng, silence


def chomp(r, into, at, strength):
    for when in at + r.gamma(2.0, 0.012, 25):
        length = r.uniform(0.004, 0.015)
        grain = burst(r, length, 700, 5000, 0.0005)
        place(into, grain * r.uniform(0.3, 1.0) * strength, when)


def sound():
    r = rng(34)
    out = silence(0.55)
    chomp(r, out, 0.01, 1.0)
    chomp(r, out, 0.26, 0.6)
    return out
