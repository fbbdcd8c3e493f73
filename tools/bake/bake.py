#!/usr/bin/python3
"""Bakes one drawing module: renders every picture it lists into the resources and forgets the ones it no longer lists.

    bake.py MODULE.py --resources DIR --manifest FILE [--depfile FILE]

A module defines pictures(), returning kit.Picture objects. The manifest records what the module wrote last time, so a
picture it stops listing is deleted. The depfile names every source file the module imported, whatever its folder, so
the build reruns it when any of them changes. Any failure names the module and the picture and stops the build."""
import argparse
import importlib.util
import os
import re
import subprocess
import sys
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

PURE_BLACK = re.compile(r'(?:fill|stroke|stop-color|flood-color)="(?:#000|#000000|black|rgb\(0, ?0, ?0\))"', re.I)
STENCILS = re.compile(r'<(clipPath|mask)\b.*?</\1>', re.S)
# Python's own modules and installed packages are not sources of a picture.
INSTALLED = tuple(os.path.join(os.path.abspath(p), '') for p in {sys.prefix, sys.base_prefix, sys.exec_prefix})


class BakeError(Exception):
    pass


def load(module_path):
    folder = os.path.dirname(os.path.abspath(module_path))
    sys.path.insert(0, folder)
    name = 'art_' + re.sub(r'\W', '_', os.path.splitext(os.path.basename(module_path))[0])
    spec = importlib.util.spec_from_file_location(name, module_path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    if not hasattr(module, 'pictures'):
        raise BakeError('defines no pictures()')
    return module


def svg_of(picture):
    kit.svg.begin()
    kit.seed(picture.path)
    body = picture.draw()
    doc = kit.svg.document(picture.width, picture.height, body)
    black = PURE_BLACK.search(STENCILS.sub('', doc))
    if black:
        raise BakeError(f'uses pure black ({black.group(0)})')
    return doc


def render(doc, target, scale):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    temporary = target + '.part'
    result = subprocess.run(['rsvg-convert', '--zoom', str(scale), '--format', 'png', '--output', temporary],
                            input=doc.encode(), capture_output=True)
    if result.returncode != 0 or not os.path.getsize(temporary):
        if os.path.exists(temporary):
            os.remove(temporary)
        raise BakeError('rsvg-convert failed: ' + result.stderr.decode(errors='replace').strip())
    os.replace(temporary, target)


def previous(manifest):
    if not os.path.exists(manifest):
        return []
    with open(manifest, encoding='utf-8') as f:
        return [line.rstrip('\n') for line in f if line.strip()]


def forget(resources, paths):
    """Delete files no longer produced, and folders they leave empty."""
    for relative in paths:
        target = os.path.join(resources, relative)
        if os.path.exists(target):
            os.remove(target)
        folder = os.path.dirname(target)
        while folder.startswith(resources) and folder != resources and os.path.isdir(folder) and not os.listdir(folder):
            os.rmdir(folder)
            folder = os.path.dirname(folder)


def imported_sources(module_path):
    """The module and every source file it has imported, directly or not, from any folder."""
    files = {os.path.abspath(module_path)}
    for module in list(sys.modules.values()):
        where = getattr(module, '__file__', None)
        if where and not os.path.abspath(where).startswith(INSTALLED):
            files.add(os.path.abspath(where))
    return sorted(files)


def write_depfile(depfile, target, sources):
    def escape(path):
        return path.replace('$', '$$').replace('#', '\\#').replace(' ', '\\ ')
    os.makedirs(os.path.dirname(os.path.abspath(depfile)), exist_ok=True)
    with open(depfile, 'w', encoding='utf-8') as f:
        f.write(escape(os.path.abspath(target)) + ': ' + ' \\\n  '.join(escape(s) for s in sources) + '\n')


def bake(module_path, resources, manifest, keep_svg=None, depfile=None):
    module = load(module_path)
    written = []
    for picture in module.pictures():
        where = picture.path
        try:
            if where in written:
                raise BakeError('listed twice')
            if os.path.isabs(where) or '..' in where.split('/'):
                raise BakeError('path leaves the resources')
            doc = svg_of(picture)
            if keep_svg:
                os.makedirs(os.path.dirname(os.path.join(keep_svg, where)), exist_ok=True)
                with open(os.path.join(keep_svg, where) + '.svg', 'w', encoding='utf-8') as f:
                    f.write(doc)
            render(doc, os.path.join(resources, where), picture.scale)
        except BakeError as e:
            raise BakeError(f'{where}: {e}') from None
        except Exception:
            raise BakeError(f'{where}:\n{traceback.format_exc()}') from None
        written.append(where)
    forget(resources, sorted(set(previous(manifest)) - set(written)))
    os.makedirs(os.path.dirname(manifest), exist_ok=True)
    with open(manifest, 'w', encoding='utf-8') as f:
        f.write(''.join(p + '\n' for p in sorted(written)))
    if depfile:
        write_depfile(depfile, manifest, imported_sources(module_path))
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('module')
    parser.add_argument('--resources', required=True)
    parser.add_argument('--manifest', required=True)
    parser.add_argument('--keep-svg', help='also write each SVG under this folder, to read')
    parser.add_argument('--depfile', help='write the files the module imported here, as the build reads them')
    args = parser.parse_args()
    try:
        bake(args.module, os.path.abspath(args.resources), args.manifest, args.keep_svg, args.depfile)
    except BakeError as e:
        sys.exit(f'bake: {args.module}: {e}')
    except Exception:
        sys.exit(f'bake: {args.module}:\n{traceback.format_exc()}')


if __name__ == '__main__':
    main()
