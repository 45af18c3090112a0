#!/usr/bin/env python3
"""Draws the light effect sprites: three clouds, a shooting star, the landing puff and the
touch ring. All of them are white or near white so the game can fade them with opacity."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_common import ROOT, svg, write  # noqa: E402



def cloud_box(w, h, fill='#FFFFFF', line='#C4DDF2', under='#E6F2FC'):
    """A cloud that fills a w x h box: a flat base with three round bumps, a 4 px outline made
    of the same shapes 4 px larger beneath, and one soft shade along its underside."""
    base_top = h * 0.46
    base = (8, base_top, w - 16, h - 8 - base_top)
    bumps = [(w * 0.30, h * 0.50, h * 0.30), (w * 0.52, h * 0.42, h * 0.34), (w * 0.74, h * 0.54, h * 0.25)]

    def shapes(grow, colour):
        r = (base[3] + 2 * grow) / 2
        out = ['<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>'
               % (base[0] - grow, base[1] - grow, base[2] + 2 * grow, base[3] + 2 * grow, r, colour)]
        out += ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y, rr + grow, colour) for x, y, rr in bumps]
        return ''.join(out)

    shade_band = '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>' % (
        base[0] + base[3] * 0.4, h - 8 - base[3] * 0.42, base[2] - base[3] * 0.8, base[3] * 0.3, base[3] * 0.15, under)
    return svg(w, h, shapes(4, line) + shapes(0, fill) + shade_band)


def shooting_star():
    # Head at the lower left, tail streaming up to the right: it flies to the lower left.
    w, h = 260, 80
    hx, hy = 34, 58
    tail = ('<defs><linearGradient id="t" gradientUnits="userSpaceOnUse" x1="%d" y1="%d" x2="250" y2="10">'
            '<stop offset="0" stop-color="#FFF6D8" stop-opacity="0.95"/><stop offset="0.5" stop-color="#FFE38A" stop-opacity="0.5"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient></defs>'
            '<path d="M %d %d L 246 8 L 250 14 L %d %d Z" fill="url(#t)"/>' % (hx, hy, hx - 4, hy - 12, hx + 6, hy + 10))
    glow = '<circle cx="%d" cy="%d" r="20" fill="#FFF6D8" opacity="0.35"/>' % (hx, hy)
    r = 18
    # A plump four-pointed sparkle: the curve controls sit a little off the centre.
    c = 4
    star = ('<path d="M {x} {t} Q {xr} {yu} {r} {y} Q {xr} {yd} {x} {b} Q {xl} {yd} {l} {y} Q {xl} {yu} {x} {t} Z" '
            'fill="#FFFFFF" stroke="#FFC83D" stroke-width="3" stroke-linejoin="round"/>').format(
        x=hx, y=hy, t=hy - r, b=hy + r, l=hx - r, r=hx + r, xr=hx + c, xl=hx - c, yu=hy - c, yd=hy + c)
    return svg(w, h, tail + glow + star + '<circle cx="%d" cy="%d" r="5" fill="#FFF6D8"/>' % (hx, hy))


def landing_puff():
    w, h = 220, 80
    puffs = [(30, 52, 18), (64, 42, 24), (110, 36, 28), (156, 42, 24), (190, 52, 18), (110, 56, 18)]
    line = '#D9CBB6'
    out = ''.join('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r + 4, line) for x, y, r in puffs)
    out += ''.join('<circle cx="%d" cy="%d" r="%d" fill="#FFF9EE"/>' % (x, y, r) for x, y, r in puffs)
    out += ''.join('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF"/>' % (x - r * 0.3, y - r * 0.3, r * 0.35) for x, y, r in puffs[1:4])
    return svg(w, h, out)


def touch_ring():
    return svg(120, 120,
               '<circle cx="60" cy="60" r="50" fill="none" stroke="#FFFFFF" stroke-width="14" opacity="0.35"/>'
               '<circle cx="60" cy="60" r="48" fill="none" stroke="#5BC0EB" stroke-width="10"/>'
               '<circle cx="60" cy="60" r="48" fill="none" stroke="#FFFFFF" stroke-width="5"/>'
               '<circle cx="60" cy="60" r="30" fill="#FFFFFF" opacity="0.25"/>')


def main():
    write(ROOT, 'effects/cloud_1.svg', cloud_box(300, 130))
    write(ROOT, 'effects/cloud_2.svg', cloud_box(240, 104))
    write(ROOT, 'effects/cloud_3.svg', cloud_box(180, 80))
    write(ROOT, 'effects/shooting_star.svg', shooting_star())
    write(ROOT, 'effects/landing_puff.svg', landing_puff())
    write(ROOT, 'effects/touch_ring.svg', touch_ring())


if __name__ == '__main__':
    main()
