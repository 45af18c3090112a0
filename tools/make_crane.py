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
# The picture is exactly as wide as the animal it holds (150 px, 1.5 units), and everything in it
# stays inside that width with the claw open or closed, so that at the ends of its swing the
# crane passes the play column's edge no further than the held animal does. Its centre line
# (x = 75) is the cable's: the rope hangs from the middle of the motor box.
W, H = 150, 200
MID = W / 2
# Finger pivots on the arm, and how far a finger swings open to let go.
PIVOT_DX, PIVOT_Y = 45, 104
OPEN_ANGLE = 10


def st(fill, width=4, line=None):
    return ('fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"'
            % (fill, line or outline(fill), width))


def limb(points, inner, fill, line):
    d = 'M ' + ' L '.join('%g %g' % p for p in points)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"/>'
            % (d, line, inner + 8, d, fill, inner))


def finger(open_angle):
    # Left finger around its pivot; the right one is its mirror image. It reaches down past the
    # animal's top edge (150 px from the top) and hooks in over its corner, inside its width.
    px = MID - PIVOT_DX
    pts = [(px, PIVOT_Y), (px - 8, 128), (px - 8, 160), (px + 4, 174)]
    body = limb(pts, 12, STEEL, STEEL_LINE)
    # A yellow rubber pad on the inside of the tip, where it grips.
    pad = '<circle cx="%g" cy="173" r="5" fill="%s"/>' % (px + 4, YELLOW)
    return '<g transform="rotate(%g %g %g)">%s%s</g>' % (open_angle, px, PIVOT_Y, body, pad)


def crane(open_claw):
    angle = OPEN_ANGLE if open_claw else 0
    lamp = '#F2708A' if open_claw else '#7CCB5B'
    left = finger(angle)
    parts = [
        # Cable from the top edge to the motor box.
        '<rect x="%g" y="-4" width="12" height="56" %s/>' % (MID - 6, st(CABLE, 4, STEEL_LINE)),
        left,
        '<g transform="translate(%d 0) scale(-1 1)">%s</g>' % (W, left),
        # Arm across both pivots.
        '<rect x="%g" y="92" width="%g" height="22" rx="11" %s/>'
        % (MID - PIVOT_DX - 11, 2 * PIVOT_DX + 22, st(STEEL, 4, STEEL_LINE)),
        # Motor box with a lamp that shows whether the claw is holding.
        '<rect x="%g" y="40" width="76" height="60" rx="18" %s/>' % (MID - 38, st(YELLOW)),
        '<rect x="%g" y="78" width="52" height="10" rx="5" fill="%s"/>' % (MID - 26, outline(YELLOW)),
        '<circle cx="%g" cy="60" r="10" %s/>' % (MID, st(lamp)),
        '<circle cx="%g" cy="57" r="3" fill="#FFFFFF" opacity="0.8"/>' % (MID - 3),
        # Pivot bolts.
        '<circle cx="%g" cy="%g" r="9" %s/>' % (MID - PIVOT_DX, PIVOT_Y, st(YELLOW)),
        '<circle cx="%g" cy="%g" r="9" %s/>' % (MID + PIVOT_DX, PIVOT_Y, st(YELLOW)),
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


def rail_end():
    # The rail's end at each edge of the play column: a rounded steel plate with a bolt, drawn
    # for the left end (the right end is the same picture turned round) and no taller than the
    # rail's own beam, so that it ends the beam rather than hanging below it.
    return svg(24, 40,
               '<rect x="2" y="4" width="22" height="32" rx="8" %s/>'
               '<circle cx="12" cy="20" r="4" %s/>'
               % (st(STEEL, 4, STEEL_LINE), st(YELLOW, 2)))


def main():
    write(ROOT, 'crane/crane_stand.svg', crane(False))
    write(ROOT, 'crane/crane_drop.svg', crane(True))
    write(ROOT, 'crane/cable.svg', cable())
    write(ROOT, 'crane/rail.svg', rail())
    write(ROOT, 'crane/rail_end.svg', rail_end())


if __name__ == '__main__':
    main()
