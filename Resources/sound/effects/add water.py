"""Water poured from a glass into the pot: a splashing stream with bubbles, rising then easing off."""
from synth import band, envelope, glide, lfo, noise, place, rng, silence, swell

LENGTH = 2.6


def sound():
    r = rng(38)
    stream = band(noise(r, LENGTH), 300, 2000, slope=3) * lfo(LENGTH, 13, 0.3) * 0.35
    bubbles = silence(LENGTH)
    for at in r.uniform(0, LENGTH - 0.1, 80):
        length = r.uniform(0.02, 0.06)
        low = r.uniform(400, 1000)
        place(bubbles, glide(low, low * 1.7, length) * envelope(length, 0.002, length) * r.uniform(0.2, 0.5), at)
    return (stream + bubbles) * swell(LENGTH, 0.2)
