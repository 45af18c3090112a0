#!/usr/bin/env python3
"""Draws the eleven background strips of the tower view, bottom to top, each 720 x 1280.

The tower view shows the strips in the order 0, 1, 2, 3, 1, 2, 3, 4, 5, ... 10, 10, 10, so the
colour at each touching edge is shared: strip 0's top, strips 1 to 3 at both edges and strip 4's
bottom are one sky tone; from there every strip's top is the next strip's bottom, and strip 10
meets itself. Scenery never touches a top or bottom edge; where hills or roofs rise from below,
their feet fade into the sky tone through a haze gradient, so the seams stay invisible.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_common import ROOT, outline, shade, st, svg, write  # noqa: E402

W, H = 720, 1280

GROUND_SKY = '#4FA8E8'
S1 = '#6CBBF0'          # shared edge of strips 0..4
HIGH = '#8FD3FF'        # top of the high clouds
DUSK_TOP = '#F2708A'    # top of the sunset
STRATO_TOP = '#4A3C86'
AURORA_TOP = '#2A2C68'
NEAR_TOP = '#1B1F4A'
SPACE = '#0B0D24'
GRASS = '#7CCB5B'


def sky(gid, stops):
    """A vertical gradient over the whole strip; stops are (y in px, colour)."""
    s = ''.join('<stop offset="%.4f" stop-color="%s"/>' % (y / H, c) for y, c in stops)
    return ('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">%s'
            '</linearGradient></defs><rect x="0" y="0" width="%d" height="%d" fill="url(#%s)"/>'
            % (gid, H, s, W, H, gid))


def haze(gid, colour, y0, y1):
    """Sky-coloured mist from transparent at y0 to opaque at y1 (y1 at the bottom edge)."""
    return ('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%d" x2="0" y2="%d">'
            '<stop offset="0" stop-color="%s" stop-opacity="0"/><stop offset="1" stop-color="%s" stop-opacity="1"/>'
            '</linearGradient></defs><rect x="0" y="%d" width="%d" height="%d" fill="url(#%s)"/>'
            % (gid, y0, y1, colour, colour, y0, W, y1 - y0, gid))


def cloud(x, y, s, fill='#FFFFFF', opacity=1.0, line=None):
    """A flat cloud: a row of overlapping circles on a rounded base, with its soft shade below."""
    shade_c = shade(fill, 0.9)
    line = line or shade(fill, 0.78)
    circles = [(-60, 0, 34), (-20, -22, 44), (28, -12, 40), (62, 4, 28)]
    base = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>' % (
        x - 92 * s, y - 6 * s, 184 * s, 42 * s, 21 * s, fill)
    outline_part = ''.join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x + cx * s, y + cy * s, (r + 4) * s, line)
                           for cx, cy, r in circles) + '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>' % (
        x - 96 * s, y - 10 * s, 192 * s, 50 * s, 25 * s, line)
    body = ''.join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x + cx * s, y + cy * s, r * s, fill)
                   for cx, cy, r in circles) + base
    under = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>' % (
        x - 84 * s, y + 18 * s, 168 * s, 16 * s, 8 * s, shade_c)
    return '<g opacity="%g">%s%s%s</g>' % (opacity, outline_part, body, under)


def stars(rng, n, y0, y1, colour='#FFFFFF', big=0.15, opacity=(0.5, 1.0)):
    out = []
    for _ in range(n):
        x = rng.uniform(10, W - 10)
        y = rng.uniform(y0, y1)
        o = rng.uniform(*opacity)
        if rng.random() < big:
            r = rng.uniform(5, 8)
            # A four-pointed sparkle.
            out.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" '
                       'fill="%s" opacity="%.2f"/>' % (x, y - r * 1.6, x, y, x + r * 1.6, y, x, y, x, y + r * 1.6, x, y,
                                                      x - r * 1.6, y, x, y, x, y - r * 1.6, colour, o))
        else:
            out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%.2f"/>' % (x, y, rng.uniform(1.5, 3.2), colour, o))
    return ''.join(out)


def birds(points, colour='#3E6E9A'):
    return ''.join('<path d="M %d %d Q %d %d %d %d Q %d %d %d %d" fill="none" stroke="%s" stroke-width="4" '
                   'stroke-linecap="round" stroke-linejoin="round"/>'
                   % (x - 14, y, x - 7, y - 8, x, y, x + 7, y - 8, x + 14, y, colour) for x, y in points)


def house(x, base, w, h, wall, roof):
    """A cottage: wall, pitched roof, door and a window, all with outlines."""
    top = base - h
    parts = [
        '<rect x="%d" y="%d" width="%d" height="%d" rx="6" %s/>' % (x, top, w, h, st(wall)),
        '<path d="M %d %d L %d %d L %d %d Z" %s/>' % (x - 12, top + 6, x + w / 2, top - w * 0.55, x + w + 12, top + 6, st(roof)),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="8" %s/>' % (x + w * 0.38, base - h * 0.48, w * 0.24, h * 0.48 - 2, st('#B9835A')),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="4" %s/>' % (x + w * 0.1, top + h * 0.18, w * 0.2, w * 0.2, st('#FFE9A8', 3)),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="4" %s/>' % (x + w * 0.7, top + h * 0.18, w * 0.2, w * 0.2, st('#FFE9A8', 3)),
    ]
    return ''.join(parts)


def tree(x, base, s, leaf='#5DB548'):
    return ('<rect x="%g" y="%g" width="%g" height="%g" rx="5" %s/>' % (x - 7 * s, base - 40 * s, 14 * s, 40 * s, st('#A8703F'))
            + '<circle cx="%g" cy="%g" r="%g" %s/>' % (x, base - 62 * s, 32 * s, st(leaf)))


def strip0():
    """Meadow and village: the ground the tower stands on, calm sky for the lobby above."""
    rng = random.Random(0)
    p = [sky('g0', [(0, S1), (1000, GROUND_SKY), (1280, GROUND_SKY)])]
    p.append(cloud(150, 260, 0.8, opacity=0.9))
    p.append(cloud(590, 470, 0.6, opacity=0.8))
    # Far hills, then near hills, then the village and the meadow.
    p.append('<path d="M 0 980 Q 120 880 260 950 Q 380 1010 480 930 Q 600 850 720 940 L 720 1280 L 0 1280 Z" %s/>' % st('#A8DC8C', 4, '#7DB565'))
    p.append('<path d="M 0 1040 Q 160 960 330 1030 Q 500 1090 720 1000 L 720 1280 L 0 1280 Z" %s/>' % st('#93D472', 4, '#6AA84E'))
    p.append(tree(40, 1070, 0.9, '#5DB548'))
    p.append(house(80, 1095, 96, 76, '#FFF6E5', '#F2708A'))
    p.append(tree(215, 1080, 0.8, '#4FA63E'))
    p.append(house(470, 1090, 88, 70, '#FFF6E5', '#5BC0EB'))
    p.append(house(590, 1100, 100, 84, '#FFE3B8', '#FFB26B'))
    p.append(tree(690, 1085, 0.8, '#5DB548'))
    # Meadow in front, with a lighter shade band and flowers.
    p.append('<path d="M 0 1110 Q 360 1080 720 1110 L 720 1280 L 0 1280 Z" %s/>' % st(GRASS, 4, '#5A9E40'))
    p.append('<path d="M 0 1140 Q 360 1114 720 1140 L 720 1160 Q 360 1136 0 1160 Z" fill="#8ED66F"/>')
    for _ in range(26):
        x, y = rng.uniform(16, 704), rng.uniform(1160, 1262)
        c = rng.choice(['#FFFFFF', '#FFC83D', '#F2708A'])
        p.append('<circle cx="%.0f" cy="%.0f" r="5" fill="%s"/><circle cx="%.0f" cy="%.0f" r="2" fill="#FFE9A8"/>' % (x, y, c, x, y))
    return svg(W, H, '\n'.join(p))


def strip1():
    """Hills: green hilltops rise at both sides out of the low haze; a kite and a few birds."""
    p = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, S1)]
    # Paler, farther hills behind the near ones give the sides some depth.
    p.append('<path d="M -10 1240 L -10 900 Q 120 780 250 860 Q 320 910 340 1240 Z" %s/>' % st('#B9E3A6', 4, '#8CC479'))
    p.append('<path d="M 730 1240 L 730 800 Q 600 700 470 820 Q 400 900 390 1240 Z" %s/>' % st('#B2E09C', 4, '#86BF70'))
    p.append('<path d="M -10 1240 L -10 760 Q 60 640 150 720 Q 220 790 250 1000 L 260 1240 Z" %s/>' % st('#9AD77E', 4, '#6FB157'))
    p.append('<path d="M 730 1240 L 730 640 Q 650 520 560 640 Q 490 740 470 1000 L 460 1240 Z" %s/>' % st('#8ACD6C', 4, '#63A64A'))
    p.append('<path d="M 60 700 Q 100 680 130 720" fill="none" stroke="#C5EBB0" stroke-width="10" stroke-linecap="round"/>')
    p.append('<path d="M 620 600 Q 650 590 680 620" fill="none" stroke="#B5E59C" stroke-width="10" stroke-linecap="round"/>')
    p.append(tree(120, 740, 0.7, '#4FA63E'))
    p.append(tree(590, 660, 0.8, '#4FA63E'))
    # A windmill on top of the right hill.
    p.append('<rect x="636" y="540" width="30" height="70" rx="6" %s/>' % st('#FFF6E5', 4, '#B58A66'))
    p.append('<path d="M 632 546 L 651 516 L 670 546 Z" %s/>' % st('#F2708A'))
    p.append(''.join('<rect x="647" y="476" width="8" height="56" rx="4" transform="rotate(%d 651 532)" %s/>' % (a, st('#FFFFFF', 3, '#9AA8BE')) for a in (20, 110, 200, 290)))
    p.append('<circle cx="651" cy="532" r="7" %s/>' % st('#FFC83D', 3))
    p.append(haze('h1', S1, 820, 1200))
    p.append('<rect x="0" y="1200" width="%d" height="80" fill="%s"/>' % (W, S1))
    # A kite on its string.
    p.append('<path d="M 420 330 Q 380 520 300 640" fill="none" stroke="#FFFFFF" stroke-width="2.5" opacity="0.8"/>')
    p.append('<path d="M 420 250 L 468 310 L 420 380 L 372 310 Z" %s/>' % st('#FFC83D'))
    p.append('<path d="M 420 250 L 420 380 M 372 310 L 468 310" stroke="#B08A2A" stroke-width="3"/>')
    p.append('<path d="M 420 380 Q 410 410 428 430 Q 444 450 430 480" fill="none" stroke="#F2708A" stroke-width="5" stroke-linecap="round"/>')
    p.append(birds([(200, 300), (240, 270), (560, 420)]))
    return svg(W, H, '\n'.join(p))


def roof_building(x, top, w, wall, roof, kind):
    parts = ['<rect x="%d" y="%d" width="%d" height="%d" rx="6" %s/>' % (x, top, w, 1300 - top, st(wall))]
    if kind == 'spire':
        parts.append('<path d="M %d %d L %d %d L %d %d Z" %s/>' % (x - 8, top + 4, x + w / 2, top - 150, x + w + 8, top + 4, st(roof)))
        parts.append('<circle cx="%d" cy="%d" r="8" %s/>' % (x + w / 2, top - 156, st('#FFC83D')))
    elif kind == 'dome':
        parts.append('<path d="M %d %d Q %d %d %d %d Z" %s/>' % (x - 6, top + 4, x + w / 2, top - w * 0.9, x + w + 6, top + 4, st(roof)))
    else:
        parts.append('<path d="M %d %d L %d %d L %d %d Z" %s/>' % (x - 10, top + 4, x + w / 2, top - w * 0.5, x + w + 10, top + 4, st(roof)))
        parts.append('<rect x="%d" y="%d" width="18" height="40" rx="3" %s/>' % (x + w * 0.7, top - w * 0.42, st('#C98A63')))
    for row in range(4):
        for col in range(2):
            parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="5" %s/>' % (
                x + w * (0.18 + col * 0.44), top + 40 + row * 90, w * 0.2, 44, st('#FFE9A8', 3)))
    return ''.join(parts)


def strip2():
    """Town roofs: the tops of a clock tower and tall houses peek in from both sides."""
    p = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, S1)]
    p.append(roof_building(-20, 700, 120, '#FFE3B8', '#F2708A', 'spire'))
    p.append(roof_building(110, 900, 110, '#FFF6E5', '#5BC0EB', 'gable'))
    p.append(roof_building(600, 620, 140, '#FFF6E5', '#FFB26B', 'dome'))
    p.append(roof_building(490, 880, 100, '#FFE3B8', '#9A7BD1', 'gable'))
    # A clock on the tower.
    p.append('<circle cx="40" cy="760" r="26" %s/><path d="M 40 760 L 40 744 M 40 760 L 52 766" stroke="#6B4A2F" stroke-width="4" stroke-linecap="round"/>' % st('#FFFFFF', 4, '#6B4A2F'))
    p.append(haze('h2', S1, 880, 1200))
    p.append('<rect x="0" y="1200" width="%d" height="80" fill="%s"/>' % (W, S1))
    # Bunting between the roofs and a hot-air balloon.
    p.append('<path d="M 70 560 Q 360 700 650 480" fill="none" stroke="#FFFFFF" stroke-width="3"/>')
    for i in range(9):
        t = (i + 0.5) / 9
        x = (1 - t) ** 2 * 70 + 2 * (1 - t) * t * 360 + t * t * 650
        y = (1 - t) ** 2 * 560 + 2 * (1 - t) * t * 700 + t * t * 480
        c = ['#F2708A', '#FFC83D', '#5BC0EB'][i % 3]
        p.append('<path d="M %.0f %.0f L %.0f %.0f L %.0f %.0f Z" %s/>' % (x - 14, y - 2, x + 14, y - 2, x, y + 26, st(c, 3)))
    p.append('<path d="M 360 160 Q 430 160 430 240 Q 430 300 380 340 L 340 340 Q 290 300 290 240 Q 290 160 360 160 Z" %s/>' % st('#F2708A'))
    p.append('<path d="M 360 160 Q 390 200 388 340 L 332 340 Q 330 200 360 160 Z" fill="#FFC83D"/>')
    p.append('<path d="M 360 160 Q 430 160 430 240 Q 430 300 380 340 L 340 340 Q 290 300 290 240 Q 290 160 360 160 Z" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % outline('#F2708A'))
    p.append('<path d="M 344 342 L 348 372 M 376 342 L 372 372" stroke="#6B4A2F" stroke-width="3"/>')
    p.append('<rect x="342" y="370" width="36" height="28" rx="6" %s/>' % st('#B9835A'))
    return svg(W, H, '\n'.join(p))


def strip3():
    """Low clouds: wide cloud banks drift past at both sides."""
    p = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, S1)]
    p.append(cloud(80, 300, 1.3))
    p.append(cloud(640, 560, 1.1))
    p.append(cloud(120, 860, 1.0, opacity=0.95))
    p.append(cloud(600, 1080, 1.4))
    p.append(cloud(380, 700, 0.55, opacity=0.7))
    p.append(birds([(420, 220), (455, 196)]))
    return svg(W, H, '\n'.join(p))


def strip4():
    """High clouds: thin white wisps, the sky getting lighter, a little aeroplane."""
    p = [sky('g4', [(0, HIGH), (1280, S1)])]
    for x, y, w in [(140, 240, 260), (520, 420, 300), (260, 700, 340), (580, 960, 240), (120, 1100, 200)]:
        p.append('<rect x="%d" y="%d" width="%d" height="18" rx="9" fill="#FFFFFF" opacity="0.7"/>' % (x - w / 2, y, w))
        p.append('<rect x="%d" y="%d" width="%d" height="14" rx="7" fill="#FFFFFF" opacity="0.5"/>' % (x - w / 2 + 50, y + 26, w * 0.6))
    # Aeroplane with its trail.
    p.append('<rect x="160" y="547" width="260" height="8" rx="4" fill="#FFFFFF" opacity="0.6"/>')
    p.append('<path d="M 420 536 L 520 536 Q 548 542 520 556 L 420 556 Q 410 546 420 536 Z" %s/>' % st('#FFFFFF', 4, '#7A8CA8'))
    p.append('<path d="M 468 540 L 440 506 L 458 506 L 496 540 Z" %s/>' % st('#F2708A'))
    p.append('<path d="M 466 552 L 440 586 L 458 586 L 494 552 Z" %s/>' % st('#F2708A'))
    p.append('<path d="M 426 538 L 414 516 L 426 516 L 440 538 Z" %s/>' % st('#F2708A'))
    for i in range(3):
        p.append('<circle cx="%d" cy="544" r="4" fill="#5BC0EB"/>' % (480 + i * 14))
    return svg(W, H, '\n'.join(p))


def strip5():
    """Sunset: from light blue into warm dusk, a large low sun and pink-lit clouds."""
    p = [sky('g5', [(0, DUSK_TOP), (380, '#FF9A7A'), (700, '#FFB26B'), (1000, '#FFD9A8'), (1280, HIGH)])]
    p.append('<circle cx="470" cy="760" r="170" fill="#FFE9B0" opacity="0.35"/>')
    p.append('<circle cx="470" cy="760" r="125" fill="#FFE9B0" opacity="0.5"/>')
    p.append('<circle cx="470" cy="760" r="92" %s/>' % st('#FFF0C2', 4, '#FFC27A'))
    p.append(cloud(160, 560, 1.0, fill='#FFD0C0', line='#E89A8E'))
    p.append(cloud(600, 980, 0.9, fill='#FFE0C8', line='#EAAE94'))
    p.append(cloud(230, 1120, 0.7, fill='#FFEBDC', line='#EDBBA6', opacity=0.9))
    p.append(cloud(560, 300, 0.8, fill='#FFB8B4', line='#DB8590'))
    p.append(birds([(260, 760), (296, 736), (330, 770)], '#8E4A5A'))
    return svg(W, H, '\n'.join(p))


def strip6():
    """Stratosphere: coral fading into violet, a weather balloon, the first faint stars."""
    rng = random.Random(6)
    p = [sky('g6', [(0, STRATO_TOP), (600, '#9A5BA6'), (1280, DUSK_TOP)])]
    p.append(stars(rng, 26, 20, 520, big=0.1, opacity=(0.3, 0.8)))
    # Weather balloon with its instrument box.
    p.append('<path d="M 230 720 L 230 860" stroke="#FFFFFF" stroke-width="3" opacity="0.9"/>')
    p.append('<ellipse cx="230" cy="640" rx="74" ry="84" %s/>' % st('#FFF6E5', 4, '#B58A9E'))
    p.append('<ellipse cx="206" cy="606" rx="18" ry="26" fill="#FFFFFF"/>')
    p.append('<rect x="210" y="858" width="40" height="34" rx="6" %s/>' % st('#FFC83D'))
    p.append('<circle cx="230" cy="875" r="6" fill="#F2708A"/>')
    # Thin high streaks of cloud.
    for x, y, w in [(540, 980, 280), (500, 1140, 200), (600, 420, 180)]:
        p.append('<rect x="%d" y="%d" width="%d" height="12" rx="6" fill="#FFD0E0" opacity="0.45"/>' % (x - w / 2, y, w))
    return svg(W, H, '\n'.join(p))


def aurora_band(gid, y, amp, colour1, colour2, thick, opacity):
    """An aurora curtain: a bright wavy lower hem that fades out upward."""
    pts = [(-20 + i * 110, y + amp * math.sin(i * 1.3)) for i in range(8)]
    hem = ' '.join('Q %g %g %g %g' % (a[0] + 55, a[1] + amp * 0.7 * (1 if i % 2 else -1), b[0], b[1])
                   for i, (a, b) in enumerate(zip(pts, pts[1:])))
    rev = list(reversed(pts))
    crown = ' '.join('Q %g %g %g %g' % (a[0] - 55, a[1] - thick - amp * 0.5 * (1 if i % 2 else -1), b[0], b[1] - thick)
                     for i, (a, b) in enumerate(zip(rev, rev[1:])))
    d = 'M %g %g %s L %g %g %s Z' % (pts[0][0], pts[0][1], hem, rev[0][0], rev[0][1] - thick, crown)
    top = y - thick - amp
    bottom = y + amp
    rays = ''
    return ('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%g" x2="0" y2="%g">'
            '<stop offset="0" stop-color="%s" stop-opacity="0"/>'
            '<stop offset="0.7" stop-color="%s" stop-opacity="0.55"/><stop offset="1" stop-color="%s" stop-opacity="0.95"/>'
            '</linearGradient></defs><g opacity="%g"><path d="%s" fill="url(#%s)"/>%s</g>'
            % (gid, top, bottom, colour2, colour1, colour1, opacity, d, gid, rays))


def strip7():
    """Aurora: green and teal curtains ripple across a deep violet sky."""
    rng = random.Random(7)
    p = [sky('g7', [(0, AURORA_TOP), (1280, STRATO_TOP)])]
    p.append(stars(rng, 60, 12, 1268, big=0.12))
    p.append(aurora_band('a1', 300, 40, '#7CF2B0', '#5BC0EB', 220, 0.8))
    p.append(aurora_band('a2', 620, 55, '#5BE3C8', '#9A7BD1', 260, 0.7))
    p.append(aurora_band('a3', 920, 35, '#A8F27C', '#5BE3C8', 180, 0.55))
    return svg(W, H, '\n'.join(p))


def strip8():
    """Near space with the moon: a big friendly moon with craters, stars and a satellite."""
    rng = random.Random(8)
    p = [sky('g8', [(0, NEAR_TOP), (1280, AURORA_TOP)])]
    p.append(stars(rng, 80, 12, 1268, big=0.12))
    p.append('<circle cx="480" cy="520" r="210" fill="#FFF6D8" opacity="0.08"/>')
    p.append('<circle cx="480" cy="520" r="170" fill="#FFF6D8" opacity="0.12"/>')
    p.append('<circle cx="480" cy="520" r="130" %s/>' % st('#F4EDCF', 4, '#B9AE86'))
    p.append('<path d="M 420 410 Q 560 420 590 560 Q 570 630 500 648 Q 600 560 520 440 Q 480 410 420 410 Z" fill="#E2D8B0"/>')
    for cx, cy, r in [(430, 470, 22), (520, 560, 30), (420, 580, 14), (540, 450, 12)]:
        p.append('<circle cx="%d" cy="%d" r="%d" %s/>' % (cx, cy, r, st('#E2D8B0', 3, '#B9AE86')))
    # A satellite.
    p.append('<g transform="rotate(-20 180 960)">'
             '<rect x="100" y="945" width="54" height="30" rx="4" %s/>'
             '<rect x="206" y="945" width="54" height="30" rx="4" %s/>'
             '<rect x="154" y="956" width="52" height="8" fill="#B8C4D6"/>'
             '<rect x="160" y="936" width="40" height="48" rx="10" %s/>'
             '<circle cx="180" cy="960" r="8" fill="#F2708A"/></g>' % (st('#5BC0EB'), st('#5BC0EB'), st('#FFC83D')))
    return svg(W, H, '\n'.join(p))


def strip9():
    """Stars: a dense, twinkling star field, a constellation and a distant nebula glow."""
    rng = random.Random(9)
    p = [sky('g9', [(0, SPACE), (1280, NEAR_TOP)])]
    p.append('<ellipse cx="220" cy="700" rx="260" ry="140" fill="#B59BE0" opacity="0.16" transform="rotate(-25 220 700)"/>')
    p.append('<ellipse cx="220" cy="700" rx="150" ry="70" fill="#FF9FC0" opacity="0.16" transform="rotate(-25 220 700)"/>')
    p.append(stars(rng, 140, 12, 1268, big=0.12))
    con = [(470, 260), (540, 300), (600, 280), (640, 360), (580, 430)]
    p.append('<path d="M %s" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.35"/>' % ' L '.join('%d %d' % c for c in con))
    p.append(''.join('<circle cx="%d" cy="%d" r="5" fill="#FFF6D8"/>' % c for c in con))
    return svg(W, H, '\n'.join(p))


def strip10():
    """Deep space with planets; repeats above itself, so nothing touches its top or bottom."""
    rng = random.Random(10)
    p = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, SPACE)]
    p.append(stars(rng, 120, 12, 1268, big=0.1))
    # Ringed planet.
    p.append('<ellipse cx="200" cy="380" rx="150" ry="34" transform="rotate(-15 200 380)" fill="none" stroke="#6A4F9E" stroke-width="22"/>')
    p.append('<circle cx="200" cy="380" r="90" %s/>' % st('#9A7BD1', 4, '#5E4890'))
    p.append('<path d="M 118 350 Q 200 330 282 352 L 286 378 Q 200 356 114 376 Z" fill="#B59BE0"/>')
    p.append('<path d="M 120 420 Q 200 404 280 424 L 270 446 Q 200 430 130 444 Z" fill="#8467C2"/>')
    # The front half of the ring, drawn over the planet.
    p.append('<path d="M 54 414 Q 200 440 346 346" fill="none" stroke="#B59BE0" stroke-width="14" stroke-linecap="round" '
             'transform="rotate(0 200 380)"/>')
    # Small coral planet and a blue one with a moon.
    p.append('<circle cx="560" cy="760" r="54" %s/>' % st('#F2708A'))
    p.append('<circle cx="540" cy="742" r="14" fill="#F79AAE"/><circle cx="580" cy="784" r="9" fill="#D45A74"/>')
    p.append('<circle cx="160" cy="1040" r="40" %s/>' % st('#5BC0EB'))
    p.append('<path d="M 128 1030 Q 160 1016 192 1030" fill="none" stroke="#8FD3FF" stroke-width="8" stroke-linecap="round"/>')
    p.append('<circle cx="236" cy="996" r="12" %s/>' % st('#D5DEEA', 3))
    # A spiral galaxy far away.
    p.append('<ellipse cx="520" cy="1130" rx="70" ry="26" transform="rotate(-20 520 1130)" fill="#9A7BD1" opacity="0.35"/>')
    p.append('<ellipse cx="520" cy="1130" rx="30" ry="12" transform="rotate(-20 520 1130)" fill="#FFF6D8" opacity="0.7"/>')
    return svg(W, H, '\n'.join(p))


STRIPS = [('meadow', strip0), ('hills', strip1), ('town_roofs', strip2), ('low_clouds', strip3),
          ('high_clouds', strip4), ('sunset', strip5), ('stratosphere', strip6), ('aurora', strip7),
          ('near_space', strip8), ('stars', strip9), ('deep_space', strip10)]


def main():
    for i, (name, f) in enumerate(STRIPS):
        write(ROOT, 'backgrounds/bg_%02d_%s.svg' % (i, name), f())


if __name__ == '__main__':
    main()
