"""The slider reached its end: one clear, gentle bell."""
from synth import BELL, concat, pitch, silence, tone


def sound():
    return concat(silence(0.01), tone(pitch("A5"), 1.4, 1.3, BELL))
