#!/usr/bin/env python3
"""Draws the six more-games banners, one for each imaginary game of the maker. The picture
fills the left part; the right part is a calm label area where the game writes the name."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_common import INK, ROOT, outline, shade, st, svg, write  # noqa: E402

W, H = 540, 180


def frame(bg, art):
    line = outline(bg)
    return svg(W, H,
               '<rect x="2" y="10" width="536" height="168" rx="28" fill="%s"/>' % shade(bg, 0.75)
               + '<rect x="2" y="2" width="536" height="168" rx="28" %s/>' % st(bg, 4, line)
               + art
               + '<rect x="300" y="36" width="218" height="100" rx="24" fill="#FFFFFF" opacity="0.55"/>'
               + '<rect x="2" y="2" width="536" height="168" rx="28" fill="none" stroke="%s" stroke-width="4"/>' % line)


def ground(top, fill, extra=''):
    """A ground or water shape from the left edge to the right edge along `top` (a path that
    starts at x = 2 and ends at x = 538), following the card's rounded bottom corners."""
    return ('<path d="M %s L 538 142 Q 538 170 510 170 L 30 170 Q 2 170 2 142 Z" fill="%s"%s/>' % (top, fill, extra))


def eyes(x, y, gap, r=4):
    return ''.join('<circle cx="%g" cy="%g" r="%g" fill="%s"/><circle cx="%g" cy="%g" r="%g" fill="#FFFFFF"/>'
                   % (x + s * gap, y, r, INK, x + s * gap + r * 0.35, y - r * 0.4, r * 0.35) for s in (-1, 1))


def bubble_garden():
    a = [ground('2 130 Q 150 110 290 134 Q 420 150 538 126', '#7CCB5B')]
    for x, c in [(60, '#F2708A'), (130, '#FFC83D'), (210, '#9A7BD1')]:
        a.append('<path d="M %d 140 L %d 100" stroke="#4E8A34" stroke-width="5"/>' % (x, x))
        a.append(''.join('<circle cx="%d" cy="%d" r="12" %s/>' % (x + dx, 92 + dy, st(c, 3))
                         for dx, dy in [(-12, 0), (12, 0), (0, -12), (0, 12)]))
        a.append('<circle cx="%d" cy="92" r="8" %s/>' % (x, st('#FFF6E5', 3)))
    for x, y, r in [(90, 40, 18), (170, 54, 12), (240, 34, 22), (40, 60, 9)]:
        a.append('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" opacity="0.6" stroke="#5BC0EB" stroke-width="3"/>' % (x, y, r))
        a.append('<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF"/>' % (x - r * 0.35, y - r * 0.35, r * 0.28))
    return frame('#A8E8C8', ''.join(a))


def rocket_pup():
    a = [''.join('<circle cx="%d" cy="%d" r="%g" fill="#FFFFFF" opacity="0.8"/>' % (x, y, r)
                 for x, y, r in [(30, 30, 2.5), (70, 140, 2), (250, 40, 3), (280, 120, 2), (200, 150, 2.5), (120, 24, 2)])]
    a.append('<g transform="rotate(35 150 90)">')
    a.append('<path d="M 130 150 Q 150 190 170 150 Z" %s/>' % st('#FFB26B'))
    a.append('<path d="M 120 120 L 96 150 L 124 146 Z" %s/><path d="M 180 120 L 204 150 L 176 146 Z" %s/>' % (st('#F2708A'), st('#F2708A')))
    a.append('<path d="M 150 20 Q 190 60 180 150 L 120 150 Q 110 60 150 20 Z" %s/>' % st('#F4F6FA', 4, '#7A8CA8'))
    a.append('<circle cx="150" cy="88" r="22" %s/>' % st('#8FD3FF', 4, '#4A7FA8'))
    a.append('<circle cx="150" cy="92" r="14" fill="#EBCB94"/>' + eyes(150, 88, 6, 2.5))
    a.append('<ellipse cx="137" cy="86" rx="5" ry="9" fill="#A8703F"/><ellipse cx="163" cy="86" rx="5" ry="9" fill="#A8703F"/>')
    a.append('</g>')
    return frame('#3A4390', ''.join(a))


def fruit_slide():
    a = [ground('2 60 L 538 158', '#FFF6E5', ' opacity="0.7"')]
    a.append('<circle cx="70" cy="70" r="28" %s/>' % st('#FFB26B'))
    a.append('<path d="M 70 44 Q 80 30 92 36 Q 84 48 70 44 Z" %s/>' % st('#7CCB5B', 3))
    a.append(eyes(70, 70, 9, 3.5))
    a.append('<circle cx="160" cy="104" r="26" %s/>' % st('#F2708A'))
    a.append('<path d="M 160 78 L 162 64" stroke="#A8703F" stroke-width="5" stroke-linecap="round"/>' + eyes(160, 104, 9, 3.5))
    a.append('<path d="M 236 100 Q 244 80 256 74 M 236 100 Q 226 84 232 72" fill="none" stroke="#4E8A34" stroke-width="4"/>')
    a.append('<circle cx="226" cy="122" r="14" %s/><circle cx="252" cy="126" r="14" %s/>' % (st('#D43D5E'), st('#D43D5E')))
    return frame('#FFC2B8', ''.join(a))


def tiny_farm():
    a = ['<circle cx="250" cy="44" r="22" %s/>' % st('#FFF0A8', 4, '#E0B040'),
         ground('2 120 Q 150 96 290 118 Q 420 136 538 112', '#7CCB5B'),
         '<rect x="70" y="70" width="100" height="80" rx="6" %s/>' % st('#F2708A'),
         '<path d="M 60 76 L 120 34 L 180 76 Z" %s/>' % st('#C9506A'),
         '<rect x="104" y="104" width="32" height="46" rx="4" %s/>' % st('#FFF6E5', 4, '#8C4150'),
         '<path d="M 104 104 L 136 150 M 136 104 L 104 150" stroke="#8C4150" stroke-width="3"/>',
         '<rect x="200" y="112" width="40" height="30" rx="12" %s/>' % st('#F8AFC0'),
         '<ellipse cx="220" cy="128" rx="8" ry="6" fill="#F48CA8" stroke="#B0506A" stroke-width="2"/>',
         eyes(220, 120, 8, 2.5)]
    return frame('#FFE08A', ''.join(a))


def ocean_dash():
    a = [ground('2 110 Q 40 96 76 110 Q 112 124 148 110 Q 184 96 220 110 Q 256 124 292 110 Q 328 96 364 110 Q 400 124 436 110 Q 472 96 508 110 Q 524 116 538 112', '#2F8FD0'),
         '<path d="M 110 96 L 200 96 L 186 116 L 124 116 Z" %s/>' % st('#FFC83D'),
         '<path d="M 154 96 L 154 40 L 190 84 Z" %s/>' % st('#FFFFFF', 4, '#7A8CA8'),
         '<path d="M 154 40 L 154 96" stroke="#A8703F" stroke-width="4"/>']
    for x, y, c in [(60, 140, '#FFB26B'), (230, 146, '#F2708A')]:
        a.append('<ellipse cx="%d" cy="%d" rx="20" ry="12" %s/>' % (x, y, st(c, 3)))
        a.append('<path d="M %d %d L %d %d L %d %d Z" %s/>' % (x - 18, y, x - 32, y - 10, x - 32, y + 10, st(c, 3)))
        a.append('<circle cx="%d" cy="%d" r="3" fill="%s"/>' % (x + 9, y - 3, INK))
    return frame('#8FD3FF', ''.join(a))


def puzzle_owl():
    a = ['<path d="M 190 120 L 220 120 Q 218 104 232 104 Q 246 104 244 120 L 274 120 L 274 160 L 190 160 Z" %s/>' % st('#FFC83D'),
         '<path d="M 60 160 Q 50 90 110 70 Q 170 90 160 160 Z" %s/>' % st('#B9835A'),
         '<path d="M 66 74 L 78 44 L 98 70 Z" %s/><path d="M 154 74 L 142 44 L 122 70 Z" %s/>' % (st('#B9835A'), st('#B9835A')),
         '<ellipse cx="110" cy="134" rx="30" ry="24" fill="#F3D5AE"/>',
         '<circle cx="90" cy="96" r="18" %s/><circle cx="130" cy="96" r="18" %s/>' % (st('#FFFFFF', 4, '#6B4C34'), st('#FFFFFF', 4, '#6B4C34')),
         '<circle cx="92" cy="98" r="7" fill="%s"/><circle cx="128" cy="98" r="7" fill="%s"/>' % (INK, INK),
         '<path d="M 104 112 L 116 112 L 110 122 Z" %s/>' % st('#FFA53D', 3)]
    return frame('#C4B0EC', ''.join(a))


def main():
    for i, f in enumerate([bubble_garden, rocket_pup, fruit_slide, tiny_farm, ocean_dash, puzzle_owl], 1):
        write(ROOT, 'ui/banners/more_games_%d.svg' % i, f())


if __name__ == '__main__':
    main()
