"""The last step every sound shares: level it, soften its edges, encode it, then check what a player will hear."""
import os
import sys
import tempfile
from pathlib import Path

import numpy as np

import audio

# Loudness of the loudest 0.3 s, in dBFS: voice over effects over music. Music is measured over its whole length.
TARGET_DB = {"voice": -14.0, "effect": -18.0, "music": -25.0}
CEILING_DB = -1.5        # peak after levelling, leaving room for the encoder's overshoot
LIMIT_DB = -1.0          # decoded peaks at or over this count as clipped
SILENT_DB = -45.0
EDGE_FADE_S = 0.005


def db(x):
    return 20.0 * np.log10(max(x, 1e-12))


def rms(x):
    return float(np.sqrt(np.mean(np.square(x)))) if len(x) else 0.0


def loudest_window(x, rate, seconds=0.3):
    n = int(rate * seconds)
    if len(x) <= n:
        return rms(x) * np.sqrt(len(x) / n)
    power = np.convolve(np.square(x), np.ones(n) / n, mode="valid")
    return float(np.sqrt(power.max()))


def flat_topped(x):
    """Three or more samples in a row at the very peak: the render itself clipped."""
    peak = np.abs(x).max()
    at_peak = np.abs(x) == peak
    runs = at_peak[:-2] & at_peak[1:-1] & at_peak[2:]
    return peak > 0 and bool(runs.any())


def level(x, rate, kind, gain_db):
    measured = rms(x) if kind == "music" else loudest_window(x, rate)
    x = x * 10 ** ((TARGET_DB[kind] + gain_db - db(measured)) / 20)
    peak = np.abs(x).max()
    ceiling = 10 ** (CEILING_DB / 20)
    return x * (ceiling / peak) if peak > ceiling else x


def fade_edges(x, rate):
    n = min(int(rate * EDGE_FADE_S), len(x) // 2)
    ramp = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, n))
    x = x.copy()
    x[:n] *= ramp
    x[len(x) - n:] *= ramp[::-1]
    return x


def block_levels(x, rate, seconds=0.05):
    n = int(rate * seconds)
    blocks = x[:len(x) // n * n].reshape(-1, n)
    return np.maximum(20 * np.log10(np.sqrt(np.mean(np.square(blocks), axis=1)) + 1e-12), -60.0)


def seam_problem(x, rate):
    """A loop must run from its last sample into its first as smoothly as anywhere inside it."""
    jump = abs(x[0] - x[-1])
    usual = np.percentile(np.abs(np.diff(x)), 99.9)
    if jump > max(1.5 * usual, 0.01):
        return f"its seam jumps by {jump:.3f} (inside it steps up to {usual:.3f})"
    n = int(rate * 0.05)
    inside = np.abs(np.diff(block_levels(x, rate))).max()
    across = abs(block_levels(np.concatenate([x[-n:], x[:n]]), rate)[[0, 1]] @ [1, -1])
    if across > inside + 3.0:
        return f"its level steps by {across:.1f} dB at the seam (at most {inside:.1f} dB inside)"
    return None


def problem(x, rate, loop):
    if len(x) == 0 or db(np.abs(x).max()) < SILENT_DB:
        return "it is silent"
    if db(np.abs(x).max()) >= LIMIT_DB:
        return f"it clips (peak {db(np.abs(x).max()):.2f} dBFS)"
    return seam_problem(x, rate) if loop else None


def fail(source, why):
    sys.exit(f"sound bake: {source}: {why}")


def finish(samples, rate, kind, output, source, loop=False, gain_db=0.0):
    if len(samples) == 0 or np.abs(samples).max() == 0:
        fail(source, "it renders silence")
    if flat_topped(samples):
        fail(source, "its render clips")
    x = level(samples, rate, kind, gain_db)
    if not loop:
        x = fade_edges(x, rate)
    output = Path(output)
    output.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=output.parent, prefix=".bake-") as tmp:
        wav, mp3 = Path(tmp) / "in.wav", Path(tmp) / "out.mp3"
        audio.write_wav(wav, x, rate)
        audio.encode_mp3(wav, mp3, kind)
        decoded, decoded_rate = audio.decode_mp3(mp3, Path(tmp) / "back.wav")
        why = problem(decoded, decoded_rate, loop)
        if why:
            output.unlink(missing_ok=True)
            fail(source, why)
        os.replace(mp3, output)
