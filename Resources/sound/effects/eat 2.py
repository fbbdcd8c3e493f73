"""A happy bite from the lunch box: a soft "nom" of the mouth closing, with a light crunch."""
from synth import band, burst, envelope, glide, noise, place, rng, silence


def sound():
    r = rng(35)
    out = silence(0.4)
    nom = glide(210, 150, 0.16, 0.8) * envelope(0.16, 0.01, 0.15) * 0.7
    nom += band(noise(r, 0.16), 200, 1200) * envelope(0.16, 0.005, 0.1) * 0.4
    place(out, nom, 0.01)
    for at in 0.03 + r.gamma(2.0, 0.01, 14):
        length = r.uniform(0.004, 0.01)
        grain = burst(r, length, 1200, 6000, 0.0005)
        place(out, grain * r.uniform(0.2, 0.6), at)
    return out
