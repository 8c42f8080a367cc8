"""Shared drawing helpers of the skin art generator: a supersampled canvas, gradients,
rounded frames and the palette of the launcher's look (night blue and slate, gold trim)."""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

SS = 4  # supersampling factor of small art

# Palette: (r, g, b) tuples.
NIGHT = (9, 14, 26)
NAVY = (16, 26, 44)
SLATE = (32, 44, 64)
SLATE_LIGHT = (58, 74, 98)
GOLD = (201, 164, 92)
GOLD_LIGHT = (240, 212, 147)
GOLD_DARK = (122, 92, 44)
PARCHMENT = (232, 220, 192)
STEEL = (150, 162, 180)
ROYAL = (36, 84, 150)
ROYAL_LIGHT = (66, 124, 196)
ROYAL_DARK = (18, 44, 86)


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def rgba(color, alpha=255):
    return tuple(color[:3]) + (alpha,)


def vgradient(size, stops):
    """An RGBA image of a vertical gradient; stops are (position 0..1, rgba) pairs."""
    w, h = size
    column = Image.new("RGBA", (1, h))
    px = column.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for i in range(len(stops) - 1):
            (p0, c0), (p1, c1) = stops[i], stops[i + 1]
            if p0 <= t <= p1:
                f = 0 if p1 == p0 else (t - p0) / (p1 - p0)
                px[0, y] = lerp(c0, c1, f)
                break
        else:
            px[0, y] = stops[-1][1] if t > stops[-1][0] else stops[0][1]
    return column.resize((w, h))


def rounded_mask(size, radius, inset=0):
    w, h = size
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(
        (inset, inset, w - 1 - inset, h - 1 - inset), radius=max(0, radius - inset), fill=255
    )
    return mask


def paste_masked(target, source, mask):
    layer = Image.new("RGBA", target.size, (0, 0, 0, 0))
    layer.paste(source, (0, 0), mask)
    target.alpha_composite(layer)


def framed_plate(size, radius, fill_stops, border, border_width=1, inner=None, glow=None):
    """A rounded plate at the final size, drawn supersampled: gradient fill, an outer border
    and an optional inner hairline; glow adds a soft light along the top half."""
    w, h = size
    big = (w * SS, h * SS)
    r = radius * SS
    out = Image.new("RGBA", big, (0, 0, 0, 0))
    outer = rounded_mask(big, r)
    paste_masked(out, Image.new("RGBA", big, rgba(border)), outer)
    bw = border_width * SS
    fill_mask = rounded_mask(big, r, bw)
    paste_masked(out, vgradient(big, fill_stops), fill_mask)
    if glow is not None:
        g = Image.new("RGBA", big, (0, 0, 0, 0))
        ImageDraw.Draw(g).ellipse(
            (-w * SS * 0.2, -h * SS * 0.9, w * SS * 1.2, h * SS * 0.55), fill=glow
        )
        g = g.filter(ImageFilter.GaussianBlur(h * SS * 0.15))
        clipped = Image.new("RGBA", big, (0, 0, 0, 0))
        clipped.paste(g, (0, 0), ImageChops.multiply(fill_mask, g.getchannel("A")))
        out.alpha_composite(clipped)
    if inner is not None:
        ring = rounded_mask(big, r, bw + SS)
        hole = rounded_mask(big, r, bw + 2 * SS)
        paste_masked(out, Image.new("RGBA", big, inner), ImageChops.subtract(ring, hole))
    return out.resize(size, Image.LANCZOS)


def supersampled(size):
    w, h = size
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def down(image, size):
    return image.resize(size, Image.LANCZOS)


def noise_layer(size, amount, seed):
    rnd = random.Random(seed)
    w, h = size
    img = Image.new("L", (w // 4 + 1, h // 4 + 1))
    img.putdata([rnd.randint(128 - amount, 128 + amount) for _ in range((w // 4 + 1) * (h // 4 + 1))])
    return img.resize(size, Image.BICUBIC)


def add_grain(image, amount=6, seed=7):
    """A faint film grain over an image, keeping its alpha."""
    n = noise_layer(image.size, amount, seed)
    rgb = image.convert("RGB")
    blended = Image.blend(rgb, ImageChops.overlay(rgb, Image.merge("RGB", (n, n, n))), 0.35)
    out = blended.convert("RGBA")
    out.putalpha(image.getchannel("A"))
    return out


def ridge(width, base, amplitude, seed, roughness=0.5, octaves=6):
    """Heights of a mountain ridge (midpoint-style sum of sines with random phases)."""
    rnd = random.Random(seed)
    waves = []
    freq = 1.5
    amp = 1.0
    for _ in range(octaves):
        waves.append((freq, amp, rnd.uniform(0, math.tau)))
        freq *= 2.1
        amp *= roughness
    total = sum(a for _, a, _ in waves)
    heights = []
    for x in range(width):
        t = x / width
        v = sum(a * math.sin(t * f * math.tau + p) for f, a, p in waves) / total
        heights.append(base - amplitude * v)
    return heights


def polygon_from_ridge(heights, bottom, step=1):
    pts = [(0, bottom)]
    for x in range(0, len(heights), step):
        pts.append((x, heights[x]))
    pts.append((len(heights) - 1, heights[-1]))
    pts.append((len(heights) - 1, bottom))
    return pts


def corner_ornament(draw, x, y, sx, sy, color, s=1.0):
    """A small gold filigree in a corner: two lines and a diamond; sx, sy give the direction."""
    L = 26 * s
    w = max(1, int(1.2 * s))
    draw.line([(x, y + sy * L), (x, y), (x + sx * L, y)], fill=color, width=w)
    d = 4 * s
    cx, cy = x + sx * 7 * s, y + sy * 7 * s
    draw.polygon([(cx, cy - d), (cx + d, cy), (cx, cy + d), (cx - d, cy)], fill=color)
    draw.line([(x + sx * 14 * s, y + sy * 4 * s), (x + sx * (L - 4 * s), y + sy * 4 * s)], fill=color, width=w)
    draw.line([(x + sx * 4 * s, y + sy * 14 * s), (x + sx * 4 * s, y + sy * (L - 4 * s))], fill=color, width=w)
