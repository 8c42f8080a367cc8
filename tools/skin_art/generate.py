#!/usr/bin/python3
"""Draws every image of the launcher's default theme into resources/themes/default/ (and the
program icons into resources/icons/). Run with Debian's python3 and python3-pil:

    /usr/bin/python3 tools/skin_art/generate.py

The output is committed, so the build never runs this script. The drawing is deterministic
(fixed random seeds), so running it again gives the same pictures."""

import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

sys.path.insert(0, os.path.dirname(__file__))
from draw import (  # noqa: E402
    GOLD, GOLD_DARK, GOLD_LIGHT, NAVY, NIGHT, PARCHMENT, ROYAL, ROYAL_DARK, ROYAL_LIGHT, SLATE,
    SLATE_LIGHT, SS, STEEL, add_grain, corner_ornament, down, framed_plate, lerp, paste_masked,
    polygon_from_ridge, rgba, ridge, rounded_mask, supersampled, vgradient)

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
THEME = os.path.join(ROOT, "resources", "themes", "default")
ICONS = os.path.join(ROOT, "resources", "icons")


def save(image, relative, base=THEME):
    path = os.path.join(base, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, optimize=True)


# ---------------------------------------------------------------------------------------------
# Buttons


BUTTON_LOOKS = {
    # name: per state (fill stops, border, inner hairline, glow)
    "gold": {
        "normal": ([(0, (236, 200, 124)), (0.5, (205, 160, 84)), (1, (150, 108, 48))], (98, 70, 30), (255, 236, 180, 120), (255, 240, 200, 70)),
        "hot": ([(0, (250, 222, 150)), (0.5, (226, 184, 104)), (1, (172, 128, 60))], (120, 88, 40), (255, 246, 206, 170), (255, 250, 220, 110)),
        "pushed": ([(0, (150, 110, 50)), (0.5, (186, 142, 72)), (1, (206, 166, 96))], (86, 60, 24), (255, 220, 150, 60), None),
        "disabled": ([(0, (92, 98, 108)), (1, (64, 70, 80))], (48, 52, 60), (150, 156, 166, 60), None),
    },
    "blue": {
        "normal": ([(0, ROYAL_LIGHT), (0.55, ROYAL), (1, ROYAL_DARK)], GOLD, (170, 205, 255, 90), (190, 220, 255, 60)),
        "hot": ([(0, (96, 152, 222)), (0.55, (48, 104, 176)), (1, (26, 60, 110))], GOLD_LIGHT, (200, 225, 255, 130), (210, 230, 255, 90)),
        "pushed": ([(0, ROYAL_DARK), (0.6, ROYAL), (1, (40, 92, 160))], GOLD_DARK, (150, 190, 240, 50), None),
        "disabled": ([(0, (70, 78, 92)), (1, (50, 56, 68))], (84, 88, 96), (140, 150, 165, 50), None),
    },
    "grey": {
        "normal": ([(0, (78, 90, 110)), (0.55, (52, 62, 80)), (1, (34, 42, 56))], (112, 124, 142), (180, 190, 210, 70), (200, 210, 230, 40)),
        "hot": ([(0, (98, 112, 134)), (0.55, (66, 78, 98)), (1, (44, 52, 68))], (150, 160, 178), (200, 210, 228, 100), (220, 230, 245, 60)),
        "pushed": ([(0, (34, 42, 56)), (0.6, (52, 62, 80)), (1, (66, 78, 98))], (96, 106, 122), (160, 170, 190, 40), None),
        "disabled": ([(0, (56, 62, 72)), (1, (44, 48, 56))], (70, 74, 82), (120, 126, 136, 40), None),
    },
}


def button(size, look, state, radius=6, border_width=1):
    stops, border, inner, glow = BUTTON_LOOKS[look][state]
    plate = framed_plate(size, radius, [(p, rgba(c)) for p, c in stops], border, border_width, inner, glow)
    return plate


def game_button(state):
    """The big game button: a gold plate with bevelled ends and engraved side marks."""
    w, h = 300, 84
    img = button((w, h), "gold", state, radius=10, border_width=2)
    big = img.resize((w * SS, h * SS), Image.LANCZOS)
    d = ImageDraw.Draw(big)
    mark = {"disabled": (120, 126, 136, 150)}.get(state, (110, 78, 34, 170))
    for sx in (1, -1):
        cx = (26 if sx == 1 else w - 26) * SS
        cy = h // 2 * SS
        s = 7 * SS
        d.polygon([(cx, cy - s), (cx + s, cy), (cx, cy + s), (cx - s, cy)], outline=mark, width=SS)
        d.line([(cx + sx * (s + 3 * SS), cy), (cx + sx * (s + 14 * SS), cy)], fill=mark, width=SS)
    img = down(big, (w, h))
    if state == "pushed":
        img = ImageChops.offset(img, 0, 1)
    return img


def caption_icon(kind, state):
    """Title-bar buttons, 30 x 30: a faint plate behind the glyph on hover and press."""
    w = h = 30
    big = supersampled((w, h))
    d = ImageDraw.Draw(big)
    color = {"normal": (214, 206, 186, 230), "hover": GOLD_LIGHT + (255,), "pushed": GOLD + (255,)}[state]
    if state != "normal":
        plate = (255, 255, 255, 28) if state == "hover" else (0, 0, 0, 70)
        if kind == "close" and state != "normal":
            plate = (168, 46, 40, 200) if state == "hover" else (120, 30, 26, 220)
            color = (255, 240, 230, 255)
        d.rounded_rectangle((2 * SS, 2 * SS, 28 * SS, 28 * SS), radius=4 * SS, fill=plate)
    c = 15 * SS
    lw = int(1.8 * SS)
    if kind == "close":
        s = 5.5 * SS
        d.line([(c - s, c - s), (c + s, c + s)], fill=color, width=lw)
        d.line([(c - s, c + s), (c + s, c - s)], fill=color, width=lw)
    elif kind == "min":
        s = 6 * SS
        d.line([(c - s, c + 1 * SS), (c + s, c + 1 * SS)], fill=color, width=lw)
    elif kind == "settings":
        # a cog: eight teeth around a ring, drawn on its own layer over the plate
        gear = Image.new("RGBA", big.size, (0, 0, 0, 0))
        for i in range(8):
            tooth = Image.new("RGBA", big.size, (0, 0, 0, 0))
            ImageDraw.Draw(tooth).rounded_rectangle((c - 1.8 * SS, c - 8.4 * SS, c + 1.8 * SS, c - 4 * SS),
                                                    radius=0.6 * SS, fill=color)
            gear.alpha_composite(tooth.rotate(i * 45, center=(c, c), resample=Image.BICUBIC))
        ImageDraw.Draw(gear).ellipse((c - 6 * SS, c - 6 * SS, c + 6 * SS, c + 6 * SS), fill=color)
        hole = Image.new("L", big.size, 0)
        ImageDraw.Draw(hole).ellipse((c - 2.6 * SS, c - 2.6 * SS, c + 2.6 * SS, c + 2.6 * SS), fill=255)
        gear.putalpha(ImageChops.subtract(gear.getchannel("A"), hole))
        big.alpha_composite(gear)
    return down(big, (w, h))


def round_icon_button(size, glyph, state, look="gold"):
    """Round medallion buttons (pause, play, download): a disc with a gold rim and a glyph."""
    w = h = size
    big = supersampled((w, h))
    d = ImageDraw.Draw(big)
    S = w * SS
    rim = {"normal": GOLD, "hover": GOLD_LIGHT}[state]
    fill_top, fill_bottom = {
        "normal": ((40, 62, 96), (16, 26, 44)),
        "hover": ((58, 88, 130), (24, 38, 62)),
    }[state]
    d.ellipse((0, 0, S - 1, S - 1), fill=rim + (255,))
    disc = vgradient((S, S), [(0, rgba(fill_top)), (1, rgba(fill_bottom))])
    mask = Image.new("L", (S, S), 0)
    b = max(SS * 2, int(S * 0.07))
    ImageDraw.Draw(mask).ellipse((b, b, S - 1 - b, S - 1 - b), fill=255)
    layer = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    layer.paste(disc, (0, 0), mask)
    big.alpha_composite(layer)
    g = rim + (255,) if state == "hover" else PARCHMENT + (255,)
    c = S / 2
    u = S / 30
    if glyph == "pause":
        d.rounded_rectangle((c - 6 * u, c - 7 * u, c - 2 * u, c + 7 * u), radius=u, fill=g)
        d.rounded_rectangle((c + 2 * u, c - 7 * u, c + 6 * u, c + 7 * u), radius=u, fill=g)
    elif glyph == "play":
        d.polygon([(c - 4.5 * u, c - 7.5 * u), (c + 7.5 * u, c), (c - 4.5 * u, c + 7.5 * u)], fill=g)
    elif glyph == "download":
        d.rectangle((c - 2.2 * u, c - 9 * u, c + 2.2 * u, c + 1 * u), fill=g)
        d.polygon([(c - 7 * u, c), (c + 7 * u, c), (c, c + 7 * u)], fill=g)
        d.rectangle((c - 8 * u, c + 8.5 * u, c + 8 * u, c + 10.5 * u), fill=g)
    return down(big, (w, h))


def folder_button(state):
    """The change-install-path button beside the path box: 34 x 25 with a folder glyph."""
    w, h = 34, 25
    look = {"normal": "grey", "hover": "grey", "pushed": "grey"}[state]
    st = {"normal": "normal", "hover": "hot", "pushed": "pushed"}[state]
    img = button((w, h), look, st, radius=3)
    big = img.resize((w * SS, h * SS), Image.LANCZOS)
    d = ImageDraw.Draw(big)
    col = GOLD_LIGHT + (255,) if state == "hover" else PARCHMENT + (235,)
    x0, y0 = 9 * SS, 7 * SS
    d.polygon([(x0, y0), (x0 + 5 * SS, y0), (x0 + 7 * SS, y0 + 2 * SS), (x0 + 16 * SS, y0 + 2 * SS),
               (x0 + 16 * SS, y0 + 11 * SS), (x0, y0 + 11 * SS)], fill=col)
    d.line([(x0, y0 + 4 * SS), (x0 + 16 * SS, y0 + 4 * SS)], fill=(40, 48, 62, 255), width=SS)
    return down(big, (w, h))


# ---------------------------------------------------------------------------------------------
# Small controls


def radio(selected, hot=False):
    w = h = 24
    big = supersampled((w, h))
    d = ImageDraw.Draw(big)
    S = w * SS
    rim = GOLD_LIGHT if hot else GOLD
    d.ellipse((2 * SS, 2 * SS, S - 2 * SS, S - 2 * SS), fill=rim + (255,))
    d.ellipse((3.6 * SS, 3.6 * SS, S - 3.6 * SS, S - 3.6 * SS), fill=(14, 22, 36, 255))
    if selected:
        d.ellipse((7.5 * SS, 7.5 * SS, S - 7.5 * SS, S - 7.5 * SS), fill=GOLD_LIGHT + (255,))
    return down(big, (w, h))


def checkbox(selected, hot=False):
    w = h = 24
    big = supersampled((w, h))
    d = ImageDraw.Draw(big)
    rim = GOLD_LIGHT if hot else GOLD
    d.rounded_rectangle((2 * SS, 2 * SS, 22 * SS, 22 * SS), radius=3 * SS, fill=rim + (255,))
    d.rounded_rectangle((3.6 * SS, 3.6 * SS, 20.4 * SS, 20.4 * SS), radius=2 * SS, fill=(14, 22, 36, 255))
    if selected:
        d.line([(7 * SS, 12.5 * SS), (10.5 * SS, 16 * SS), (17.5 * SS, 8 * SS)], fill=GOLD_LIGHT + (255,),
               width=int(2.4 * SS), joint="curve")
    return down(big, (w, h))


def tip_icon(hot=False):
    """A question-mark medallion, 20 x 20."""
    w = h = 20
    big = supersampled((w, h))
    d = ImageDraw.Draw(big)
    rim = GOLD_LIGHT if hot else GOLD
    d.ellipse((1 * SS, 1 * SS, 19 * SS, 19 * SS), outline=rim + (255,), width=int(1.4 * SS))
    c = 10 * SS
    d.arc((c - 3.6 * SS, 4.6 * SS, c + 3.6 * SS, 11.6 * SS), start=190, end=400, fill=rim + (255,), width=int(1.7 * SS))
    d.line([(c + 0.2 * SS, 11.3 * SS), (c, 12.6 * SS)], fill=rim + (255,), width=int(1.7 * SS))
    d.ellipse((c - 1.1 * SS, 14 * SS, c + 1.1 * SS, 16.2 * SS), fill=rim + (255,))
    return down(big, (w, h))


def edit_frame(focused):
    """The speed box frame, drawn 9-grid friendly (corner 4)."""
    border = GOLD if focused else (92, 104, 124)
    return framed_plate((40, 36), 4, [(0, rgba((10, 16, 28))), (1, rgba((18, 26, 40)))], border)


def text_field():
    """The path box background in the install dialog (corner 4)."""
    return framed_plate((40, 32), 4, [(0, rgba((10, 16, 28), 235)), (1, rgba((16, 24, 38), 235))], (84, 96, 116))


def scroll_thumb(hot):
    w, h = 8, 40
    col = GOLD if hot else (104, 116, 136)
    big = supersampled((w, h))
    ImageDraw.Draw(big).rounded_rectangle((1 * SS, 0, 7 * SS, h * SS - 1), radius=3 * SS, fill=col + (255,))
    return down(big, (w, h))


def scroll_rail():
    w, h = 8, 40
    big = supersampled((w, h))
    ImageDraw.Draw(big).rounded_rectangle((2.5 * SS, 0, 5.5 * SS, h * SS - 1), radius=1.5 * SS, fill=(255, 255, 255, 26))
    return down(big, (w, h))


def progress_bar(height, fg):
    """Progress rail (bk) and fill (fg) images; 9-grid friendly with corner = height / 2."""
    w = 60
    r = height // 2
    if fg:
        stops = [(0, rgba(GOLD_LIGHT)), (0.5, rgba(GOLD)), (1, rgba((168, 126, 60)))]
        return framed_plate((w, height), r, stops, (232, 196, 120), 1, None, None)
    stops = [(0, rgba((6, 10, 18), 220)), (1, rgba((20, 28, 42), 220))]
    return framed_plate((w, height), r, stops, (70, 82, 102), 1)


def thin_bar(fg):
    w, h = 40, 4
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if fg:
        d.rounded_rectangle((0, 0, w - 1, h - 1), radius=2, fill=GOLD_LIGHT + (255,))
    else:
        d.rounded_rectangle((0, 0, w - 1, h - 1), radius=2, fill=(255, 255, 255, 60))
    return img


def shadow():
    """The window shadow: a 61 x 61 9-grid image with 30-pixel corners."""
    size = 61
    img = Image.new("L", (size * 2, size * 2), 0)
    ImageDraw.Draw(img).rounded_rectangle((52, 52, size * 2 - 53, size * 2 - 53), radius=6, fill=150)
    img = img.filter(ImageFilter.GaussianBlur(16)).resize((size, size), Image.LANCZOS)
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    out.putalpha(img)
    return out


# ---------------------------------------------------------------------------------------------
# Emblem and icons


def emblem(size, ring=True):
    """The launcher's emblem: a gold shield with a keep's silhouette on night blue."""
    S = size * SS
    big = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    u = S / 64
    shield = [(8 * u, 6 * u), (56 * u, 6 * u), (56 * u, 30 * u), (50 * u, 46 * u), (32 * u, 60 * u),
              (14 * u, 46 * u), (8 * u, 30 * u)]
    d.polygon(shield, fill=GOLD + (255,))
    inner = [(12 * u, 10 * u), (52 * u, 10 * u), (52 * u, 30 * u), (47 * u, 44 * u), (32 * u, 55 * u),
             (17 * u, 44 * u), (12 * u, 30 * u)]
    grad = vgradient((S, S), [(0, rgba((40, 70, 120))), (1, rgba((12, 20, 38)))])
    mask = Image.new("L", (S, S), 0)
    ImageDraw.Draw(mask).polygon(inner, fill=255)
    layer = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    layer.paste(grad, (0, 0), mask)
    big.alpha_composite(layer)
    g = GOLD_LIGHT + (255,)
    # keep: central tower with battlements and two side towers
    d.rectangle((27 * u, 22 * u, 37 * u, 46 * u), fill=g)
    for i in range(3):
        d.rectangle((27 * u + i * 4 * u, 18 * u, 29 * u + i * 4 * u, 22 * u), fill=g)
    d.rectangle((18 * u, 30 * u, 25 * u, 46 * u), fill=g)
    d.rectangle((39 * u, 30 * u, 46 * u, 46 * u), fill=g)
    d.polygon([(17 * u, 30 * u), (21.5 * u, 23 * u), (26 * u, 30 * u)], fill=g)
    d.polygon([(38 * u, 30 * u), (42.5 * u, 23 * u), (47 * u, 30 * u)], fill=g)
    d.rectangle((30.5 * u, 38 * u, 33.5 * u, 46 * u), fill=(16, 26, 44, 255))
    d.rectangle((16 * u, 46 * u, 48 * u, 48 * u), fill=g)
    return down(big, (size, size))


def icon_plate(size):
    """The program icon: the emblem on a round night-blue plate with a gold ring. At 24 pixels
    and below the plate would shrink the emblem past reading, so there the shield fills the
    square alone, as in the title bar."""
    if size <= 24:
        return emblem(size)
    S = size * SS
    big = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    circle = Image.new("L", (S, S), 0)
    ImageDraw.Draw(circle).ellipse((0, 0, S - 1, S - 1), fill=255)
    paste_masked(big, vgradient((S, S), [(0, rgba(GOLD_LIGHT)), (0.5, rgba(GOLD)), (1, rgba(GOLD_DARK))]), circle)
    ring = S * 0.045
    plate = Image.new("L", (S, S), 0)
    ImageDraw.Draw(plate).ellipse((ring, ring, S - 1 - ring, S - 1 - ring), fill=255)
    paste_masked(big, vgradient((S, S), [(0, rgba((30, 46, 74))), (0.55, rgba(NAVY)), (1, rgba(NIGHT))]), plate)
    # a hairline of light inside the ring
    hair = S * 0.065
    ImageDraw.Draw(big).ellipse((hair, hair, S - 1 - hair, S - 1 - hair), outline=GOLD_DARK + (200,),
                                width=max(1, S // 128))
    e = emblem(size * SS // 1, ring=False).resize((int(S * 0.76), int(S * 0.76)), Image.LANCZOS)
    big.alpha_composite(e, (int(S * 0.12), int(S * 0.115)))
    return down(big, (size, size))


def link_icon(kind, hot):
    """Community link buttons: 44 x 44 medallions with a glyph each."""
    size = 44
    S = size * SS
    big = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    rim = GOLD_LIGHT if hot else (150, 124, 74)
    fill = (44, 66, 100, 255) if hot else (20, 30, 48, 235)
    d.ellipse((2 * SS, 2 * SS, S - 2 * SS, S - 2 * SS), fill=rim + (255,))
    d.ellipse((3.6 * SS, 3.6 * SS, S - 3.6 * SS, S - 3.6 * SS), fill=fill)
    g = GOLD_LIGHT + (255,) if hot else PARCHMENT + (230,)
    c = S / 2
    u = S / 44
    lw = int(2 * u)
    if kind == "official":  # a keep
        d.rectangle((c - 5 * u, c - 6 * u, c + 5 * u, c + 9 * u), fill=g)
        for i in range(3):
            d.rectangle((c - 5 * u + i * 4 * u, c - 9 * u, c - 3 * u + i * 4 * u, c - 6 * u), fill=g)
        d.rectangle((c - 11 * u, c - 1 * u, c - 6 * u, c + 9 * u), fill=g)
        d.rectangle((c + 6 * u, c - 1 * u, c + 11 * u, c + 9 * u), fill=g)
        d.rectangle((c - 1.5 * u, c + 3 * u, c + 1.5 * u, c + 9 * u), fill=fill)
    elif kind == "forum":  # two speech bubbles
        d.rounded_rectangle((c - 11 * u, c - 9 * u, c + 5 * u, c + 3 * u), radius=3 * u, outline=g, width=lw)
        d.polygon([(c - 7 * u, c + 2 * u), (c - 9 * u, c + 7 * u), (c - 3 * u, c + 2 * u)], fill=g)
        d.rounded_rectangle((c - 1 * u, c - 3 * u, c + 11 * u, c + 7 * u), radius=3 * u, fill=g)
        d.polygon([(c + 6 * u, c + 6 * u), (c + 9 * u, c + 10 * u), (c + 9 * u, c + 6 * u)], fill=g)
    elif kind == "weibo":  # a horn (heralds' news)
        d.polygon([(c - 10 * u, c - 3 * u), (c - 4 * u, c - 3 * u), (c + 8 * u, c - 10 * u), (c + 8 * u, c + 10 * u),
                   (c - 4 * u, c + 3 * u), (c - 10 * u, c + 3 * u)], fill=g)
        d.rectangle((c - 8 * u, c + 3 * u, c - 4 * u, c + 9 * u), fill=g)
    elif kind == "video":  # play in a frame
        d.rounded_rectangle((c - 11 * u, c - 8 * u, c + 11 * u, c + 8 * u), radius=3 * u, outline=g, width=lw)
        d.polygon([(c - 3 * u, c - 4.5 * u), (c + 5 * u, c), (c - 3 * u, c + 4.5 * u)], fill=g)
    elif kind == "support":  # a lifebuoy-like ring with a cross
        d.ellipse((c - 10 * u, c - 10 * u, c + 10 * u, c + 10 * u), outline=g, width=int(3 * u))
        d.ellipse((c - 4 * u, c - 4 * u, c + 4 * u, c + 4 * u), outline=g, width=lw)
        for a in range(4):
            ang = a * math.pi / 2 + math.pi / 4
            d.line([(c + 4 * u * math.cos(ang), c + 4 * u * math.sin(ang)),
                    (c + 10 * u * math.cos(ang), c + 10 * u * math.sin(ang))], fill=g, width=lw)
    elif kind == "faq":  # question mark
        d.arc((c - 6 * u, c - 10 * u, c + 6 * u, c + 2 * u), start=180, end=410, fill=g, width=int(2.6 * u))
        d.line([(c + 0.5 * u, c + 1.5 * u), (c, c + 4 * u)], fill=g, width=int(2.6 * u))
        d.ellipse((c - 1.8 * u, c + 6.5 * u, c + 1.8 * u, c + 10 * u), fill=g)
    return down(big, (size, size))


# ---------------------------------------------------------------------------------------------
# Backgrounds


def night_scene(size, seed=11, horizon=0.62, castle=True, moon=(0.2, 0.2)):
    """A night landscape: starry sky, a moon, layered mountains in mist and a lit keep."""
    w, h = size
    rnd = random.Random(seed)
    sky = vgradient(size, [(0, rgba((6, 10, 20))), (0.45, rgba((16, 28, 50))), (horizon, rgba((44, 62, 92))),
                           (1, rgba((14, 20, 32)))])
    img = sky.copy()
    d = ImageDraw.Draw(img)
    # warm glow low on the right
    glow = Image.new("RGBA", size, (0, 0, 0, 0))
    ImageDraw.Draw(glow).ellipse((w * 0.45, h * (horizon - 0.25), w * 1.15, h * (horizon + 0.2)), fill=(150, 104, 52, 70))
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(w * 0.06)))
    # stars
    stars = Image.new("RGBA", size, (0, 0, 0, 0))
    sd = ImageDraw.Draw(stars)
    for _ in range(int(w * h / 2600)):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h * horizon * 0.85)
        a = int(rnd.uniform(40, 200) * (1 - y / (h * horizon)))
        r = rnd.choice([0.6, 0.8, 1.0, 1.0, 1.4])
        sd.ellipse((x - r, y - r, x + r, y + r), fill=(230, 236, 255, max(0, a)))
    img.alpha_composite(stars)
    # moon with halo
    mx, my = w * moon[0], h * moon[1]
    mr = h * 0.055
    halo = Image.new("RGBA", size, (0, 0, 0, 0))
    ImageDraw.Draw(halo).ellipse((mx - mr * 4, my - mr * 4, mx + mr * 4, my + mr * 4), fill=(170, 190, 230, 40))
    img.alpha_composite(halo.filter(ImageFilter.GaussianBlur(mr * 1.6)))
    moonl = Image.new("RGBA", size, (0, 0, 0, 0))
    md = ImageDraw.Draw(moonl)
    md.ellipse((mx - mr, my - mr, mx + mr, my + mr), fill=(236, 230, 210, 255))
    md.ellipse((mx - mr * 0.35, my - mr * 0.45, mx + mr * 0.05, my - mr * 0.1), fill=(214, 208, 190, 255))
    md.ellipse((mx + mr * 0.2, my + mr * 0.15, mx + mr * 0.55, my + mr * 0.5), fill=(220, 214, 196, 255))
    img.alpha_composite(moonl)
    # mountain layers, back to front
    layers = [
        (h * (horizon - 0.16), h * 0.12, (38, 54, 80), 0.55, 0.10),
        (h * (horizon - 0.06), h * 0.10, (28, 40, 62), 0.5, 0.16),
        (h * (horizon + 0.06), h * 0.08, (18, 26, 42), 0.45, 0.22),
    ]
    for i, (base, amp, col, rough, mist) in enumerate(layers):
        heights = ridge(w, base, amp, seed * 10 + i, rough)
        if castle and i == 1:
            # a hill under the keep; the keep is drawn first so that the hill hides its footing
            kx = int(w * 0.60)
            top = heights[kx] - 40 * h / 750
            for x in range(w):
                f = math.exp(-((x - kx) / (150 * h / 750)) ** 2)
                heights[x] = heights[x] * (1 - f) + top * f
            draw_keep(img, kx, top + 10, h / 750)
        layer = Image.new("RGBA", size, (0, 0, 0, 0))
        ImageDraw.Draw(layer).polygon(polygon_from_ridge(heights, h), fill=col + (255,))
        img.alpha_composite(layer)
        fog = vgradient(size, [(0, (0, 0, 0, 0)), (max(0, (base + amp * 0.3) / h - 0.02), (0, 0, 0, 0)),
                               (min(1, (base + amp) / h), rgba((96, 118, 150), int(255 * mist))), (1, (0, 0, 0, 0))])
        img.alpha_composite(fog)
    return add_grain(img, 8, seed)


def draw_keep(img, x, ground, scale):
    """A fortress silhouette with a few warm windows, standing on a ridge at (x, ground)."""
    s = scale * 1.0
    col = (14, 20, 34, 255)
    d = ImageDraw.Draw(img)
    parts = [(-60, 70, -30, 0), (-30, 110, 10, 0), (10, 85, 44, 0), (44, 55, 80, 0), (-95, 45, -60, 0)]
    for x0, top, x1, _ in parts:
        d.rectangle((x + x0 * s, ground - top * s, x + x1 * s, ground + 160 * s), fill=col)
        # battlements
        cx = x0
        while cx < x1 - 4:
            d.rectangle((x + cx * s, ground - (top + 7) * s, x + (cx + 4) * s, ground - top * s), fill=col)
            cx += 8
    # spires
    for x0, top, x1 in ((-30, 110, 10), (10, 85, 44)):
        mid = (x0 + x1) / 2
        d.polygon([(x + (x0 + 6) * s, ground - (top + 7) * s), (x + mid * s, ground - (top + 50) * s),
                   (x + (x1 - 6) * s, ground - (top + 7) * s)], fill=col)
    d.line([(x - 10 * s, ground - 160 * s), (x - 10 * s, ground - 176 * s)], fill=col, width=max(1, int(2 * s)))
    d.polygon([(x - 10 * s, ground - 176 * s), (x + 4 * s, ground - 171 * s), (x - 10 * s, ground - 166 * s)],
              fill=(150, 40, 34, 255))
    lights = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ld = ImageDraw.Draw(lights)
    for wx, wy in ((-20, 80), (-4, 80), (-20, 55), (22, 60), (30, 38), (58, 30), (-80, 25), (-48, 45), (-2, 30)):
        ld.rectangle((x + wx * s, ground - wy * s, x + (wx + 3) * s, ground - (wy - 5) * s), fill=(255, 196, 104, 230))
    img.alpha_composite(lights.filter(ImageFilter.GaussianBlur(3 * s)))
    img.alpha_composite(lights)


def main_background():
    w, h = 1340, 750
    img = night_scene((w, h), seed=11, horizon=0.60, castle=True, moon=(0.16, 0.22))
    d = ImageDraw.Draw(img)
    # title bar
    bar = vgradient((w, 30), [(0, rgba((5, 8, 15), 235)), (1, rgba((10, 15, 26), 215))])
    img.alpha_composite(bar, (0, 0))
    d.line([(0, 30), (w, 30)], fill=GOLD_DARK + (200,))
    d.line([(0, 31), (w, 31)], fill=(0, 0, 0, 120))
    # the links band and the bottom band
    band = vgradient((w, 191), [(0, rgba((6, 10, 18), 0)), (0.18, rgba((6, 10, 18), 150)), (0.3, rgba((6, 10, 18), 190)),
                                (1, rgba((4, 7, 13), 245))])
    img.alpha_composite(band, (0, 559))
    y = 615
    d.line([(0, y), (w, y)], fill=GOLD_DARK + (230,))
    d.line([(0, y + 1), (w, y + 1)], fill=(0, 0, 0, 150))
    d.line([(0, y + 3), (w, y + 3)], fill=GOLD_DARK + (70,))
    # center diamond on the band line
    for cx in (w // 2,):
        d.polygon([(cx, y - 6), (cx + 6, y), (cx, y + 6), (cx - 6, y)], fill=GOLD + (255,))
        d.line([(cx - 60, y), (cx - 8, y)], fill=GOLD + (255,), width=1)
        d.line([(cx + 8, y), (cx + 60, y)], fill=GOLD + (255,), width=1)
    # vignette
    vig = Image.new("L", (w, h), 0)
    ImageDraw.Draw(vig).rectangle((0, 0, w, h), fill=255)
    inner = Image.new("L", (w, h), 0)
    ImageDraw.Draw(inner).ellipse((-w * 0.15, -h * 0.25, w * 1.15, h * 1.2), fill=255)
    inner = inner.filter(ImageFilter.GaussianBlur(120))
    dark = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    dark.putalpha(ImageChops.subtract(vig, inner).point(lambda v: int(v * 0.55)))
    img.alpha_composite(dark)
    # frame
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), outline=GOLD_DARK + (255,))
    return img


def dialog_background(size, title_band=None, seed=3, pattern=False):
    """Dialogs: a slate panel with a gold double frame, corner filigree and an optional
    separator under the title; pattern adds a faint mountain scene at the bottom."""
    w, h = size
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    plate = framed_plate(size, 8, [(0, rgba((26, 38, 58))), (0.5, rgba((17, 26, 42))), (1, rgba((11, 17, 29)))],
                         GOLD_DARK, 1, (201, 164, 92, 110))
    img.alpha_composite(plate)
    if pattern:
        scene = night_scene((w, h), seed=seed, horizon=0.72, castle=False, moon=(0.82, 0.3))
        fade = vgradient((w, h), [(0, (0, 0, 0, 0)), (0.35, (0, 0, 0, 0)), (1, (0, 0, 0, 150))]).getchannel("A")
        mask = ImageChops.multiply(fade, rounded_mask(size, 8, 3))
        layer = Image.new("RGBA", size, (0, 0, 0, 0))
        layer.paste(scene, (0, 0), mask)
        img.alpha_composite(layer)
    big = img.resize((w * 2, h * 2), Image.LANCZOS)
    d = ImageDraw.Draw(big)
    col = GOLD + (220,)
    m = 10 * 2
    corner_ornament(d, m, m, 1, 1, col, 2)
    corner_ornament(d, w * 2 - 1 - m, m, -1, 1, col, 2)
    corner_ornament(d, m, h * 2 - 1 - m, 1, -1, col, 2)
    corner_ornament(d, w * 2 - 1 - m, h * 2 - 1 - m, -1, -1, col, 2)
    if title_band is not None:
        y = title_band * 2
        cx = w
        d.line([(60, y), (cx - 14, y)], fill=GOLD_DARK + (255,), width=2)
        d.line([(cx + 14, y), (w * 2 - 60, y)], fill=GOLD_DARK + (255,), width=2)
        d.polygon([(cx, y - 8), (cx + 8, y), (cx, y + 8), (cx - 8, y)], fill=GOLD + (255,))
    img = down(big, size)
    return add_grain(img, 5, seed)


def hint_box():
    """The pre-download hint panel (9-grid, corner 8): dark glass with a gold hairline."""
    return framed_plate((60, 60), 6, [(0, rgba((20, 32, 52), 230)), (1, rgba((10, 16, 28), 235))],
                        (160, 128, 70), 1, (255, 230, 170, 28))


def finish_mark():
    """A laurel-ringed check mark, 54 x 54, for the finished pre-download."""
    size = 54
    S = size * SS
    big = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.ellipse((0, 0, S - 1, S - 1), fill=GOLD + (255,))
    d.ellipse((S * 0.07, S * 0.07, S * 0.93, S * 0.93), fill=(26, 58, 46, 255))
    u = S / 54
    d.line([(15 * u, 28 * u), (24 * u, 37 * u), (40 * u, 18 * u)], fill=GOLD_LIGHT + (255,), width=int(4.5 * u),
           joint="curve")
    return down(big, (size, size))


def tab_highlight():
    """The selected tab of the settings window: a gold-edged bar fading to the right."""
    w, h = 240, 54
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    fade = vgradient((h, w), [(0, rgba((201, 164, 92), 70)), (1, rgba((201, 164, 92), 0))]).rotate(90, expand=True)
    fade = fade.transpose(Image.FLIP_TOP_BOTTOM)
    img.alpha_composite(fade.resize((w, h)))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 3, h - 1), fill=GOLD + (255,))
    return img


def tab_hover():
    w, h = 240, 54
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(img).rectangle((0, 0, w - 1, h - 1), fill=(255, 255, 255, 16))
    return img


def separator(width):
    img = Image.new("RGBA", (width, 3), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for x in range(width):
        t = 1 - abs(x / (width - 1) * 2 - 1)
        d.point((x, 1), fill=GOLD + (int(200 * min(1, t * 2.5)),))
    return img


# ---------------------------------------------------------------------------------------------


def main():
    # shared images
    save(shadow(), "public/bk_shadow.png")
    for state in ("normal", "hover", "pushed"):
        save(caption_icon("close", state), f"public/btn_close_{state}.png")
        save(caption_icon("min", state), f"public/btn_min_{state}.png")
        save(caption_icon("settings", state), f"public/btn_settings_{state}.png")
    for look in ("blue", "grey"):
        for state in ("normal", "hot", "pushed", "disabled"):
            save(button((156, 52), look, state), f"public/btn_{look}_{state}.png")
            save(button((120, 36), look, state, radius=5), f"public/btn_{look}_small_{state}.png")
    for state in ("normal", "hot", "pushed", "disabled"):
        save(button((240, 60), "gold", state, radius=8, border_width=2), f"public/btn_gold_{state}.png")
    save(radio(False), "public/radio_normal.png")
    save(radio(False, True), "public/radio_hot.png")
    save(radio(True), "public/radio_selected.png")
    save(radio(True, True), "public/radio_selected_hot.png")
    save(checkbox(False), "public/check_normal.png")
    save(checkbox(False, True), "public/check_hot.png")
    save(checkbox(True), "public/check_selected.png")
    save(checkbox(True, True), "public/check_selected_hot.png")
    save(tip_icon(), "public/tip.png")
    save(tip_icon(True), "public/tip_hover.png")
    save(edit_frame(False), "public/edit_normal.png")
    save(edit_frame(True), "public/edit_focused.png")
    save(text_field(), "public/path_field.png")
    save(scroll_thumb(False), "public/scroll_thumb.png")
    save(scroll_thumb(True), "public/scroll_thumb_hover.png")
    save(scroll_rail(), "public/scroll_rail.png")
    save(progress_bar(25, False), "public/progress_bk.png")
    save(progress_bar(25, True), "public/progress_fg.png")
    save(thin_bar(False), "public/thin_bk.png")
    save(thin_bar(True), "public/thin_fg.png")
    save(separator(400), "public/separator.png")
    for state in ("normal", "hover"):
        save(round_icon_button(30, "pause", state), f"public/btn_pause_{state}.png")
        save(round_icon_button(30, "play", state), f"public/btn_continue_{state}.png")
        save(round_icon_button(52, "download", state), f"predlc/btn_download_{state}.png")
        save(round_icon_button(52, "pause", state), f"predlc/btn_pause_{state}.png")
        save(round_icon_button(52, "play", state), f"predlc/btn_continue_{state}.png")

    # main window
    save(main_background(), "main/bg.png")
    save(emblem(24), "main/icon.png")
    save(emblem(40), "main/emblem.png")
    for state in ("normal", "hot", "pushed", "disabled"):
        save(game_button(state), f"main/btn_game_{state}.png")
    for state in ("normal", "hover", "pushed"):
        save(folder_button(state), f"main/btn_set_path_{state}.png")
    # The channel files name the link images "main/link_*.png" relative to the main window's
    # own folder, so they live in main/main/.
    for kind in ("official", "forum", "weibo", "video", "support", "faq"):
        save(link_icon(kind, False), f"main/main/link_{kind}.png")
        save(link_icon(kind, True), f"main/main/link_{kind}_hover.png")
    save(hint_box(), "main/img_predownloadBG.png")
    save(finish_mark(), "main/img_finish.png")

    # dialogs
    save(dialog_background((504, 320)), "msgbox/bg.png")
    save(dialog_background((504, 320)), "optionsbox/bg.png")
    save(dialog_background((584, 420), title_band=56, seed=5, pattern=True), "setup/bg.png")
    save(dialog_background((580, 418), title_band=56, seed=9, pattern=True), "predlc/img_predownloadPatternBG.png")
    save(dialog_background((844, 540), title_band=56, seed=13), "setting/bg.png")
    save(tab_highlight(), "setting/tab_selected.png")
    save(tab_hover(), "setting/tab_hover.png")

    # program icons (window and tray): each size drawn on its own, and all of them in the
    # icon file that the program embeds
    sizes = (16, 24, 32, 48, 64, 256)
    plates = {size: icon_plate(size) for size in sizes}
    for size, plate in plates.items():
        save(plate, f"launcher_{size}.png", ICONS)
    plates[256].save(os.path.join(ICONS, "launcher.ico"), sizes=[(s, s) for s in sizes],
                     append_images=[plates[s] for s in sizes if s != 256])

if __name__ == "__main__":
    main()
