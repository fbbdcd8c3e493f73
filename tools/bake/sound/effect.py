"""Renders an effect script: a file under the sound sources whose `sound()` returns samples at synth.RATE.
The script may set LOOP = True (the sound repeats without a seam) and GAIN_DB (its level against other effects).

Usage: effect.py SCRIPT.py OUTPUT.mp3
"""
import importlib.util
import sys
from pathlib import Path

import synth
from finish import finish


def load(script):
    spec = importlib.util.spec_from_file_location(Path(script).stem.replace(" ", "_"), script)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def main(script, output):
    effect = load(script)
    finish(effect.sound(), synth.RATE, "effect", output, Path(script).name,
           loop=getattr(effect, "LOOP", False), gain_db=getattr(effect, "GAIN_DB", 0.0))


if __name__ == "__main__":
    main(*sys.argv[1:])
