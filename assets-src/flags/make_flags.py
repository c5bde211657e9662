#!/usr/bin/env python3
"""Draws the eight interface-language flags as plain SVG into assets/flags/.

Only rectangles, polygons, circles and paths with solid fills are used: Qt's
SVG renderer (SVG Tiny 1.2) ignores clip paths and masks, so every shape that
the flags need clipped is clipped here, in the geometry itself.

Run from the repository root:  python3 assets-src/flags/make_flags.py
"""

import math
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'flags')


def fmt(v):
    s = f'{v:.3f}'.rstrip('0').rstrip('.')
    return '0' if s == '-0' else s


def pts(points):
    return ' '.join(f'{fmt(x)},{fmt(y)}' for x, y in points)


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            + ''.join(f'  {line}\n' for line in body) + '</svg>\n')


def rect(x, y, w, h, fill):
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" fill="{fill}"/>'


def polygon(points, fill):
    return f'<polygon points="{pts(points)}" fill="{fill}"/>'


def clip_polygon(poly, xmin, ymin, xmax, ymax):
    """Sutherland-Hodgman clipping of a polygon against an axis-aligned box."""
    def clip(points, inside, intersect):
        out = []
        for i, cur in enumerate(points):
            prev = points[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(intersect(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(intersect(prev, cur))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    for inside, intersect in (
        (lambda p: p[0] >= xmin, at_x(xmin)),
        (lambda p: p[0] <= xmax, at_x(xmax)),
        (lambda p: p[1] >= ymin, at_y(ymin)),
        (lambda p: p[1] <= ymax, at_y(ymax)),
    ):
        poly = clip(poly, inside, intersect)
        if not poly:
            break
    return poly


def band(a, b, d0, d1, extend=0.0):
    """The strip beside the line a->b between signed offsets d0 and d1 along its left normal."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy, ux
    a = (a[0] - ux * extend, a[1] - uy * extend)
    b = (b[0] + ux * extend, b[1] + uy * extend)
    return [(a[0] + nx * d0, a[1] + ny * d0), (b[0] + nx * d0, b[1] + ny * d0),
            (b[0] + nx * d1, b[1] + ny * d1), (a[0] + nx * d1, a[1] + ny * d1)]


def star(cx, cy, r_outer, first_angle_deg):
    r_inner = r_outer * math.sin(math.radians(18)) / math.sin(math.radians(126))
    points = []
    for k in range(10):
        r = r_outer if k % 2 == 0 else r_inner
        a = math.radians(first_angle_deg + 36 * k)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def mirror_path(d, width):
    """Mirrors a path of absolute M/L/C/Z commands about the vertical line x = width / 2."""
    out = []
    for token in d.split():
        head = token[0] if token[0].isalpha() else ''
        body = token[len(head):]
        if ',' in body:
            x, y = body.split(',')
            body = f'{fmt(width - float(x))},{y}'
        out.append(head + body)
    return ' '.join(out)


def horizontal_tricolour(width, height, colours):
    h = height / len(colours)
    return [rect(0, i * h, width, h, c) for i, c in enumerate(colours)]


def germany():
    return svg(500, 300, horizontal_tricolour(500, 300, ['#000000', '#DD0000', '#FFCE00']))


def russia():
    return svg(450, 300, horizontal_tricolour(450, 300, ['#FFFFFF', '#0039A6', '#D52B1E']))


def poland():
    return svg(480, 300, [rect(0, 0, 480, 150, '#FFFFFF'), rect(0, 150, 480, 150, '#DC143C')])


def ukraine():
    return svg(450, 300, [rect(0, 0, 450, 150, '#0057B7'), rect(0, 150, 450, 150, '#FFD700')])


def romania():
    return svg(450, 300, [rect(0, 0, 150, 300, '#002B7F'), rect(150, 0, 150, 300, '#FCD116'),
                          rect(300, 0, 150, 300, '#CE1126')])


def turkey():
    # Proportions of the flag law, with G the height: outer circle of the
    # crescent centred G/2 from the hoist with diameter G/2; inner circle
    # G/16 further out with diameter 2G/5; the star's circle (diameter G/4)
    # centred G/3 beyond the inner circle's centre, one point to the hoist.
    g = 200.0
    cy = g / 2
    outer_cx, outer_r = g / 2, g / 4
    inner_cx, inner_r = outer_cx + g / 16, g / 5
    star_cx, star_r = inner_cx + g / 3, g / 8
    return svg(300, 200, [
        rect(0, 0, 300, 200, '#E30A17'),
        f'<circle cx="{fmt(outer_cx)}" cy="{fmt(cy)}" r="{fmt(outer_r)}" fill="#FFFFFF"/>',
        f'<circle cx="{fmt(inner_cx)}" cy="{fmt(cy)}" r="{fmt(inner_r)}" fill="#E30A17"/>',
        polygon(star(star_cx, cy, star_r, 180), '#FFFFFF'),
    ])


def united_kingdom():
    w, h = 60.0, 30.0
    cx, cy = w / 2, h / 2
    blue, red, white = '#012169', '#C8102E', '#FFFFFF'
    body = [rect(0, 0, w, h, blue)]
    diagonals = [((0, 0), (w, h)), ((w, 0), (0, h))]
    for a, b in diagonals:
        body.append(polygon(clip_polygon(band(a, b, -3, 3, 10), 0, 0, w, h), white))
    # The red saltire is counterchanged: in each quarter its stripe lies on
    # one side of the diagonal (towards the horizontal arm in the hoist-top
    # and fly-bottom quarters, towards the vertical arm in the other two),
    # leaving the broad white uppermost at the hoist.
    # Walking from the centre to each corner, the stripe lies on the right
    # hand side of the diagonal (the saltire is symmetric under a half turn).
    for corner in ((0, 0), (w, 0), (w, h), (0, h)):
        strip = band((cx, cy), corner, -2, 0, 10)
        clipped = clip_polygon(strip, min(cx, corner[0]), min(cy, corner[1]),
                               max(cx, corner[0]), max(cy, corner[1]))
        body.append(polygon(clipped, red))
    body += [
        rect(cx - 5, 0, 10, h, white), rect(0, cy - 5, w, 10, white),
        rect(cx - 3, 0, 6, h, red), rect(0, cy - 3, w, 6, red),
    ]
    return svg(60, 30, body)


def egypt():
    red, black, gold = '#CE1126', '#000000', '#C09300'
    body = horizontal_tricolour(450, 300, [red, '#FFFFFF', black])
    # A simplified Eagle of Saladin in gold, facing the hoist: spread wings,
    # a shield on the breast, a head in profile and the tail with the scroll.
    left_wing = ('M220,128 C208,118 196,110 183,104 L187,115 L178,116 L185,125 L177,129 L186,136 '
                 'L180,143 L190,148 C197,158 206,164 218,168 Z')
    eagle = [
        left_wing,
        mirror_path(left_wing, 450),
        # neck and head, the beak towards the hoist
        'M219,130 L219,116 L231,116 L231,130 Z',
        'M224,107.5 A6.5,6.5 0 1 1 223.99,107.5 Z',
        'M218.5,110.5 L210,115.5 L219,117.5 Z',
        # tail, legs and the scroll under the feet
        'M215,170 L235,170 L242,186 L208,186 Z',
        'M216,184 L221,184 L221,191 L216,191 Z',
        'M229,184 L234,184 L234,191 L229,191 Z',
        'M194,190 L256,190 L252,197 L198,197 Z',
    ]
    for d in eagle:
        body.append(f'<path d="{d}" fill="{gold}"/>')
    body.append('<circle cx="221.5" cy="112.5" r="1.3" fill="#FFFFFF"/>')
    # breast shield: a white field with three gold bars
    body.append('<path d="M211,126 L239,126 L239,152 C239,162 232,168 225,171 C218,168 211,162 211,152 Z" '
                f'fill="#FFFFFF" stroke="{gold}" stroke-width="2.5"/>')
    for x in (218, 225, 232):
        body.append(rect(x - 1.7, 130, 3.4, 30, gold))
    return svg(450, 300, body)


FLAGS = {
    'tr.svg': turkey,
    'de.svg': germany,
    'gb.svg': united_kingdom,
    'eg.svg': egypt,
    'ru.svg': russia,
    'pl.svg': poland,
    'uk.svg': ukraine,
    'ro.svg': romania,
}

if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    for name, draw in FLAGS.items():
        with open(os.path.join(OUT, name), 'w', encoding='utf-8') as f:
            f.write(draw())
