#!/usr/bin/python3
"""Runs after every module has baked: deletes what modules that no longer exist had written, and fails when two
sources write the same file.

    finish.py --resources DIR --state DIR --keep NAME.list ... --stamp FILE"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bake import forget, previous  # noqa: E402

# Steps of this bake whose manifests may go stale; other rules keep their own.
OWNED = ('art-', 'scenes.', 'particles.')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--resources', required=True)
    parser.add_argument('--state', required=True)
    parser.add_argument('--keep', nargs='*', default=[])
    parser.add_argument('--stamp', required=True)
    parser.add_argument('--lists-hash', help='ignored; changes when the set of steps does, so this reruns')
    args = parser.parse_args()
    resources = os.path.abspath(args.resources)
    keep = set(args.keep)
    manifests = sorted(n for n in os.listdir(args.state) if n.endswith('.list'))
    owner = {}
    for name in manifests:
        if name in keep:
            for path in previous(os.path.join(args.state, name)):
                if path in owner:
                    sys.exit(f'bake: {path} is written by both {owner[path]} and {name[:-5]}')
                owner[path] = name[:-5]
    for name in manifests:
        if name not in keep and name.startswith(OWNED):
            manifest = os.path.join(args.state, name)
            forget(resources, [p for p in previous(manifest) if p not in owner])
            os.remove(manifest)
    with open(args.stamp, 'w', encoding='utf-8') as f:
        f.write(f'{len(owner)} files\n')


if __name__ == '__main__':
    main()
