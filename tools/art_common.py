"""Small helpers shared by the art generators: colour tones, stroke attributes and SVG file
writing."""
import os
import re

# Where the generators write: assets/art of this source tree.
ROOT = os.path.join(os.path.dirname(__file__), '..', 'assets', 'art')
# The dark brown of faces, marks and text lines: softer than black on the pastel art.
INK = '#3A2A1E'


def shade(hex_colour, k):
    """A tone of the colour: k < 1 darker, k > 1 towards white."""
    h = hex_colour.lstrip('#')
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if k <= 1:
        r, g, b = (int(c * k) for c in (r, g, b))
    else:
        t = k - 1
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    return '#%02X%02X%02X' % (r, g, b)


def outline(hex_colour):
    """The outline tone of a fill: a darker tone of the same colour, never black."""
    return shade(hex_colour, 0.58)


def st(fill, width=4, line=None):
    """Fill and outline attributes of a shape; the outline defaults to the fill's outline tone."""
    return ('fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"'
            % (fill, line or outline(fill), width))


def lined(d, colour, width, extra=''):
    """A path drawn as a line only, with round caps and joins."""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"%s/>'
            % (d, colour, width, extra))


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def round_joins(text):
    """Every stroked shape joins and caps round, so corners stay soft at any scale."""
    def fix(m):
        tag = m.group(0)
        if 'stroke="' in tag and 'stroke="none"' not in tag and tag.endswith('/>'):
            add = ''.join(' %s="round"' % a for a in ('stroke-linejoin', 'stroke-linecap') if a not in tag)
            tag = tag[:-2] + add + '/>'
        return tag
    return re.sub(r'<(path|rect|circle|ellipse|polygon|polyline|line)\b[^>]*>', fix, text)


def write(root, rel, text):
    """Files are written whole: a temporary file beside the target, then renamed over it."""
    text = round_joins(text)
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + '.tmp'
    with open(tmp, 'w') as f:
        f.write(text)
    os.replace(tmp, path)
