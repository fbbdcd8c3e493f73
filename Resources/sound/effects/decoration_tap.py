"""A candy set down on the plate: a soft wooden plink."""
from synth import MARIMBA, concat, pitch, silence, tone


def sound():
    return concat(silence(0.005), tone(pitch("C6"), 0.3, 0.25, MARIMBA))
