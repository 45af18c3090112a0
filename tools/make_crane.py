#!/usr/bin/env python3
"""Draws the crane: trolley with motor box, arm and two claw fingers (closed while it holds an
animal, open when it drops one), plus a cable piece and a rail piece that tile.

The limbs are drawn as a wide stroke in the outline tone under a narrower stroke in the fill
tone: round joins and caps give soft, friendly limbs with an even 4 px outline.
Colours stay readable on every sky: warm yellow body, light steel arm, dark steel cable.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_common import ROOT, outline, st, svg, write  # noqa: E402

YELLOW = '#FFC83D'
STEEL = '#D5DEEA'
STEEL_LINE = '#56647E'
CABLE = '#6F7C96'
W, H = 240, 200


def limb(points, inner, fill, line):
    d = 'M ' + ' L '.join('%g %g' % p for p in points)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"/>'
            % (d, line, inner + 8, d, fill, inner))


def finger(open_angle):
    # Left finger around its pivot; the right one is its mirror image.
    pts = [(52, 104), (34, 136), (33, 174), (46, 186)]
    body = limb(pts, 12, STEEL, STEEL_LINE)
    # A yellow rubber pad on the inside of the tip, where it grips.
    pad = '<circle cx="46" cy="185" r="5" fill="%s"/>' % YELLOW
    return '<g transform="rotate(%g 52 104)">%s%s</g>' % (open_angle, body, pad)


def crane(open_claw):
    angle = 17 if open_claw else 0
    lamp = '#F2708A' if open_claw else '#7CCB5B'
    left = finger(angle)
    parts = [
        # Cable from the top edge to the motor box.
        '<rect x="114" y="-4" width="12" height="56" %s/>' % st(CABLE, 4, STEEL_LINE),
        left,
        '<g transform="translate(240 0) scale(-1 1)">%s</g>' % left,
        # Arm across both pivots.
        '<rect x="40" y="92" width="160" height="22" rx="11" %s/>' % st(STEEL, 4, STEEL_LINE),
        # Motor box with a lamp that shows whether the claw is holding.
        '<rect x="80" y="40" width="80" height="60" rx="18" %s/>' % st(YELLOW),
        '<rect x="92" y="78" width="56" height="10" rx="5" fill="%s"/>' % outline(YELLOW).replace('#', '#'),
        '<circle cx="120" cy="60" r="10" %s/>' % st(lamp),
        '<circle cx="117" cy="57" r="3" fill="#FFFFFF" opacity="0.8"/>',
        # Pivot bolts.
        '<circle cx="52" cy="104" r="9" %s/>' % st(YELLOW),
        '<circle cx="188" cy="104" r="9" %s/>' % st(YELLOW),
    ]
    return svg(W, H, '\n'.join(parts))


def cable():
    # Tiles vertically: nothing touches the top and bottom edges but the straight cable itself.
    return svg(24, 64, '<rect x="6" y="0" width="12" height="64" fill="%s"/>'
                       '<rect x="6" y="0" width="3" height="64" fill="%s"/>'
                       '<rect x="15" y="0" width="3" height="64" fill="%s"/>'
                       '<path d="M 9 14 L 15 22 M 9 46 L 15 54" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
               % (CABLE, STEEL_LINE, STEEL_LINE, STEEL_LINE))


def rail():
    # Tiles horizontally: an I-beam whose lines run straight through both side edges.
    return svg(120, 40,
               '<rect x="0" y="6" width="120" height="28" fill="%s"/>'
               '<rect x="0" y="6" width="120" height="4" fill="%s"/>'
               '<rect x="0" y="30" width="120" height="4" fill="%s"/>'
               '<rect x="0" y="10" width="120" height="6" fill="#FFFFFF" opacity="0.35"/>'
               '<circle cx="30" cy="20" r="4" %s/><circle cx="90" cy="20" r="4" %s/>'
               % (STEEL, STEEL_LINE, STEEL_LINE, st(YELLOW, 2), st(YELLOW, 2)))


def main():
    write(ROOT, 'crane/crane_stand.svg', crane(False))
    write(ROOT, 'crane/crane_drop.svg', crane(True))
    write(ROOT, 'crane/cable.svg', cable())
    write(ROOT, 'crane/rail.svg', rail())


if __name__ == '__main__':
    main()
