"""Speaks a voice line: the text file's words, read by Festival's warm US female voice.

Usage: voice.py LINE.txt OUTPUT.mp3
"""
import subprocess
import sys
import tempfile
from pathlib import Path

import audio
from finish import finish

VOICE = "(voice_cmu_us_slt_arctic_hts)"
# A little slower than her default, so small children can follow.
PACE = "(Parameter.set 'Duration_Stretch 1.12)"
# A touch of warmth in the low mids and a small room around her.
COLOUR = ["equalizer", "250", "1.0q", "+2", "highpass", "80", "reverb", "12", "50", "30"]


def speak(text_file, rate):
    with tempfile.TemporaryDirectory() as tmp:
        raw, warm = Path(tmp) / "raw.wav", Path(tmp) / "warm.wav"
        subprocess.run(["text2wave", "-eval", VOICE, "-eval", PACE, str(text_file), "-o", str(raw)],
                       check=True, capture_output=True)
        # -R seeds the dither, so the same line always gives the same file.
        subprocess.run(["sox", "-R", "-V1", str(raw), str(warm), *COLOUR, "pad", "0.05", "0.2"], check=True)
        return audio.read(warm, rate)


def main(source, output):
    finish(speak(source, audio.VOICE_RATE), audio.VOICE_RATE, "voice", output, Path(source).name)


if __name__ == "__main__":
    main(*sys.argv[1:])
