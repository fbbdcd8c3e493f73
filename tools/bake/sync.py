#!/usr/bin/python3
"""Copies a source folder into the resources, keeping sub-paths, and deletes what it copied before but no longer has.

    sync.py SOURCE --resources DIR --into FOLDER --manifest FILE [--route PREFIX=FOLDER ...]

A route sends files whose sub-path starts with PREFIX to another folder of the resources, the prefix dropped."""
import argparse
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bake import forget, previous  # noqa: E402


def destination(relative, into, routes):
    for prefix, folder in routes:
        if relative.startswith(prefix):
            return os.path.join(folder, relative[len(prefix):]) if folder else relative[len(prefix):]
    return os.path.join(into, relative) if into else relative


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('source')
    parser.add_argument('--resources', required=True)
    parser.add_argument('--into', default='')
    parser.add_argument('--manifest', required=True)
    parser.add_argument('--route', action='append', default=[])
    parser.add_argument('--files-hash', help='ignored; changes when the file list does, so the copy reruns')
    args = parser.parse_args()
    routes = [tuple(r.split('=', 1)) for r in args.route]
    resources = os.path.abspath(args.resources)
    written = []
    for folder, dirs, files in os.walk(args.source):
        dirs.sort()
        for name in sorted(files):
            source = os.path.join(folder, name)
            relative = os.path.relpath(source, args.source).replace(os.sep, '/')
            target = destination(relative, args.into, routes).replace(os.sep, '/')
            if target in written:
                sys.exit(f'bake: {source}: lands on {target}, which another source also fills')
            os.makedirs(os.path.dirname(os.path.join(resources, target)), exist_ok=True)
            shutil.copyfile(source, os.path.join(resources, target))
            written.append(target)
    forget(resources, sorted(set(previous(args.manifest)) - set(written)))
    os.makedirs(os.path.dirname(args.manifest), exist_ok=True)
    with open(args.manifest, 'w', encoding='utf-8') as f:
        f.write(''.join(p + '\n' for p in sorted(written)))


if __name__ == '__main__':
    main()
