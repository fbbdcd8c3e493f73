"""Deletes baked sounds that no source produces any more, so a removed source leaves nothing behind.

Usage: prune.py RESOURCES OUTPUT_LIST   (the list holds one path under RESOURCES per line)
"""
import sys
from pathlib import Path


def main(resources, listing):
    resources = Path(resources)
    wanted = {resources / line for line in Path(listing).read_text().splitlines() if line}
    for stale in sorted(set(resources.rglob("*.mp3")) - wanted):
        print(f"sound bake: removing {stale.relative_to(resources)}, which no source makes")
        stale.unlink()


if __name__ == "__main__":
    main(*sys.argv[1:])
