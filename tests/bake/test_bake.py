"""The bake's promises: same sources give the same bytes, dropped pictures leave no file, faults name their source.

    /usr/bin/python3 -m unittest discover tests/bake"""
import hashlib
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

BAKE = os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'bake', 'bake.py')
MUSIC = os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'bake', 'sound', 'music.py')

MODULE = '''
import kit
from kit import Picture, disc


def spots():
    rng = kit.chance.rng
    return ''.join(disc(rng.uniform(0, 64), rng.uniform(0, 64), 4, {colour!r}) for _ in range(20))


def pictures():
    return [Picture(name, 64, 64, spots) for name in {names!r}]
'''


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        self.resources = os.path.join(self.root, 'resources')
        self.manifest = os.path.join(self.root, 'state', 'm.list')

    def tearDown(self):
        self.dir.cleanup()

    def bake(self, names, colour='#ff8800', resources=None):
        module = os.path.join(self.root, 'dish.py')
        with open(module, 'w') as f:
            f.write(textwrap.dedent(MODULE.format(names=names, colour=colour)))
        return subprocess.run([sys.executable, BAKE, module, '--resources', resources or self.resources,
                               '--manifest', self.manifest], capture_output=True, text=True)

    def digest(self, path):
        with open(os.path.join(self.resources, path), 'rb') as f:
            return hashlib.sha256(f.read()).hexdigest()

    def test_same_sources_give_same_bytes_and_pictures_differ_by_seed(self):
        self.assertEqual(self.bake(['a/one.png', 'a/two.png']).returncode, 0)
        first = self.digest('a/one.png')
        self.assertNotEqual(first, self.digest('a/two.png'))
        os.remove(self.manifest)
        self.assertEqual(self.bake(['a/two.png', 'a/one.png']).returncode, 0)
        self.assertEqual(first, self.digest('a/one.png'))

    def test_a_picture_no_longer_listed_is_deleted_with_its_empty_folder(self):
        self.bake(['keep.png', 'gone/old picture.png'])
        self.assertTrue(os.path.exists(os.path.join(self.resources, 'gone', 'old picture.png')))
        self.assertEqual(self.bake(['keep.png']).returncode, 0)
        self.assertFalse(os.path.exists(os.path.join(self.resources, 'gone')))
        self.assertTrue(os.path.exists(os.path.join(self.resources, 'keep.png')))

    def test_faults_stop_with_the_module_and_picture_named(self):
        for names, colour, words in ((['p.png'], '#000000', 'pure black'), (['p.png', 'p.png'], '#ff8800', 'listed twice'),
                                     (['../out.png'], '#ff8800', 'leaves the resources')):
            result = self.bake(names, colour)
            self.assertNotEqual(result.returncode, 0, words)
            self.assertIn('dish.py', result.stderr)
            self.assertIn(words, result.stderr)

    def test_the_depfile_names_what_the_module_imports_from_another_folder(self):
        shared = os.path.join(self.root, 'shared folder')
        os.makedirs(shared)
        with open(os.path.join(shared, '_look.py'), 'w') as f:
            f.write("COLOUR = '#3366cc'\n")
        module = os.path.join(self.root, 'dish.py')
        with open(module, 'w') as f:
            f.write(textwrap.dedent('''
                import os, sys
                sys.path.insert(0, os.path.join(os.path.dirname(__file__), 'shared folder'))
                from _look import COLOUR
                from kit import Picture, disc


                def pictures():
                    return [Picture('p.png', 8, 8, lambda: disc(4, 4, 3, COLOUR))]
            '''))
        depfile = os.path.join(self.root, 'deps', 'dish.d')
        result = subprocess.run([sys.executable, BAKE, module, '--resources', self.resources, '--manifest', self.manifest,
                                 '--depfile', depfile], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(depfile) as f:
            target, sources = f.read().split(': ', 1)
        self.assertEqual(target, self.manifest)
        self.assertIn(os.path.join(shared, '_look.py').replace(' ', '\\ '), sources)
        self.assertIn(os.path.join('tools', 'bake', 'kit', 'svg.py'), sources)
        self.assertIn(module, sources)

    def test_a_score_abc2midi_complains_about_stops_with_its_name(self):
        score = os.path.join(self.root, 'tune.abc')
        with open(score, 'w') as f:
            f.write('X:1\nT:Tune\nM:4/4\nL:1/8\nK:Cbogus\n|: CDEF GABc | cBAG FEDC :|\n')
        result = subprocess.run([sys.executable, MUSIC, score, os.path.join(self.root, 'tune.mp3')],
                                capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('tune.abc', result.stderr)
        self.assertIn('Unknown mode', result.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.root, 'tune.mp3')))


if __name__ == '__main__':
    unittest.main()
