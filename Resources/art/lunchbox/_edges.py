"""Outlines of a box or a lid within a rectangle: plain rounded, or bumped like a flower or a cloud."""
import math

from _box import rounded


def plain(x0, y0, x1, y1, r):
    return rounded(x0, y0, x1, y1, r)


def _perimeter(x0, y0, x1, y1, r, n):
    """n points spaced evenly, clockwise, along a rounded rectangle."""
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    w, h = x1 - x0 - 2 * r, y1 - y0 - 2 * r
    arc = math.pi * r / 2
    parts = [('line', (x0 + r, y0), (1, 0), w), ('arc', (x1 - r, y0 + r), -90, arc),
             ('line', (x1, y0 + r), (0, 1), h), ('arc', (x1 - r, y1 - r), 0, arc),
             ('line', (x1 - r, y1), (-1, 0), w), ('arc', (x0 + r, y1 - r), 90, arc),
             ('line', (x0, y1 - r), (0, -1), h), ('arc', (x0 + r, y0 + r), 180, arc)]
    total = sum(p[3] for p in parts)
    points = []
    for i in range(n):
        s = total * i / n
        for kind, origin, how, length in parts:
            if s <= length:
                if kind == 'line':
                    points.append((origin[0] + how[0] * s, origin[1] + how[1] * s))
                else:
                    a = math.radians(how) + s / r
                    points.append((origin[0] + r * math.cos(a), origin[1] + r * math.sin(a)))
                break
            s -= length
    return points


def bumps(size):
    """An outline of round outward bumps about size apart: small ones for petals, big ones for a cloud."""
    def edge(x0, y0, x1, y1, r):
        # A low outline (the open lid, seen edge on) gets smaller bumps, or they would crowd it.
        step = min(size, (y1 - y0) / 2.2)
        inset = step * .45
        n = max(8, round(2 * ((x1 - x0) + (y1 - y0)) / step))
        pts = _perimeter(x0 + inset, y0 + inset, x1 - inset, y1 - inset, max(r - inset, step), n)
        d = f'M{pts[0][0]:.1f} {pts[0][1]:.1f}'
        for i in range(n):
            (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
            b = math.hypot(bx - ax, by - ay) / 2 * 1.02
            d += f'A{b:.1f} {b:.1f} 0 0 1 {bx:.1f} {by:.1f}'
        return d + 'Z'
    return edge
