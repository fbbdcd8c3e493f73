"""A photo taken: the soft double click of a toy camera's shutter."""
from synth import burst, place, rng, silence, tone

GAIN_DB = -3.0


def click(r, hz):
    body = tone(hz, 0.05, 0.03) * 0.5
    edge = burst(r, 0.05, 1500, 6000)
    return body + edge


def sound():
    r = rng(42)
    out = silence(0.35)
    place(out, click(r, 900), 0.01)
    place(out, click(r, 700) * 0.8, 0.12)
    return out
