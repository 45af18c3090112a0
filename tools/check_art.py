#!/usr/bin/env python3
"""Checks the art against its manifest and against what the game's SVG rasteriser draws.

- every manifest entry exists, and every SVG under assets/art is listed;
- each picture's viewBox is 0 0 width height as the manifest gives;
- only elements the rasteriser renders are used (no text, filters, masks, clip paths, patterns,
  embedded images or references to other elements);
- strokes join round.
Usage: check_art.py [ART_DIR]; exits 1 and lists the problems when there are any."""
import json
import os
import sys
import xml.etree.ElementTree as ET

ART = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'assets', 'art')
ALLOWED = {'svg', 'g', 'path', 'rect', 'circle', 'ellipse', 'line', 'polyline', 'polygon', 'defs',
           'linearGradient', 'radialGradient', 'stop'}


def main():
    problems = []
    manifest = json.load(open(os.path.join(ART, 'manifest.json')))
    listed = {f['path']: f for f in manifest['files']}
    on_disk = set()
    for d, _, files in os.walk(ART):
        for n in files:
            if n.endswith('.svg'):
                on_disk.add(os.path.relpath(os.path.join(d, n), ART))
    for p in sorted(set(listed) - on_disk):
        problems.append('missing: %s' % p)
    for p in sorted(on_disk - set(listed)):
        problems.append('not in the manifest: %s' % p)
    for p in sorted(on_disk & set(listed)):
        root = ET.parse(os.path.join(ART, p)).getroot()
        vb = root.get('viewBox', '').split()
        want = ['0', '0', str(listed[p]['width']), str(listed[p]['height'])]
        if vb != want:
            problems.append('%s: viewBox %s, manifest says %s' % (p, ' '.join(vb), ' '.join(want)))
        for el in root.iter():
            tag = el.tag.split('}')[-1]
            if tag not in ALLOWED:
                problems.append('%s: <%s> is not drawn by the rasteriser' % (p, tag))
            for k, v in el.attrib.items():
                if k.endswith('href') or k in ('filter', 'mask', 'clip-path'):
                    problems.append('%s: attribute %s on <%s>' % (p, k, tag))
            if el.get('stroke') not in (None, 'none') and el.get('stroke-linejoin') != 'round':
                problems.append('%s: a <%s> stroke without round joins' % (p, tag))
    for line in problems:
        print(line)
    print('%d pictures checked, %d problems' % (len(on_disk), len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
