#!/usr/bin/env python3
"""Draws the maker's mark and the game's title art. Letters are drawn as round strokes
(a bubbly hand-lettered look), never as text elements."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_common import ROOT, lined, outline, shade, svg, write  # noqa: E402


# Strokes of each capital on a 36 x 60 grid (y down); the round caps and joins give the letters
# their soft ends.
LETTERS = {
    'C': ('M 35 11 Q 30 0 19 0 Q 0 0 0 30 Q 0 60 19 60 Q 30 60 35 49', 36),
    'R': ('M 0 60 L 0 0 L 17 0 Q 35 0 35 16 Q 35 32 17 32 L 0 32 M 15 32 L 35 60', 36),
    'I': ('M 0 0 L 0 60', 0),
    'T': ('M 0 0 L 36 0 M 18 0 L 18 60', 36),
    'E': ('M 32 0 L 0 0 L 0 60 L 32 60 M 0 30 L 25 30', 32),
    'A': ('M 0 60 L 18 0 L 36 60 M 7 39 L 29 39', 36),
    'N': ('M 0 60 L 0 0 L 36 60 L 36 0', 36),
}


def word(text, x0, y0, k, colours, sw=15, gap=24):
    """Lays out a word of capitals at scale k; returns the SVG and its width."""
    shadow, outer, inner, shine = [], [], [], []
    x = 0
    for i, ch in enumerate(text):
        d, w = LETTERS[ch]
        c = colours[i % len(colours)]
        g = 'transform="translate(%g %g) scale(%g)"' % (x0 + x * k, y0, k)
        shadow.append('<g %s transform-origin="0 0">%s</g>' % (g, lined(d, '#1E3A66', sw + 8, ' opacity="0.3"')))
        outer.append('<g %s>%s</g>' % (g, lined(d, outline(c), sw + 8 / k * 1.0)))
        inner.append('<g %s>%s</g>' % (g, lined(d, c, sw)))
        shine.append('<g %s>%s</g>' % (g, lined(d, shade(c, 1.45), sw * 0.28, ' opacity="0.7" transform="translate(-2 -3)"')))
        x += w + gap
    width = (x - gap) * k
    # The shadow sits 7 px lower than the letters.
    shadow_g = '<g transform="translate(0 7)">%s</g>' % ''.join(s.replace(' transform-origin="0 0"', '') for s in shadow)
    return shadow_g + ''.join(outer) + ''.join(inner) + ''.join(shine), width


def title():
    w, h = 640, 280
    k = 1.45
    colours = ['#FFC83D', '#F2708A', '#5BC0EB', '#7CCB5B', '#FFB26B', '#9A7BD1']
    # Measure both words first so each line is centred.
    def measure(t, gap=24):
        return (sum(LETTERS[c][1] for c in t) + gap * (len(t) - 1)) * k
    w1, w2 = measure('CRITTER'), measure('CRANE')
    top1, top2 = 24, 24 + 60 * k + 44
    l1, _ = word('CRITTER', (w - w1) / 2, top1, k, colours)
    l2, _ = word('CRANE', (w - w2) / 2 + 36, top2, k, colours[2:] + colours[:2])
    # A little claw hangs in front of the second line, holding a tiny bear-brown box.
    cx, cy = (w - w2) / 2 - 20, top2 - 10
    claw = (lined('M %g %g L %g %g' % (cx, top1 + 60 * k + 12, cx, cy + 8), '#56647E', 6)
            + '<rect x="%g" y="%g" width="40" height="22" rx="11" fill="#FFC83D" stroke="#94741F" stroke-width="4"/>' % (cx - 20, cy + 4)
            + lined('M %g %g L %g %g L %g %g' % (cx - 14, cy + 24, cx - 26, cy + 50, cx - 14, cy + 68), '#56647E', 14)
            + lined('M %g %g L %g %g L %g %g' % (cx - 14, cy + 24, cx - 26, cy + 50, cx - 14, cy + 68), '#D5DEEA', 7)
            + lined('M %g %g L %g %g L %g %g' % (cx + 14, cy + 24, cx + 26, cy + 50, cx + 14, cy + 68), '#56647E', 14)
            + lined('M %g %g L %g %g L %g %g' % (cx + 14, cy + 24, cx + 26, cy + 50, cx + 14, cy + 68), '#D5DEEA', 7)
            + '<rect x="%g" y="%g" width="40" height="34" rx="10" fill="#B9835A" stroke="#6B4C34" stroke-width="4"/>' % (cx - 20, cy + 44)
            + '<circle cx="%g" cy="%g" r="3" fill="#3A2A1E"/><circle cx="%g" cy="%g" r="3" fill="#3A2A1E"/>' % (cx - 8, cy + 58, cx + 8, cy + 58)
            + '<circle cx="%g" cy="%g" r="7" fill="#B9835A" stroke="#6B4C34" stroke-width="3"/>' % (cx - 14, cy + 44)
            + '<circle cx="%g" cy="%g" r="7" fill="#B9835A" stroke="#6B4C34" stroke-width="3"/>' % (cx + 14, cy + 44)
            + '<rect x="%g" y="%g" width="40" height="34" rx="10" fill="none" stroke="#6B4C34" stroke-width="4"/>' % (cx - 20, cy + 44))
    return svg(w, h, l1 + l2 + claw)


def mark():
    """Torvaline: a round badge with a stylised T that is also a little tower with a star on it."""
    w = h = 320
    teal = '#3FB8C9'
    parts = [
        '<circle cx="160" cy="166" r="146" fill="%s"/>' % shade(teal, 0.5),
        '<circle cx="160" cy="158" r="146" fill="%s" stroke="%s" stroke-width="6"/>' % (teal, outline(teal)),
        '<circle cx="160" cy="158" r="118" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.35"/>',
        # The T: a wide rounded bar over a tower of three stacked blocks.
        '<rect x="78" y="98" width="164" height="44" rx="22" fill="#FFF6E5" stroke="%s" stroke-width="6"/>' % outline(teal),
        '<rect x="132" y="134" width="56" height="44" rx="12" fill="#FFC83D" stroke="#94741F" stroke-width="6"/>',
        '<rect x="132" y="174" width="56" height="44" rx="12" fill="#F2708A" stroke="#8C4150" stroke-width="6"/>',
        '<rect x="132" y="214" width="56" height="44" rx="12" fill="#7CCB5B" stroke="#487634" stroke-width="6"/>',
        # The star on top.
        '<path transform="translate(160 50) scale(0.8) translate(-160 -62)" d="M 160 24 L 171 52 L 200 54 L 177 72 L 185 100 L 160 84 L 135 100 L 143 72 L 120 54 L 149 52 Z" '
        'fill="#FFC83D" stroke="#94741F" stroke-width="6" stroke-linejoin="round"/>',
    ]
    return svg(w, h, '\n'.join(parts))


def main():
    write(ROOT, 'logo/torvaline_mark.svg', mark())
    write(ROOT, 'logo/title_critter_crane.svg', title())


if __name__ == '__main__':
    main()
