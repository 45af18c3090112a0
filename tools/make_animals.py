#!/usr/bin/env python3
"""Draws the stackable animals: eight kinds, five poses each, one SVG per kind and pose.

Every picture is 170 x 160 with the body in the same box (10, 34, 150 x 120 including its
outline) so that the poses swap without a jump and the body is the collider. Ears, horns of
hair and eye bumps rise into the 34 px above the box. Only flat fills and 4 px strokes in a
darker tone of the fill are used, so SDL2_image's rasteriser draws them as they are meant.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art_common import INK, ROOT, outline, shade, st, svg, write  # noqa: E402

W, H = 170, 160
CX = 85
BODY = (12, 36, 146, 116)  # the stroke's outer edge lands on the box (10, 34, 150, 120)
MOUTH = '#7A2E2E'
TONGUE = '#F2708A'
BLUSH = '#FF8FA3'
POSES = ['hold', 'drop', 'stand_center', 'stand_left', 'stand_right']


def ink(width=4.5, colour=INK):
    return ('fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"'
            % (colour, width))


class Kind:
    def __init__(self, name, fill, ey=80, eye=INK, arc=INK, ex=27, mouth_y=116, cheeks=True, brows=True, shift=12):
        self.name, self.fill, self.ey, self.eye, self.arc, self.ex = name, fill, ey, eye, arc, ex
        self.brows, self.shift = brows, shift
        self.mouth_y, self.cheeks = mouth_y, cheeks

    def behind(self, p):  # parts behind the body (ears)
        return ''

    def body(self, p):
        x, y, w, h = BODY
        return '<rect x="%d" y="%d" width="%d" height="%d" rx="30" %s/>' % (x, y, w, h, st(self.fill))

    def marks(self, p):  # patches on the body, drawn under the face
        return ''

    def under_face(self, p):  # shapes the eyes sit on
        return ''

    def muzzle(self, p):
        return ''

    def front(self, p):  # parts over the face (floppy ears, whiskers)
        return ''

    def feet(self):
        f = shade(self.fill, 0.86)
        return ''.join('<ellipse cx="%d" cy="143" rx="17" ry="8" %s/>' % (CX + dx, st(f, line=outline(self.fill)))
                       for dx in (-36, 36))


def lean(p):
    return {'stand_left': -1, 'stand_right': 1}.get(p, 0)


def eyes(k, p):
    out = []
    d = lean(p)
    for s in (-1, 1):
        x, y = CX + s * k.ex, k.ey
        if p == 'hold':
            out.append('<ellipse cx="%d" cy="%d" rx="5.5" ry="7" fill="%s"/>' % (x, y, k.eye))
            out.append('<circle cx="%g" cy="%g" r="2.2" fill="#FFFFFF"/>' % (x + 1.8, y - 2.5))
        elif p == 'drop':
            out.append('<circle cx="%d" cy="%d" r="12" %s/>' % (x, y, st('#FFFFFF', 3.5, INK)))
            out.append('<circle cx="%d" cy="%d" r="4.5" fill="%s"/>' % (x, y + 1, INK))
            if k.brows:
                out.append('<path d="M %d %d Q %d %d %d %d" %s/>' % (x - 9, y - 19 - 2, x, y - 25 - 2, x + 9, y - 19 - 2, ink(3.5)))
        elif p == 'stand_center':
            out.append('<path d="M %d %d Q %d %d %d %d" %s/>' % (x - 8, y + 3, x, y - 8, x + 8, y + 3, ink(5, k.arc)))
        else:
            # Wobbling: white eyes looking down to the side the animal hangs over, one brow
            # raised in worry.
            out.append('<circle cx="%d" cy="%d" r="10" %s/>' % (x, y, st('#FFFFFF', 3.5, INK)))
            out.append('<circle cx="%d" cy="%d" r="4.5" fill="%s"/>' % (x + d * 4, y + 3, INK))
            bx = x
            tilt = 3 * s
            if k.brows:
                out.append('<path d="M %d %d L %d %d" %s/>' % (bx - 8, y - 17 - tilt, bx + 8, y - 17 + tilt, ink(3.5)))
    return ''.join(out)


def mouth(k, p):
    y = k.mouth_y
    if p == 'hold':
        return '<path d="M %d %d Q %d %d %d %d" %s/>' % (CX - 8, y, CX, y + 6, CX + 8, y, ink(4))
    if p == 'drop':
        return '<ellipse cx="%d" cy="%d" rx="7" ry="9" %s/>' % (CX, y + 4, st(MOUTH, 3.5, INK))
    if p == 'stand_center':
        return ('<path d="M %d %d Q %d %d %d %d Z" %s/>' % (CX - 13, y - 2, CX, y + 16, CX + 13, y - 2, st(MOUTH, 3.5, INK))
                + '<path d="M %d %d Q %d %d %d %d Z" fill="%s"/>' % (CX - 6, y + 7, CX, y + 3, CX + 6, y + 7, TONGUE))
    return '<path d="M %d %d Q %d %d %d %d Q %d %d %d %d" %s/>' % (
        CX - 11, y + 3, CX - 5.5, y - 3, CX, y + 3, CX + 5.5, y + 9, CX + 11, y + 3, ink(4))


def cheeks(k, p):
    if not k.cheeks or p in ('drop',):
        return ''
    return ''.join('<ellipse cx="%d" cy="%d" rx="11" ry="7" fill="%s" opacity="0.55"/>' % (CX + s * 48, k.ey + 24, BLUSH)
                   for s in (-1, 1))


def sweat(k, p):
    d = lean(p)
    if p == 'drop':
        x, y = CX + 60, 54
    elif d:
        x, y = CX - d * 58, 58
    else:
        return ''
    return ('<path d="M {x} {a} C {l4} {b}, {l8} {c}, {l8} {e} C {l8} {f}, {r8} {f}, {r8} {e} C {r8} {c}, {r4} {b}, {x} {a} Z" %s/>'
            .format(x=x, a=y - 11, b=y - 3, c=y + 1, e=y + 5, f=y + 11, l4=x - 4, l8=x - 7, r4=x + 4, r8=x + 7)
            % st('#BFE8FF', 3, '#4FA8E8'))


def picture(k, p):
    d = lean(p)
    face = k.under_face(p) + eyes(k, p) + k.muzzle(p) + mouth(k, p) + cheeks(k, p)
    # Leaning: the head side of the face and the ears slide toward the overhang.
    shift = d * k.shift
    ears_tilt = d * -6
    parts = [
        '<g transform="rotate(%g %d 60)">%s</g>' % (ears_tilt, CX, k.behind(p)),
        k.body(p),
        k.marks(p),
        k.feet(),
        '<g transform="translate(%d 0)">%s</g>' % (shift, face),
        '<g transform="rotate(%g %d 60)">%s</g>' % (ears_tilt * 0.6, CX, k.front(p)),
        sweat(k, p),
    ]
    return svg(W, H, '\n'.join(x for x in parts if x))


class Bear(Kind):
    def __init__(self):
        super().__init__('bear', '#B9835A')

    def behind(self, p):
        inner = '#F0C79A'
        return ''.join('<circle cx="%d" cy="34" r="20" %s/><circle cx="%d" cy="36" r="10" fill="%s"/>'
                       % (CX + s * 46, st(self.fill), CX + s * 46, inner) for s in (-1, 1))

    def muzzle(self, p):
        return ('<ellipse cx="%d" cy="110" rx="27" ry="20" %s/>' % (CX, st('#F3D5AE', 3.5, outline(self.fill)))
                + '<ellipse cx="%d" cy="101" rx="8" ry="6" fill="%s"/>' % (CX, '#4A2E1E'))


class Panda(Kind):
    def __init__(self):
        super().__init__('panda', '#FAFAFA', eye='#101018', arc='#FFFFFF', mouth_y=112)

    def body(self, p):
        x, y, w, h = BODY
        return '<rect x="%d" y="%d" width="%d" height="%d" rx="30" %s/>' % (x, y, w, h, st(self.fill, line='#5C5C70'))

    def behind(self, p):
        return ''.join('<circle cx="%d" cy="36" r="20" %s/>' % (CX + s * 46, st('#3E3E4E', line='#24242E'))
                       for s in (-1, 1))

    def marks(self, p):
        # Dark shoulders band so the panda reads as a panda, then the eye patches.
        out = '<path d="M 14 130 Q 85 118 156 130 Q 154 148 128 150 L 42 150 Q 16 148 14 130 Z" fill="#3E3E4E"/>'
        return out

    def feet(self):
        return ''.join('<ellipse cx="%d" cy="143" rx="17" ry="8" %s/>' % (CX + dx, st('#2E2E3A', line='#1E1E28'))
                       for dx in (-36, 36))

    def under_face(self, p):
        return ''.join('<ellipse cx="%d" cy="%d" rx="15" ry="18" transform="rotate(%d %d %d)" fill="#3E3E4E"/>'
                          % (CX + s * 27, self.ey + 2, s * -25, CX + s * 27, self.ey + 2) for s in (-1, 1))

    def muzzle(self, p):
        return '<ellipse cx="%d" cy="101" rx="8" ry="5.5" fill="#2A2A34"/>' % CX



class Pig(Kind):
    def __init__(self):
        super().__init__('pig', '#F8AFC0', mouth_y=124)

    def behind(self, p):
        return ''.join('<path d="M %d 48 L %d 12 L %d 44 Z" %s/>' % (CX + s * 28, CX + s * 56, CX + s * 66, st(self.fill))
                       for s in (-1, 1))

    def muzzle(self, p):
        c = '#F48CA8'
        return ('<ellipse cx="%d" cy="104" rx="22" ry="15" %s/>' % (CX, st(c, 3.5, outline(self.fill)))
                + ''.join('<ellipse cx="%d" cy="104" rx="4" ry="6" fill="%s"/>' % (CX + s * 8, '#B0506A') for s in (-1, 1)))


class Cat(Kind):
    def __init__(self):
        super().__init__('cat', '#FFB65E')

    def behind(self, p):
        return ''.join('<path d="M %d 52 L %d 11 L %d 42 Z" %s/><path d="M %d 43 L %d 22 L %d 40 Z" fill="#FF9FB0"/>'
                       % (CX + s * 20, CX + s * 60, CX + s * 68, st(self.fill), CX + s * 34, CX + s * 56, CX + s * 60)
                       for s in (-1, 1))

    def marks(self, p):
        c = shade(self.fill, 0.78)
        return ''.join('<path d="M %d 38 L %d 52" %s/>' % (CX + dx, CX + dx, ink(5, c)) for dx in (-12, 0, 12))

    def muzzle(self, p):
        return '<path d="M %d 100 L %d 100 L %d 107 Z" %s/>' % (CX - 6, CX + 6, CX, st('#FF8FA3', 3, '#C0506A'))

    def front(self, p):
        c = outline(self.fill)
        return ''.join('<path d="M %d %d L %d %d" %s/>' % (CX + s * 40, 104 + dy, CX + s * 62, 100 + dy * 2, ink(3, c))
                       for s in (-1, 1) for dy in (0, 8))


class Dog(Kind):
    def __init__(self):
        super().__init__('dog', '#EBCB94', shift=6)

    def marks(self, p):
        return '<ellipse cx="%d" cy="%d" rx="18" ry="17" fill="%s"/>' % (CX + 27, self.ey, '#C99A5E')

    def muzzle(self, p):
        return ('<ellipse cx="%d" cy="110" rx="26" ry="19" %s/>' % (CX, st('#FFF1DA', 3.5, outline(self.fill)))
                + '<ellipse cx="%d" cy="101" rx="9" ry="6.5" fill="#3A2A1E"/>' % CX)

    def front(self, p):
        c = '#A8703F'
        # Floppy ears hang from the top corners down the sides of the head, clear of the eyes
        # and inside the body's width, so that the dog is no wider than any other animal.
        return ''.join('<path d="M %d 38 Q %d 32 %d 46 Q %d 86 %d 96 Q %d 100 %d 80 Z" %s/>'
                       % (CX + s * 44, CX + s * 64, CX + s * 70, CX + s * 72, CX + s * 64, CX + s * 52, CX + s * 48, st(c))
                       for s in (-1, 1))


class Rabbit(Kind):
    def __init__(self):
        super().__init__('rabbit', '#F1ECF6', mouth_y=118)

    def body(self, p):
        x, y, w, h = BODY
        return '<rect x="%d" y="%d" width="%d" height="%d" rx="30" %s/>' % (x, y, w, h, st(self.fill, line='#8C7AA6'))

    def behind(self, p):
        return ''.join('<ellipse cx="%d" cy="34" rx="15" ry="28" transform="rotate(%d %d 34)" %s/>'
                       '<ellipse cx="%d" cy="36" rx="7" ry="19" transform="rotate(%d %d 34)" fill="#FFB3C4"/>'
                       % (CX + s * 28, s * 12, CX + s * 28, st(self.fill, line='#8C7AA6'), CX + s * 28, s * 12, CX + s * 28)
                       for s in (-1, 1))

    def muzzle(self, p):
        return ('<ellipse cx="%d" cy="104" rx="7" ry="5" fill="#F28AA4"/>' % CX
                + '<path d="M %d 109 L %d 113" %s/>' % (CX, CX, ink(3.5)))

    def feet(self):
        return ''.join('<ellipse cx="%d" cy="143" rx="17" ry="8" %s/>' % (CX + dx, st('#E2D9EC', line='#8C7AA6'))
                       for dx in (-36, 36))


class Penguin(Kind):
    def __init__(self):
        super().__init__('penguin', '#3E4C74', ey=84, cheeks=True, mouth_y=120)

    def behind(self, p):
        # A small tuft of feathers on the crown.
        return '<path d="M 74 40 Q 78 18 88 22 Q 84 30 96 26 Q 96 38 92 42 Z" %s/>' % st(self.fill)

    def marks(self, p):
        return '<path d="M 85 56 Q 112 40 134 62 Q 150 84 140 120 Q 128 148 85 148 Q 42 148 30 120 Q 20 84 36 62 Q 58 40 85 56 Z" fill="#FFFFFF"/>'

    def feet(self):
        return ''.join('<ellipse cx="%d" cy="143" rx="17" ry="8" %s/>' % (CX + dx, st('#FFA53D')) for dx in (-36, 36))

    def muzzle(self, p):
        return '<path d="M %d 100 Q %d 96 %d 100 L %d 112 Z" %s/>' % (CX - 11, CX, CX + 11, CX, st('#FFA53D', 3.5))


class Frog(Kind):
    def __init__(self):
        super().__init__('frog', '#95D66B', ey=42, ex=34, mouth_y=100, brows=False)

    def behind(self, p):
        return ''

    def body(self, p):
        x, y, w, h = BODY
        bumps = ''.join('<circle cx="%d" cy="44" r="24" %s/>' % (CX + s * 34, st(self.fill)) for s in (-1, 1))
        # The body is drawn over the bumps' lower halves, then the bumps' tops are redrawn without
        # the seam line so head and eyes read as one shape.
        rect = '<rect x="%d" y="%d" width="%d" height="%d" rx="30" %s/>' % (x, y, w, h, st(self.fill))
        fillers = ''.join('<circle cx="%d" cy="44" r="22" fill="%s"/>' % (CX + s * 34, self.fill) for s in (-1, 1))
        return bumps + rect + fillers

    def marks(self, p):
        belly = shade(self.fill, 1.45)
        return '<ellipse cx="85" cy="124" rx="46" ry="22" fill="%s"/>' % belly

    def muzzle(self, p):
        return ''.join('<circle cx="%d" cy="76" r="2.5" fill="%s"/>' % (CX + s * 8, outline(self.fill)) for s in (-1, 1))


KINDS = [Bear(), Panda(), Pig(), Cat(), Dog(), Rabbit(), Penguin(), Frog()]


def main():
    for k in KINDS:
        for p in POSES:
            write(ROOT, 'animals/%s_%s.svg' % (k.name, p), picture(k, p))


if __name__ == '__main__':
    main()
