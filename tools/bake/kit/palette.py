"""The colours of the game and shades of them that keep their hue."""
import colorsys

# Warm, sunny and never pure black.
SHADOW = '#402010'
WHITE = '#ffffff'
CREAM = '#fffaf2'
WOOD_LIGHT = '#f9d9a3'
WOOD = '#efbc7a'
WOOD_GRAIN = '#c98f4e'
STEEL_LIGHT = '#eef3fa'
STEEL = '#aab6c8'
ORANGE = '#f5781f'
ORANGE_LIGHT = '#ffb454'
GREEN = '#3fae3c'
GREEN_LIGHT = '#9be25a'
RED = '#e23d4b'
RED_LIGHT = '#ff8a80'
BLUE = '#2f8fd8'
BLUE_LIGHT = '#7fd0ff'
PINK = '#ff6f9a'
PINK_LIGHT = '#ffb3c9'
PURPLE = '#8a5ad8'
PURPLE_LIGHT = '#c6a6ff'
YELLOW = '#ffc933'
YELLOW_LIGHT = '#fff08a'
TEAL = '#3fbab4'
TEAL_LIGHT = '#9be3dc'
BROWN = '#a8642a'

# Each dish has its own table cloth.
CLOTH = {
    'chicken': '#ff7d8c',
    'corn': '#5fb8ec',
    'cheesy': '#ffb23e',
    'milk': '#8fd06a',
    'neutral': '#c9a27a',
}


def _rgb(colour):
    c = colour.lstrip('#')
    if len(c) == 3:
        c = ''.join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(r, g, b):
    return '#' + ''.join(f'{max(0, min(255, round(v * 255))):02x}' for v in (r, g, b))


def darker(colour, by=.35):
    """The same hue, darker and a little richer: the outline of a fill."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    return _hex(*colorsys.hls_to_rgb(h, max(.12, l * (1 - by)), min(1, s * 1.08 + .05)))


def lighter(colour, by=.4):
    """The same hue towards white: the lit side of a fill."""
    r, g, b = _rgb(colour)
    return _hex(r + (1 - r) * by, g + (1 - g) * by, b + (1 - b) * by)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(*(x + (y - x) * t for x, y in zip(ra, rb)))
