"""The small kit that effect scripts build their sounds from. Every random thing takes a seeded generator, so the
same script always gives the same samples. Loops are built periodic: filters work around the circle and events wrap,
so a loop's last sample leads into its first."""
import numpy as np

RATE = 44100


def rng(seed):
    return np.random.default_rng(seed)


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def silence(seconds):
    return np.zeros(samples(seconds))


def noise(r, seconds):
    return r.standard_normal(samples(seconds))


def shape(x, gain_of_hz, loop=False):
    """Filters by a gain curve over frequency. One-shots are padded so nothing wraps round; loops wrap on purpose."""
    pad = 0 if loop else samples(0.25)
    spectrum = np.fft.rfft(np.concatenate([x, np.zeros(pad)]))
    hz = np.fft.rfftfreq(len(x) + pad, 1 / RATE)
    return np.fft.irfft(spectrum * gain_of_hz(hz), len(x) + pad)[:len(x)]


def band(x, low, high, loop=False, slope=2):
    """Band-pass with gentle skirts (`slope` is the order of each side)."""
    def gain(hz):
        hz = np.maximum(hz, 1e-3)
        return 1 / np.sqrt(1 + (low / hz) ** (2 * slope)) / np.sqrt(1 + (hz / high) ** (2 * slope))
    return shape(x, gain, loop)


def peak(x, centre, width, loop=False):
    """A resonance: a bell-shaped band around `centre` Hz."""
    return shape(x, lambda hz: np.exp(-0.5 * ((hz - centre) / width) ** 2), loop)


def envelope(seconds, attack, decay):
    """Rises in `attack` seconds, then falls by about 60 dB over `decay` seconds."""
    t = times(seconds)
    rise = np.clip(t / max(attack, 1e-4), 0, 1)
    return np.sin(rise * np.pi / 2) ** 2 * np.exp(-6.9 * np.maximum(t - attack, 0) / decay)


def swell(seconds, peak_at=0.5):
    """A smooth hump from 0 up to 1 and back to 0, highest at `peak_at` of the way."""
    u = np.linspace(0, 1, samples(seconds))
    rise = np.sin(np.clip(u / peak_at, 0, 1) * np.pi / 2) ** 2
    fall = np.cos(np.clip((u - peak_at) / (1 - peak_at), 0, 1) * np.pi / 2) ** 2
    return np.where(u < peak_at, rise, fall)


def phase(hz):
    """Running phase of a frequency curve (an array of Hz per sample)."""
    return 2 * np.pi * np.cumsum(hz) / RATE


def tone(hz, seconds, decay, partials=((1, 1.0),), attack=0.004):
    """A soft pitched note: sine partials (frequency multiple, amplitude), each higher one dying faster."""
    t = times(seconds)
    out = np.zeros_like(t)
    for multiple, amp in partials:
        out += amp * np.sin(2 * np.pi * hz * multiple * t) * np.exp(-6.9 * t / (decay / multiple ** 0.5))
    return out * np.clip(t / attack, 0, 1)


def glide(hz_from, hz_to, seconds, curve=1.0):
    """A sine sliding between two pitches; `curve` above 1 stays near the start longer."""
    u = np.linspace(0, 1, samples(seconds)) ** curve
    return np.sin(phase(hz_from * (hz_to / hz_from) ** u))


def place(into, event, at, loop=False):
    """Adds `event` starting at `at` seconds. In a loop whatever runs past the end comes round to the start."""
    start = samples(at)
    if loop:
        idx = (start + np.arange(len(event))) % len(into)
        np.add.at(into, idx, event)
    else:
        end = min(len(into), start + len(event))
        into[start:end] += event[:end - start]
    return into


def lfo(seconds, cycles, depth, phase_turns=0.0):
    """1 plus a slow sine wobble of `depth`; whole `cycles` keep it periodic over the length."""
    u = np.arange(samples(seconds)) / samples(seconds)
    return 1 + depth * np.sin(2 * np.pi * (cycles * u + phase_turns))


def smooth(x, seconds):
    """Moving average, to round off a control curve."""
    n = max(1, samples(seconds))
    return np.convolve(x, np.ones(n) / n, mode="same")


def concat(*parts):
    return np.concatenate(parts)


def pitch(name):
    """Hz of a note name such as "C5" or "F#6" (A4 = 440)."""
    letter, rest = name[0], name[1:]
    sharp = rest.startswith("#")
    octave = int(rest[1:] if sharp else rest)
    semitone = "C D EF G A B".index(letter) + sharp
    return 440.0 * 2 ** ((semitone + 12 * (octave + 1) - 69) / 12)


# Partials of the recurring instruments: a wooden bar, a small bell, a glass.
MARIMBA = ((1, 1.0), (3.93, 0.12))
BELL = ((1, 1.0), (2.0, 0.35), (2.76, 0.25), (5.4, 0.08))
GLASS = ((1, 1.0), (2.32, 0.3), (4.25, 0.15))


def burst(r, seconds, low, high, attack=0.0005):
    """A tiny band-limited noise grain that dies away over its length: a crunch, a crack, a pop."""
    n = samples(seconds)
    return band(r.standard_normal(n), low, high) * envelope(n / RATE, attack, n / RATE)
