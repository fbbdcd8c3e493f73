"""An item picked from a list: a single light wooden tap."""
from synth import MARIMBA, concat, pitch, silence, tone


def sound():
    return concat(silence(0.005), tone(pitch("E6"), 0.3, 0.22, MARIMBA))
