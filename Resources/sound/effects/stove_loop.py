"""A lit stove, for scenes to attach: a steady warm burner roar with the odd crackle of the flame."""
from synth import band, burst, lfo, noise, place, rng, silence

LOOP = True
GAIN_DB = -5.0
LENGTH = 5.0


def sound():
    r = rng(13)
    roar = band(noise(r, LENGTH), 120, 900, loop=True) * lfo(LENGTH, 5, 0.15, 0.3)
    crackles = silence(LENGTH)
    for at in r.uniform(0, LENGTH, 12):
        crackle = burst(r, 0.009, 800, 4000)
        place(crackles, crackle * r.uniform(0.8, 2.0), at, loop=True)
    return roar + crackles
