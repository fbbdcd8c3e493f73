"""Renders a tune: ABC score -> MIDI (abc2midi) -> samples (FluidSynth, FluidR3 mono GM) -> a seamless loop.

The tune is played three times and the middle time is kept: its start already rings with the end of the time before,
just as when the loop comes round, and its last moments are crossfaded into the moments just before it began.

Usage: music.py TUNE.abc OUTPUT.mp3
"""
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

import audio
from finish import fail, finish
from midi import length_seconds

SOUNDFONT = "/usr/share/fluidr3mono-gm-soundfont/FluidR3Mono_GM.sf3"
CROSSFADE_S = 0.04


def split_header(score):
    """The header runs up to and including the K: line; the rest is the music."""
    lines = score.splitlines(keepends=True)
    key = next(i for i, line in enumerate(lines) if line.startswith("K:"))
    return "".join(lines[:key + 1]), "".join(lines[key + 1:])


def to_midi(abc_text, folder, name):
    abc, mid = Path(folder) / f"{name}.abc", Path(folder) / f"{name}.mid"
    abc.write_text(abc_text)
    played = subprocess.run(["abc2midi", str(abc), "-o", str(mid)], check=True, capture_output=True, text=True)
    # abc2midi writes a file whatever it could not read; a score it complains about is a broken source.
    complaints = [line for line in played.stdout.splitlines() if line.startswith(("Error", "Warning"))]
    if complaints:
        raise ValueError("abc2midi: " + "; ".join(complaints[:3]))
    return mid


def synthesise(mid, folder, rate):
    wav = Path(folder) / "played.wav"
    subprocess.run(["fluidsynth", "-n", "-i", "-q", "-F", str(wav), "-r", str(rate), "-g", "0.5",
                    "-o", "synth.chorus.active=0", "-o", "synth.cpu-cores=1", "-o", "audio.file.format=float",
                    SOUNDFONT, str(mid)], check=True, capture_output=True)
    return audio.read(wav, rate)


def middle_time(played, period, rate):
    loop = played[period:2 * period].copy()
    n = int(rate * CROSSFADE_S)
    w = np.linspace(0, 1, n)
    loop[-n:] = (1 - w) * loop[-n:] + w * played[period - n:period]
    return loop


def render(source, rate):
    header, music = split_header(Path(source).read_text())
    with tempfile.TemporaryDirectory() as tmp:
        once, thrice = to_midi(header + music, tmp, "once"), to_midi(header + music * 3, tmp, "thrice")
        # Whatever abc2midi adds around the music cancels out in the difference.
        period = int(round((length_seconds(thrice) - length_seconds(once)) / 2 * rate))
        played = synthesise(thrice, tmp, rate)
    return middle_time(played, period, rate)


def main(source, output):
    try:
        samples = render(source, audio.MUSIC_RATE)
    except ValueError as e:
        fail(Path(source).name, str(e))
    finish(samples, audio.MUSIC_RATE, "music", output, Path(source).name, loop=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
