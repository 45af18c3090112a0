"""Small helpers shared by the art generators: colour tones and SVG file writing."""
import os
import re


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
