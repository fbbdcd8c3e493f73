"""Something flying onto the table: an airy whoosh whose pitch rises and falls as it passes."""
import numpy as np

from synth import noise, peak, rng, swell, times

GAIN_DB = -4.0
LENGTH = 0.55
BANDS = (450, 700, 1100, 1700, 2600)


def sound():
    r = rng(40)
    x = noise(r, LENGTH)
    u = times(LENGTH) / LENGTH
    centre = 500 * (2600 / 500) ** np.sin(np.pi * u * 0.9)
    # Fixed bands faded into one another follow the moving centre without steps.
    out = sum(peak(x, hz, hz * 0.3) * np.exp(-0.5 * (np.log(centre / hz) / 0.35) ** 2) for hz in BANDS)
    return out * swell(LENGTH, 0.45)
