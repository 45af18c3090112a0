#!/usr/bin/env python3
"""Draws the interface pieces: window panel and title band, buttons, round icon buttons,
hearts, loading bar, toast, spinner, leaderboard rows and medals, the ad card, the tutorial
picture, the new-record ribbon and the game-over burst.

Pieces meant for nine-slice scaling keep every corner detail inside the slice margins listed
in the manifest, and their edges are plain runs of the same colours, so they stretch cleanly.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_common import INK, ROOT, lined, outline, shade, st, svg, write  # noqa: E402

CREAM = '#FFF6E5'
BROWN = '#6B4A2F'
YELLOW = '#FFC83D'
SKY = '#5BC0EB'
CORAL = '#F2708A'
GREEN = '#7CCB5B'


def panel():
    w, h = 600, 800
    return svg(w, h,
               # The panel's thickness: a darker cream lip beneath, then the face with its outline.
               '<rect x="2" y="10" width="596" height="788" rx="44" %s/>' % st('#E9D3AE', 4, BROWN)
               + '<rect x="2" y="2" width="596" height="784" rx="44" %s/>' % st(CREAM, 4, BROWN)
               + '<rect x="16" y="16" width="568" height="756" rx="32" fill="none" stroke="#F3E2C4" stroke-width="4"/>')


def title_band():
    c = '#FFB26B'
    return svg(520, 96,
               '<rect x="2" y="10" width="516" height="84" rx="38" fill="%s"/>' % shade(c, 0.78)
               + '<rect x="2" y="2" width="516" height="84" rx="38" %s/>' % st(c)
               + '<rect x="24" y="12" width="472" height="14" rx="7" fill="#FFFFFF" opacity="0.35"/>')


def button(c):
    w, h = 280, 110
    return svg(w, h,
               '<rect x="2" y="12" width="276" height="96" rx="40" %s/>' % st(shade(c, 0.78), 4, outline(c))
               + '<rect x="2" y="2" width="276" height="94" rx="40" %s/>' % st(c)
               + '<rect x="26" y="12" width="228" height="18" rx="9" fill="#FFFFFF" opacity="0.4"/>')


def round_button(c, icon):
    return svg(120, 120,
               '<circle cx="60" cy="64" r="51" %s/>' % st(shade(c, 0.78), 4, outline(c))
               + '<circle cx="60" cy="58" r="51" %s/>' % st(c)
               + '<path d="M 26 40 Q 60 14 94 40" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.4"/>'
               + icon)


def icon_fill(d, line):
    return '<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>' % (d, line)


def icons():
    out = {}
    ly = outline(YELLOW)
    out['ranking'] = round_button(YELLOW,
        # Trophy: cup, handles, stem and base.
        lined('M 40 44 Q 26 44 28 56 Q 30 66 44 66', ly, 10) + lined('M 40 44 Q 26 44 28 56 Q 30 66 44 66', '#FFFFFF', 4)
        + lined('M 80 44 Q 94 44 92 56 Q 90 66 76 66', ly, 10) + lined('M 80 44 Q 94 44 92 56 Q 90 66 76 66', '#FFFFFF', 4)
        + icon_fill('M 40 36 L 80 36 L 80 52 Q 80 74 60 76 Q 40 74 40 52 Z', ly)
        + '<rect x="54" y="74" width="12" height="10" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % ly
        + '<rect x="44" y="82" width="32" height="10" rx="4" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % ly
        + '<path d="M 60 44 L 63 51 L 70 52 L 65 57 L 66 64 L 60 60 L 54 64 L 55 57 L 50 52 L 57 51 Z" fill="%s"/>' % YELLOW)
    ls = outline(SKY)
    out['more_games'] = round_button(SKY, ''.join(
        '<rect x="%d" y="%d" width="24" height="24" rx="7" fill="%s" stroke="%s" stroke-width="4"/>'
        % (x, y, c, ls) for x, y, c in [(34, 32, '#FFFFFF'), (62, 32, YELLOW), (34, 60, CORAL), (62, 60, '#FFFFFF')]))
    out['pause'] = round_button(SKY, ''.join(
        '<rect x="%d" y="36" width="16" height="44" rx="6" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % (x, ls) for x in (40, 64)))
    lc = outline(CORAL)
    out['close'] = round_button(CORAL, lined('M 42 40 L 78 76 M 78 40 L 42 76', lc, 22) + lined('M 42 40 L 78 76 M 78 40 L 42 76', '#FFFFFF', 12))
    lg = outline(GREEN)
    out['play'] = round_button(GREEN, icon_fill('M 48 34 Q 48 30 52 32 L 84 54 Q 88 58 84 62 L 52 84 Q 48 86 48 82 Z', lg))
    return out


HEART = 'M 36 58 Q 8 40 6 24 Q 4 8 20 6 Q 31 5 36 16 Q 41 5 52 6 Q 68 8 66 24 Q 64 40 36 58 Z'


def heart(full):
    c = CORAL if full else '#E8DCCB'
    line = outline(CORAL) if full else '#A89276'
    body = '<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (HEART, c, line)
    if full:
        body += '<path d="M 16 16 Q 20 12 25 14" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
    else:
        body += '<path d="M 22 28 Q 36 22 50 28" fill="none" stroke="#C8B698" stroke-width="4" stroke-linecap="round" opacity="0"/>'
    return svg(72, 64, body)


def loading_track():
    return svg(480, 44, '<rect x="2" y="2" width="476" height="40" rx="20" %s/>' % st('#F3E2C4', 4, BROWN)
               + '<rect x="10" y="26" width="460" height="8" rx="4" fill="#E6CFA8"/>')


def loading_fill():
    return svg(480, 44, '<rect x="6" y="6" width="468" height="32" rx="16" %s/>' % st(YELLOW)
               + '<rect x="18" y="11" width="444" height="8" rx="4" fill="#FFFFFF" opacity="0.5"/>')


def toast():
    return svg(560, 100, '<rect x="2" y="2" width="556" height="96" rx="48" fill="%s" opacity="0.88" stroke="%s" stroke-width="4"/>'
               % (INK, '#FFF6E5'))


def spinner():
    out = []
    for i in range(8):
        a = i / 8 * 2 * math.pi
        x, y = 60 + 38 * math.sin(a), 60 - 38 * math.cos(a)
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFF6E5" stroke="%s" stroke-width="3" opacity="%.2f"/>'
                   % (x, y, 11 - i * 0.7, BROWN, 1 - i * 0.1))
    return svg(120, 120, ''.join(out))


def row(me):
    fill = '#FFF1C2' if me else '#FFFFFF'
    line = outline(YELLOW) if me else '#D8C2A0'
    return svg(560, 96, '<rect x="2" y="8" width="556" height="86" rx="28" fill="%s"/>' % shade(line, 1.3 if not me else 1.0)
               + '<rect x="2" y="2" width="556" height="86" rx="28" fill="%s" stroke="%s" stroke-width="4"/>' % (fill, line))


def medal(c):
    line = outline(c)
    return svg(64, 64,
               '<path d="M 18 4 L 28 4 L 34 26 L 22 30 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (SKY, outline(SKY))
               + '<path d="M 46 4 L 36 4 L 30 26 L 42 30 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (CORAL, outline(CORAL))
               + '<circle cx="32" cy="40" r="20" %s/>' % st(c, 4, line)
               + '<circle cx="32" cy="40" r="12" fill="none" stroke="%s" stroke-width="3" opacity="0.5"/>' % shade(c, 1.5))


def border_point(cx, cy, a, box):
    """Where a ray from (cx, cy) at angle a leaves the box (x0, y0, x1, y1), with the edge index."""
    x0, y0, x1, y1 = box
    dx, dy = math.cos(a), math.sin(a)
    best = None
    for edge, t in enumerate([(x1 - cx) / dx if dx > 1e-9 else None, (y1 - cy) / dy if dy > 1e-9 else None,
                              (x0 - cx) / dx if dx < -1e-9 else None, (y0 - cy) / dy if dy < -1e-9 else None]):
        if t is not None and (best is None or t < best[0]):
            best = (t, edge)
    t, edge = best
    return (cx + dx * t, cy + dy * t), edge


def wedge(cx, cy, a0, a1, box):
    x0, y0, x1, y1 = box
    corners = [(x1, y1), (x0, y1), (x0, y0), (x1, y0)]  # corner after edge 0 (right), 1 (bottom), 2, 3
    (p0, e0), (p1, e1) = border_point(cx, cy, a0, box), border_point(cx, cy, a1, box)
    pts = [(cx, cy), p0]
    e = e0
    while e != e1:
        pts.append(corners[e])
        e = (e + 1) % 4
    pts.append(p1)
    return 'M ' + ' L '.join('%.1f %.1f' % q for q in pts) + ' Z'


def ad_card():
    """An ad for a made-up soda, Fizzy Berry: picture on top, room for text and a button below."""
    w, h = 600, 900
    berry = '#B5477A'
    p = ['<rect x="2" y="10" width="596" height="888" rx="40" fill="#E9D3AE"/>',
         '<rect x="2" y="2" width="596" height="888" rx="40" %s/>' % st(CREAM, 4, BROWN),
         # Picture area: a pink-lilac block with sunbeams.
         '<path d="M 22 60 Q 22 22 60 22 L 540 22 Q 578 22 578 60 L 578 560 L 22 560 Z" fill="#FFD0DF"/>']
    # Sunbeams: each a wedge from the centre out to the picture's border, with the border's
    # corner included when a wedge spans it, so nothing spills past the picture area.
    box = (22, 22, 578, 560)
    for i in range(12):
        a0 = i / 12 * 2 * math.pi
        p.append('<path d="%s" fill="#FFFFFF" opacity="0.35"/>' % wedge(300, 300, a0, a0 + math.pi / 14, box))
    p.append('<path d="M 22 60 Q 22 22 60 22 L 540 22 Q 578 22 578 60 L 578 560 L 22 560 Z" fill="none" stroke="%s" stroke-width="4"/>' % shade('#FFD0DF', 0.7))
    # The can.
    p.append('<ellipse cx="300" cy="500" rx="120" ry="22" fill="#E8A8BF"/>')
    p.append('<rect x="210" y="150" width="180" height="350" rx="34" %s/>' % st(berry))
    p.append('<rect x="222" y="132" width="156" height="34" rx="14" %s/>' % st('#D5DEEA', 4, '#56647E'))
    p.append('<rect x="236" y="166" width="22" height="310" rx="11" fill="#FFFFFF" opacity="0.25"/>')
    p.append('<rect x="210" y="270" width="180" height="120" fill="#FFF6E5" stroke="%s" stroke-width="4"/>' % outline(berry))
    # Berry on the label with a leaf and a face.
    p.append('<circle cx="300" cy="332" r="40" %s/>' % st('#E0407A'))
    p.append('<path d="M 300 292 Q 320 270 336 284 Q 320 300 300 292 Z" %s/>' % st(GREEN))
    p.append(''.join('<circle cx="%d" cy="%d" r="3" fill="#FFD0DF"/>' % (x, y) for x, y in [(282, 316), (318, 318), (290, 350), (314, 346), (300, 332)]))
    # Bubbles rising.
    for x, y, r in [(150, 200, 20), (120, 320, 12), (440, 180, 16), (470, 300, 24), (160, 430, 14), (450, 430, 10), (420, 90, 9)]:
        p.append('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" opacity="0.7" stroke="#F2A0BE" stroke-width="3"/>' % (x, y, r))
        p.append('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF"/>' % (x - r * 0.35, y - r * 0.35, max(2, r * 0.25)))
    # Space for the game's text lines and its buttons below the picture.
    p.append('<rect x="60" y="600" width="480" height="12" rx="6" fill="#F3E2C4"/>')
    return svg(w, h, '\n'.join(p))


def tutorial_tap():
    """A hand taps the screen under the crane: tap to drop."""
    p = ['<rect x="2" y="2" width="396" height="296" rx="32" %s/>' % st('#CFEFFF', 4, '#7FB8D8')]
    # Crane and a held animal.
    p.append('<rect x="196" y="2" width="8" height="40" fill="#6F7C96"/>')
    p.append('<rect x="168" y="34" width="64" height="26" rx="12" %s/>' % st(YELLOW))
    p.append(lined('M 176 56 L 160 80 L 168 100', '#56647E', 14) + lined('M 176 56 L 160 80 L 168 100', '#D5DEEA', 6))
    p.append(lined('M 224 56 L 240 80 L 232 100', '#56647E', 14) + lined('M 224 56 L 240 80 L 232 100', '#D5DEEA', 6))
    p.append('<rect x="164" y="72" width="72" height="56" rx="16" %s/>' % st('#F8AFC0'))
    p.append('<circle cx="186" cy="96" r="4" fill="%s"/><circle cx="214" cy="96" r="4" fill="%s"/>' % (INK, INK))
    p.append('<ellipse cx="200" cy="110" rx="10" ry="7" fill="#F48CA8" stroke="#B0506A" stroke-width="3"/>')
    # Drop arrow.
    p.append(lined('M 200 144 L 200 184 M 186 172 L 200 186 L 214 172', '#FFFFFF', 10))
    p.append(lined('M 200 144 L 200 184 M 186 172 L 200 186 L 214 172', SKY, 5))
    # Tower top below.
    p.append('<circle cx="168" cy="228" r="12" %s/><circle cx="232" cy="228" r="12" %s/>' % (st('#B9835A'), st('#B9835A')))
    p.append('<rect x="150" y="226" width="100" height="70" rx="18" %s/>' % st('#B9835A'))
    p.append('<path d="M 176 252 Q 182 246 188 252 M 212 252 Q 218 246 224 252" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % INK)
    p.append('<ellipse cx="200" cy="268" rx="16" ry="11" fill="#F3D5AE"/><ellipse cx="200" cy="263" rx="5" ry="3.5" fill="#4A2E1E"/>')
    # Tap ripples and the hand.
    p.append('<circle cx="319" cy="158" r="26" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.9"/>')
    p.append('<circle cx="319" cy="158" r="42" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.5"/>')
    skin = '#FFE0C2'
    sl = '#B58A66'
    # A pointing hand: sleeve, fist with folded fingers and thumb, and the index finger on top.
    p.append('<rect x="300" y="262" width="70" height="32" rx="10" %s/>' % st(SKY))
    p.append('<rect x="294" y="196" width="82" height="76" rx="28" %s/>' % st(skin, 4, sl))
    p.append(''.join('<rect x="%d" y="%d" width="22" height="34" rx="11" %s/>' % (x, y, st(skin, 4, sl))
                     for x, y in [(328, 196), (350, 202)]))
    p.append('<ellipse cx="298" cy="238" rx="14" ry="20" transform="rotate(-20 298 238)" %s/>' % st(skin, 4, sl))
    p.append('<rect x="306" y="152" width="26" height="84" rx="13" %s/>' % st(skin, 4, sl))
    p.append('<path d="M 312 162 Q 318 156 326 160" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
    return svg(400, 300, '\n'.join(p))


def ribbon():
    c = CORAL
    line = outline(c)
    dark = shade(c, 0.75)
    p = [
        '<path d="M 8 50 L 80 50 L 80 126 L 8 126 L 34 88 Z" %s/>' % st(dark, 4, line),
        '<path d="M 432 50 L 360 50 L 360 126 L 432 126 L 406 88 Z" %s/>' % st(dark, 4, line),
        '<path d="M 60 24 Q 220 4 380 24 L 380 108 Q 220 88 60 108 Z" %s/>' % st(c, 4, line),
        '<path d="M 80 36 Q 220 18 360 36" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.4"/>',
    ]
    return svg(440, 140, '\n'.join(p))


def burst():
    cx, cy = 260, 130
    pts = []
    for i in range(32):
        a = i / 32 * 2 * math.pi
        r = 1.0 if i % 2 == 0 else 0.78
        pts.append((cx + 250 * r * math.cos(a), cy + 122 * r * math.sin(a)))
    d = 'M ' + ' L '.join('%.1f %.1f' % q for q in pts) + ' Z'
    pts2 = [(cx + (x - cx) * 0.8, cy + (y - cy) * 0.8) for x, y in pts]
    d2 = 'M ' + ' L '.join('%.1f %.1f' % q for q in pts2) + ' Z'
    return svg(520, 260, '<path d="%s" %s/>' % (d, st(YELLOW)) + '<path d="%s" fill="#FFE08A"/>' % d2)


def main():
    write(ROOT, 'ui/panel.svg', panel())
    write(ROOT, 'ui/panel_title_band.svg', title_band())
    write(ROOT, 'ui/button_primary.svg', button(YELLOW))
    write(ROOT, 'ui/button_secondary.svg', button(SKY))
    write(ROOT, 'ui/button_danger.svg', button(CORAL))
    for name, text in icons().items():
        write(ROOT, 'ui/icon_button_%s.svg' % name, text)
    write(ROOT, 'ui/heart_full.svg', heart(True))
    write(ROOT, 'ui/heart_empty.svg', heart(False))
    write(ROOT, 'ui/loading_bar_track.svg', loading_track())
    write(ROOT, 'ui/loading_bar_fill.svg', loading_fill())
    write(ROOT, 'ui/toast_bg.svg', toast())
    write(ROOT, 'ui/spinner.svg', spinner())
    write(ROOT, 'ui/leaderboard_row.svg', row(False))
    write(ROOT, 'ui/leaderboard_row_me.svg', row(True))
    for i, c in enumerate([YELLOW, '#D5DEEA', '#E0A26B'], 1):
        write(ROOT, 'ui/medal_%d.svg' % i, medal(c))
    write(ROOT, 'ui/ad_card.svg', ad_card())
    write(ROOT, 'ui/tutorial_tap.svg', tutorial_tap())
    write(ROOT, 'ui/badge_new_record.svg', ribbon())
    write(ROOT, 'ui/game_over_burst.svg', burst())


if __name__ == '__main__':
    main()
