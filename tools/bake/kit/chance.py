"""Seeded randomness: every picture draws from its own generator, seeded by its path, so the bake repeats itself."""
import random
import zlib

rng = random.Random(0)


def seed(name):
    """Restart the generator for the picture called name."""
    rng.seed(zlib.crc32(name.encode()))
