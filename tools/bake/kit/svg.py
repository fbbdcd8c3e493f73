"""SVG building blocks. Each picture gets fresh definitions (gradients, clips, filters) through begin()."""
import math

_defs = []


def begin():
    """Forget the definitions of the previous picture."""
    _defs.clear()


def document(width, height, body):
    """The whole SVG text of one picture of width x height points."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"><defs>'
            '<filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="6"/></filter>'
            '<filter id="glow" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="10"/></filter>'
            + ''.join(_defs) + '</defs>' + body + '</svg>')


def define(text):
    """Adds a definition and returns its id; the text holds '{id}' where the id goes."""
    name = f'd{len(_defs)}'
    _defs.append(text.replace('{id}', name))
    return name


def num(v):
    return f'{v:.2f}'.rstrip('0').rstrip('.') if isinstance(v, float) else str(v)


def _stops(stops):
    if stops and isinstance(stops[0], tuple):
        pairs = stops
    else:
        pairs = [(i / max(1, len(stops) - 1), c) for i, c in enumerate(stops)]
    out = ''
    for offset, colour in pairs:
        opacity = ''
        if isinstance(colour, tuple):
            colour, a = colour
            opacity = f' stop-opacity="{a}"'
        out += f'<stop offset="{num(offset)}" stop-color="{colour}"{opacity}/>'
    return out


def radial(*stops, cx=.38, cy=.3, r=.8, fx=None, fy=None, units=''):
    """Radial gradient, by default lit from the top left. Stops are colours, (offset, colour) or (offset, (colour, alpha))."""
    focus = f' fx="{num(fx)}" fy="{num(fy)}"' if fx is not None else ''
    u = f' gradientUnits="{units}"' if units else ''
    return 'url(#' + define(f'<radialGradient id="{{id}}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{focus}{u}>'
                            + _stops(stops) + '</radialGradient>') + ')'


def linear(*stops, x1=0, y1=0, x2=0, y2=1, units=''):
    """Linear gradient, top to bottom unless told otherwise."""
    u = f' gradientUnits="{units}"' if units else ''
    return 'url(#' + define(f'<linearGradient id="{{id}}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"{u}>'
                            + _stops(stops) + '</linearGradient>') + ')'


def pattern(width, height, body):
    """A tile repeated over user space."""
    return 'url(#' + define(f'<pattern id="{{id}}" width="{num(width)}" height="{num(height)}" '
                            f'patternUnits="userSpaceOnUse">{body}</pattern>') + ')'


def clipped(outline, body):
    """Body drawn only inside outline."""
    name = define(f'<clipPath id="{{id}}">{outline}</clipPath>')
    return f'<g clip-path="url(#{name})">{body}</g>'


def masked(mask_body, body):
    """Body drawn through a luminance mask (white shows, black hides)."""
    name = define(f'<mask id="{{id}}" maskUnits="userSpaceOnUse" x="-5000" y="-5000" width="10000" height="10000">{mask_body}</mask>')
    return f'<g mask="url(#{name})">{body}</g>'


def blurred(body, deviation, opacity=1.0):
    name = define(f'<filter id="{{id}}" x="-50%" y="-50%" width="200%" height="200%">'
                  f'<feGaussianBlur stdDeviation="{num(deviation)}"/></filter>')
    return f'<g filter="url(#{name})" opacity="{num(opacity)}">{body}</g>'


def tag(name, **a):
    return f'<{name} ' + ' '.join(f'{k.rstrip("_").replace("_", "-")}="{num(v)}"' for k, v in a.items()) + '/>'


def disc(x, y, r, fill, **a): return tag('circle', cx=x, cy=y, r=r, fill=fill, **a)
def oval(x, y, rx, ry, fill, **a): return tag('ellipse', cx=x, cy=y, rx=rx, ry=ry, fill=fill, **a)
def box(x, y, w, h, r, fill, **a): return tag('rect', x=x, y=y, width=w, height=h, rx=r, fill=fill, **a)


def path(d, fill='none', **a):
    return tag('path', d=d, fill=fill, stroke_linecap='round', stroke_linejoin='round', **a)


def at(x, y, body, turn=0, scale=1, sy=None):
    s = num(scale) if sy is None else f'{num(scale)} {num(sy)}'
    return f'<g transform="translate({num(x)} {num(y)}) rotate({num(turn)}) scale({s})">{body}</g>'


def group(body, **a):
    return '<g ' + ' '.join(f'{k.rstrip("_").replace("_", "-")}="{num(v)}"' for k, v in a.items()) + f'>{body}</g>'


def text(x, y, words, size, fill, weight='bold', anchor='middle', **a):
    return (tag('text', x=x, y=y, font_family='Comfortaa', font_size=size, font_weight=weight, text_anchor=anchor,
                fill=fill, **a)[:-2] + f'>{words}</text>')


def polygon(points):
    """Closed path through points."""
    return 'M' + 'L'.join(f'{num(float(x))} {num(float(y))}' for x, y in points) + 'Z'


def star(outer, inner, n=5, turn=0.0):
    """Path of an n-pointed star centred on the origin, a point upwards."""
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / n + math.radians(turn)
        pts.append((r * math.sin(a), -r * math.cos(a)))
    return polygon(pts)


def rounded_star(outer, inner, n=5):
    """Star with soft, rounded points, as a child would draw it."""
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / n
        pts.append((r * math.sin(a), -r * math.cos(a)))
    return smooth(pts, .22)


def smooth(points, round_by=.5):
    """Closed curve through the midpoints of points, each corner rounded by quadratic curves."""
    n = len(points)
    def lerp(p, q, t): return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
    d = ''
    for i in range(n):
        p, c, q = points[i - 1], points[i], points[(i + 1) % n]
        a, b = lerp(c, p, round_by), lerp(c, q, round_by)
        d += ('M' if i == 0 else 'L') + f'{num(a[0])} {num(a[1])}Q{num(c[0])} {num(c[1])} {num(b[0])} {num(b[1])}'
    return d + 'Z'


def heart(size):
    """Heart path about size wide, centred on the origin."""
    s = size / 100
    return (f'M0 {num(38 * s)}C{num(-20 * s)} {num(22 * s)} {num(-50 * s)} {num(4 * s)} {num(-50 * s)} {num(-18 * s)}'
            f'C{num(-50 * s)} {num(-38 * s)} {num(-34 * s)} {num(-48 * s)} {num(-22 * s)} {num(-48 * s)}'
            f'C{num(-10 * s)} {num(-48 * s)} {num(-3 * s)} {num(-40 * s)} 0 {num(-32 * s)}'
            f'C{num(3 * s)} {num(-40 * s)} {num(10 * s)} {num(-48 * s)} {num(22 * s)} {num(-48 * s)}'
            f'C{num(34 * s)} {num(-48 * s)} {num(50 * s)} {num(-38 * s)} {num(50 * s)} {num(-18 * s)}'
            f'C{num(50 * s)} {num(4 * s)} {num(20 * s)} {num(22 * s)} 0 {num(38 * s)}Z')
