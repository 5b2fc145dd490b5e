#!/usr/bin/env python3
"""Draws the game's SVG art into assets-src/art/<atlas>/<frame>.svg.

The SVG files are the art sources the build rasterises; this script is how they were
drawn: shapes, palettes and the eight egg kinds are defined once here, so a change to a
colour or a mark reaches every frame that uses it. Run it after editing it:

    tools/artgen/artgen.py assets-src/art

Sizes are design points (1x pixels): one egg cell is 30 points wide, the screen 320 x 480.
"""

import math
import os
import sys

# ----------------------------------------------------------------------------------------
# Colours


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def to_hex(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    """a blended towards b by t (0..1)."""
    ca, cb = rgb(a), rgb(b)
    return to_hex(tuple(x + (y - x) * t for x, y in zip(ca, cb)))


def light(c, t):
    return mix(c, "#ffffff", t)


def dark(c, t):
    return mix(c, "#000000", t)


OUTLINE = "#3b2616"  # warm dark brown used for UI outlines
CREAM = "#fff7e3"

# Egg kinds 0..7: picture colour per edition and the shape mark that tells kinds apart
# without colour. The hues follow the aiming-guide tint of each kind.
BUBBLE_COLOURS = ["#3d8fe6", "#1fb0bd", "#56606b", "#e5383b",
                  "#e0509c", "#4cb944", "#ff9a1f", "#8e5bd0"]
EGG_COLOURS = ["#e63a3f", "#2f78c8", "#b9479b", "#f28a3c",
               "#4a4a50", "#c3c6cc", "#2c9c4c", "#7a3a62"]
MARKS = ["ring", "triangle", "square", "diamond", "star", "plus", "heart", "moon"]

# ----------------------------------------------------------------------------------------
# SVG helpers


def svg(width, height, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" '
            'viewBox="0 0 %g %g">\n<defs>%s</defs>\n%s\n</svg>\n'
            % (width, height, width, height, defs, body))


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    f = ""
    if fx is not None:
        f = ' fx="%g" fy="%g"' % (fx, fy)
    s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>'
                % (o, c, a) for o, c, a in stops)
    return '<radialGradient id="%s" cx="%g" cy="%g" r="%g"%s>%s</radialGradient>' % (
        gid, cx, cy, r, f, s)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, units=""):
    s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>'
                % (o, c, a) for o, c, a in stops)
    u = ' gradientUnits="userSpaceOnUse"' if units == "user" else ""
    return '<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g"%s>%s</linearGradient>' % (
        gid, x1, y1, x2, y2, u, s)


def star_points(cx, cy, outer, inner, n=5, rotation=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / n)
        pts.append("%.2f,%.2f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(pts)


def rounded_star_path(cx, cy, outer, inner, n=5):
    return "M" + " L".join(star_points(cx, cy, outer, inner, n).split(" ")) + " Z"


class Lcg:
    """Small fixed random sequence so speckles land in the same places on every run."""

    def __init__(self, seed):
        self.state = seed * 2654435761 % 2 ** 32 or 1

    def next(self):
        self.state = (1103515245 * self.state + 12345) % 2 ** 31
        return self.state / 2 ** 31


def text(x, y, content, size, fill, stroke=OUTLINE, stroke_width=3, anchor="middle",
         extra=""):
    return ('<text x="%g" y="%g" font-family="Comfortaa" font-weight="bold" font-size="%g" '
            'text-anchor="%s" fill="%s" stroke="%s" stroke-width="%g" '
            'stroke-linejoin="round" paint-order="stroke" %s>%s</text>'
            % (x, y, size, anchor, fill, stroke, stroke_width, extra, content))


# ----------------------------------------------------------------------------------------
# Shape marks, centred on (0, 0), about 9 points across


def mark_path(kind):
    if kind == "ring":
        return ("M0,-4.4 A4.4,4.4 0 1 1 0,4.4 A4.4,4.4 0 1 1 0,-4.4 Z "
                "M0,-2.1 A2.1,2.1 0 1 0 0,2.1 A2.1,2.1 0 1 0 0,-2.1 Z")
    if kind == "triangle":
        return "M0,-4.8 L4.6,3.4 L-4.6,3.4 Z"
    if kind == "square":
        return "M-3.6,-3.6 H3.6 V3.6 H-3.6 Z"
    if kind == "diamond":
        return "M0,-5 L4.2,0 L0,5 L-4.2,0 Z"
    if kind == "star":
        return rounded_star_path(0, 0.4, 5.2, 2.2)
    if kind == "plus":
        return ("M-1.5,-4.6 H1.5 V-1.5 H4.6 V1.5 H1.5 V4.6 H-1.5 V1.5 H-4.6 V-1.5 H-1.5 Z")
    if kind == "heart":
        return ("M0,4.6 C-2.5,2.6 -4.9,0.8 -4.9,-1.6 C-4.9,-3.4 -3.5,-4.5 -2.2,-4.5 "
                "C-1.2,-4.5 -0.4,-3.9 0,-3.1 C0.4,-3.9 1.2,-4.5 2.2,-4.5 "
                "C3.5,-4.5 4.9,-3.4 4.9,-1.6 C4.9,0.8 2.5,2.6 0,4.6 Z")
    if kind == "moon":
        return ("M1.2,-4.8 A4.9,4.9 0 1 0 4.6,2.2 A3.8,3.8 0 1 1 1.2,-4.8 Z")
    raise ValueError(kind)


def mark(kind, x, y, colour, scale=1.0):
    return ('<path d="%s" transform="translate(%g %g) scale(%g)" fill="#ffffff" '
            'fill-opacity="0.92" fill-rule="evenodd" stroke="%s" stroke-width="1" '
            'stroke-linejoin="round" paint-order="stroke"/>'
            % (mark_path(kind), x, y, scale, dark(colour, 0.55)))


# ----------------------------------------------------------------------------------------
# Theme items: bubbles and eggs (30 x 30)

EGG_PATH = ("M15,1.2 C21.6,1.2 27.2,11.2 27.2,18.4 C27.2,25.2 21.8,29.2 15,29.2 "
            "C8.2,29.2 2.8,25.2 2.8,18.4 C2.8,11.2 8.4,1.2 15,1.2 Z")
BUBBLE_PATH = "M15,1.2 A13.8,13.8 0 1 1 15,28.8 A13.8,13.8 0 1 1 15,1.2 Z"


def bubble(colour, kind):
    defs = radial("body", [(0, light(colour, 0.6), 1), (0.5, colour, 1),
                           (1, dark(colour, 0.4), 1)], cx=0.4, cy=0.35, r=0.7)
    defs += radial("rim", [(0, "#ffffff", 0), (0.78, "#ffffff", 0), (1, "#ffffff", 0.45)],
                   cx=0.42, cy=0.4, r=0.62)
    body = [
        '<path d="%s" fill="url(#body)" stroke="%s" stroke-width="1.1"/>'
        % (BUBBLE_PATH, dark(colour, 0.55)),
        '<path d="%s" fill="url(#rim)"/>' % BUBBLE_PATH,
        mark(kind, 15, 16.2, colour),
        '<ellipse cx="10.2" cy="8.6" rx="5.2" ry="3" transform="rotate(-38 10.2 8.6)" '
        'fill="#ffffff" fill-opacity="0.85"/>',
        '<circle cx="20.8" cy="7.2" r="1.2" fill="#ffffff" fill-opacity="0.7"/>',
    ]
    return svg(30, 30, "\n".join(body), defs)


def speckles(seed, colour, count=11):
    rnd = Lcg(seed)
    out = []
    for _ in range(count):
        x = 5 + rnd.next() * 20
        y = 5 + rnd.next() * 22
        rx = 0.6 + rnd.next() * 0.9
        ry = rx * (0.6 + rnd.next() * 0.4)
        a = rnd.next() * 180
        out.append('<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" transform="rotate(%.0f '
                   '%.2f %.2f)" fill="%s" fill-opacity="0.55"/>'
                   % (x, y, rx, ry, a, x, y, colour))
    return "".join(out)


def egg(colour, kind, seed):
    defs = radial("body", [(0, light(colour, 0.55), 1), (0.55, colour, 1),
                           (1, dark(colour, 0.35), 1)], cx=0.4, cy=0.38, r=0.68)
    defs += '<clipPath id="shell"><path d="%s"/></clipPath>' % EGG_PATH
    spot = dark(colour, 0.45) if colour != EGG_COLOURS[4] else light(colour, 0.35)
    body = [
        '<path d="%s" fill="url(#body)"/>' % EGG_PATH,
        '<g clip-path="url(#shell)">%s</g>' % speckles(seed, spot),
        '<path d="%s" fill="none" stroke="%s" stroke-width="1.1"/>'
        % (EGG_PATH, dark(colour, 0.55)),
        mark(kind, 15, 18.2, colour),
        '<ellipse cx="10.4" cy="9.6" rx="3.4" ry="5" transform="rotate(28 10.4 9.6)" '
        'fill="#ffffff" fill-opacity="0.8"/>',
        '<circle cx="9.2" cy="16.6" r="0.9" fill="#ffffff" fill-opacity="0.6"/>',
    ]
    return svg(30, 30, "\n".join(body), defs)


def frozen(colour, kind, outline_path, mark_y):
    ice = mix(colour, "#cdeeff", 0.62)
    defs = radial("body", [(0, "#ffffff", 1), (0.45, ice, 1), (1, mix(colour, "#4b9ccc", 0.55), 1)],
                  cx=0.4, cy=0.35, r=0.72)
    defs += '<clipPath id="shape"><path d="%s"/></clipPath>' % outline_path
    facets = (
        '<path d="M2,12 L12,6 L18,14 L8,22 Z" fill="#ffffff" fill-opacity="0.28"/>'
        '<path d="M18,14 L29,10 L28,22 L20,26 Z" fill="#ffffff" fill-opacity="0.18"/>'
        '<path d="M8,22 L18,14 L20,26 L10,30 Z" fill="#2a6f9c" fill-opacity="0.12"/>'
        '<path d="M12,6 L16,0 L26,4 L18,14 Z" fill="#ffffff" fill-opacity="0.2"/>'
        '<path d="M5,20 L11,17 M20,9 L24,13 M19,22 L24,19" stroke="#ffffff" '
        'stroke-opacity="0.8" stroke-width="0.7" stroke-linecap="round"/>'
    )
    body = [
        '<path d="%s" fill="url(#body)"/>' % outline_path,
        '<g clip-path="url(#shape)">%s</g>' % facets,
        '<path d="%s" fill="none" stroke="#3f86b8" stroke-width="1.1"/>' % outline_path,
        mark(kind, 15, mark_y, mix(colour, "#2a6f9c", 0.5)),
        '<path d="M22.5,5.5 l0.8,2 l2,0.8 l-2,0.8 l-0.8,2 l-0.8,-2 l-2,-0.8 l2,-0.8 Z" '
        'fill="#ffffff"/>',
        '<ellipse cx="10" cy="9" rx="4" ry="2.4" transform="rotate(-35 10 9)" '
        'fill="#ffffff" fill-opacity="0.75"/>',
    ]
    return svg(30, 30, "\n".join(body), defs)


def item_light(outline_path):
    defs = radial("glow", [(0, "#ffffff", 0.7), (0.6, "#ffffff", 0.35), (1, "#ffffff", 0.05)],
                  cx=0.45, cy=0.4, r=0.65)
    body = ('<path d="%s" fill="url(#glow)" stroke="#ffffff" stroke-opacity="0.9" '
            'stroke-width="1.6"/>' % outline_path)
    return svg(30, 30, body, defs)


def dot():
    # White so that the aiming guide's tint gives it the egg's colour.
    defs = radial("d", [(0, "#ffffff", 1), (0.7, "#ffffff", 1), (1, "#e6e6e6", 1)])
    return svg(12, 12, '<circle cx="6" cy="6" r="5.2" fill="url(#d)" stroke="#bdbdbd" '
               'stroke-width="0.8"/>', defs)


def theme_atlas(draw):
    frames = {}
    for i in range(8):
        frames["item_%d" % (i + 1)] = draw("item", i)
        frames["frozen_%d" % (i + 1)] = draw("frozen", i)
    frames["item_light"] = draw("light", 0)
    frames["dot"] = dot()
    return frames


def draw_bubble(what, i):
    if what == "item":
        return bubble(BUBBLE_COLOURS[i], MARKS[i])
    if what == "frozen":
        return frozen(BUBBLE_COLOURS[i], MARKS[i], BUBBLE_PATH, 16.2)
    return item_light(BUBBLE_PATH)


def draw_egg(what, i):
    if what == "item":
        return egg(EGG_COLOURS[i], MARKS[i], i + 1)
    if what == "frozen":
        return frozen(EGG_COLOURS[i], MARKS[i], EGG_PATH, 18.2)
    return item_light(EGG_PATH)


# ----------------------------------------------------------------------------------------
# The thrower: a friendly dinosaur (80 x 88), facing right towards the launcher


DINO = "#6cc24a"
DINO_DARK = "#2f6a1f"
BELLY = "#fbefb6"
SPIKE = "#ff9b3d"


def dinosaur(pose):
    """pose: idle, blink, windup (egg raised behind the head), throw (arms forward)."""
    defs = radial("skin", [(0, light(DINO, 0.35), 1), (0.6, DINO, 1), (1, dark(DINO, 0.25), 1)],
                  cx=0.4, cy=0.35, r=0.75)
    defs += radial("head", [(0, light(DINO, 0.45), 1), (0.6, DINO, 1), (1, dark(DINO, 0.2), 1)],
                   cx=0.4, cy=0.35, r=0.75)
    o = 'stroke="%s" stroke-width="2" stroke-linejoin="round"' % DINO_DARK
    lean = {"idle": 0, "blink": 0, "windup": -6, "throw": 5}[pose]
    parts = []
    # Shadow on the ground.
    parts.append('<ellipse cx="38" cy="84" rx="28" ry="3.5" fill="#000000" fill-opacity="0.18"/>')
    # Tail, behind the body.
    parts.append('<path d="M22,64 C10,66 4,60 3,50 C8,56 14,57 24,52 Z" fill="url(#skin)" %s/>' % o)
    # Back spikes.
    for cx, cy, a in ((14, 55, -70), (20, 44, -50), (27, 36, -30)):
        parts.append('<path d="M-4,0 L0,-7 L4,0 Z" transform="translate(%d %d) rotate(%d)" '
                     'fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>'
                     % (cx, cy, a, SPIKE, dark(SPIKE, 0.45)))
    # Feet.
    parts.append('<ellipse cx="27" cy="79" rx="9" ry="5" fill="url(#skin)" %s/>' % o)
    parts.append('<ellipse cx="47" cy="79" rx="9" ry="5" fill="url(#skin)" %s/>' % o)
    # Body and belly.
    parts.append('<g transform="rotate(%d 36 70)">' % lean)
    parts.append('<ellipse cx="36" cy="58" rx="19" ry="20" fill="url(#skin)" %s/>' % o)
    parts.append('<ellipse cx="41" cy="62" rx="11" ry="14" fill="%s"/>' % BELLY)
    parts.append('<path d="M33,56 h14 M32,62 h17 M33,68 h15" stroke="%s" stroke-width="1" '
                 'stroke-linecap="round" opacity="0.6"/>' % dark(BELLY, 0.2))
    # Head.
    head_shift = {"idle": (0, 0), "blink": (0, 0), "windup": (-3, 1), "throw": (3, -1)}[pose]
    head_index = len(parts)
    parts.append('<g transform="translate(%d %d)">' % head_shift)
    for cx, cy, a in ((30, 18, -40), (37, 11, -15), (46, 8, 10)):
        parts.append('<path d="M-4,0 L0,-7 L4,0 Z" transform="translate(%d %d) rotate(%d)" '
                     'fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>'
                     % (cx, cy, a, SPIKE, dark(SPIKE, 0.45)))
    parts.append('<path d="M24,30 C22,16 32,8 46,8 C60,8 68,16 68,26 C68,36 60,42 46,42 '
                 'C34,42 25,38 24,30 Z" fill="url(#head)" %s/>' % o)
    parts.append('<ellipse cx="60" cy="31" rx="7" ry="5" fill="%s" fill-opacity="0.55"/>'
                 % light(DINO, 0.5))
    parts.append('<circle cx="63" cy="27" r="1" fill="%s"/>' % DINO_DARK)
    parts.append('<ellipse cx="42" cy="32" rx="4" ry="2.6" fill="#ff8fa3" fill-opacity="0.55"/>')
    if pose == "blink":
        parts.append('<path d="M45,21 Q50,25 55,21" fill="none" stroke="%s" stroke-width="2" '
                     'stroke-linecap="round"/>' % DINO_DARK)
    else:
        look = {"idle": (1.5, 0), "windup": (2.5, -2), "throw": (2.5, -2.5)}[pose]
        parts.append('<ellipse cx="50" cy="20" rx="6" ry="7" fill="#ffffff" %s/>'
                     % 'stroke="%s" stroke-width="1.5"' % DINO_DARK)
        parts.append('<circle cx="%g" cy="%g" r="3.4" fill="#2a1a10"/>'
                     % (50 + look[0], 21 + look[1]))
        parts.append('<circle cx="%g" cy="%g" r="1.2" fill="#ffffff"/>'
                     % (51.4 + look[0], 19.4 + look[1]))
    if pose == "throw":
        parts.append('<path d="M46,34 Q56,44 64,34 Q56,38 46,34 Z" fill="#a33a3a" '
                     'stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % DINO_DARK)
    else:
        parts.append('<path d="M48,35 Q56,40 64,34" fill="none" stroke="%s" stroke-width="2" '
                     'stroke-linecap="round"/>' % DINO_DARK)
    parts.append("</g>")
    # Arms, shoulder to hand with a bend at the elbow: the hands meet where the held egg
    # sits (idle), are raised behind the head (wind-up) or reach towards the launcher.
    arms = {
        "idle": [((37, 47), (40, 56), (44, 56)), ((47, 46), (52, 52), (50, 57))],
        "blink": [((37, 47), (40, 56), (44, 56)), ((47, 46), (52, 52), (50, 57))],
        "windup": [((34, 46), (18, 42), (16, 24)), ((42, 44), (26, 34), (25, 16))],
        "throw": [((38, 47), (54, 52), (66, 49)), ((47, 46), (62, 48), (72, 42))],
    }[pose]
    arm_parts = []
    for (sx, sy), (ex, ey), (hx, hy) in arms:
        d = "M%d,%d Q%d,%d %d,%d" % (sx, sy, ex, ey, hx, hy)
        arm_parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="7" '
                     'stroke-linecap="round"/>' % (d, DINO_DARK))
        arm_parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="4" '
                         'stroke-linecap="round"/>' % (d, light(DINO, 0.1)))
        arm_parts.append('<circle cx="%d" cy="%d" r="3.2" fill="%s" stroke="%s" '
                         'stroke-width="1.5"/>' % (hx, hy, light(DINO, 0.1), DINO_DARK))
    # Raised arms are behind the head; the others in front of the body.
    if pose == "windup":
        parts.insert(head_index, "".join(arm_parts))
    else:
        parts.extend(arm_parts)
    parts.append("</g>")
    return svg(80, 88, "\n".join(parts), defs)


# ----------------------------------------------------------------------------------------
# Game screen pieces (shared by both editions)

STONE = "#b8a58a"


def wall(side):
    w, h = 16, 500
    defs = linear("stone", [(0, light(STONE, 0.35), 1), (0.45, STONE, 1), (1, dark(STONE, 0.35), 1)],
                  x1=0 if side == "left" else 1, x2=1 if side == "left" else 0, y2=0)
    blocks = "".join('<path d="M1,%d H15" stroke="%s" stroke-width="1.2" opacity="0.7"/>'
                     % (y, dark(STONE, 0.4)) for y in range(34, h, 34))
    chips = "".join('<circle cx="%d" cy="%d" r="1.2" fill="%s" opacity="0.5"/>'
                    % (5 + (y * 7) % 7, y + 14, dark(STONE, 0.3)) for y in range(0, h, 34))
    body = ('<rect x="1" y="-2" width="14" height="%d" rx="4" fill="url(#stone)" '
            'stroke="%s" stroke-width="1.5"/>%s%s' % (h + 4, dark(STONE, 0.6), blocks, chips))
    return svg(w, h, body, defs)


def wall_top():
    w, h = 264, 20
    defs = linear("beam", [(0, light(STONE, 0.4), 1), (0.5, STONE, 1), (1, dark(STONE, 0.4), 1)])
    bolts = "".join('<circle cx="%d" cy="10" r="2.2" fill="%s" stroke="%s" stroke-width="0.8"/>'
                    % (x, light(STONE, 0.2), dark(STONE, 0.6)) for x in range(14, w, 30))
    body = ('<rect x="1" y="1" width="%d" height="%d" rx="6" fill="url(#beam)" stroke="%s" '
            'stroke-width="1.5"/><rect x="5" y="3" width="%d" height="3" rx="1.5" '
            'fill="#ffffff" fill-opacity="0.35"/>%s'
            % (w - 2, h - 2, dark(STONE, 0.6), w - 10, bolts))
    return svg(w, h, body, defs)


def foot():
    # The block wall above the ceiling bar; it comes down with the ceiling.
    w, h = 244, 320
    base = "#8f7d66"
    rows = []
    for r, y in enumerate(range(0, h, 16)):
        offset = 0 if r % 2 == 0 else 20
        for x in range(-offset, w, 40):
            tone = mix(base, "#6f604e", ((x // 40 + r) * 37 % 5) / 10)
            rows.append('<rect x="%d" y="%d" width="38" height="14" rx="3" fill="%s"/>'
                        % (x + 1, y + 1, tone))
    body = ('<rect width="%d" height="%d" fill="%s"/>%s'
            '<rect width="%d" height="%d" fill="url(#fade)"/>'
            % (w, h, dark(base, 0.45), "".join(rows), w, h))
    defs = linear("fade", [(0, "#000000", 0.35), (0.8, "#000000", 0), (1, "#000000", 0.15)])
    return svg(w, h, body, defs)


def stone(w, h, seed):
    rnd = Lcg(seed)
    defs = radial("rock", [(0, light(STONE, 0.4), 1), (0.6, mix(STONE, "#8a8a8a", 0.4), 1),
                           (1, dark(STONE, 0.45), 1)], cx=0.4, cy=0.3, r=0.8)
    pts = []
    for i in range(9):
        a = math.pi * 2 * i / 9
        rr = 0.82 + rnd.next() * 0.16
        pts.append("%.1f,%.1f" % (w / 2 + math.cos(a) * (w / 2 - 2) * rr,
                                  h / 2 + 1 + math.sin(a) * (h / 2 - 2) * rr))
    moss = '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#7dbb4a" fill-opacity="0.8"/>' % (
        w * 0.4, h * 0.22, w * 0.22, h * 0.1)
    body = ('<polygon points="%s" fill="url(#rock)" stroke="%s" stroke-width="1.3" '
            'stroke-linejoin="round"/>%s<path d="M%g,%g l%g,%g" stroke="%s" stroke-width="1" '
            'stroke-linecap="round"/>' % (" ".join(pts), dark(STONE, 0.6), moss, w * 0.55,
                                         h * 0.5, w * 0.15, h * 0.2, dark(STONE, 0.5)))
    return svg(w, h, body, defs)


def over_line():
    w, h = 244, 8
    dashes = "".join('<rect x="%d" y="2" width="10" height="4" rx="2" fill="#ff5a5a" '
                     'stroke="#9c1f1f" stroke-width="0.8"/>' % x for x in range(2, w - 8, 16))
    return svg(w, h, '<rect x="0" y="3" width="%d" height="2" fill="#ff5a5a" fill-opacity="0.3"/>%s'
               % (w, dashes))


def arrow():
    # Light grey so that the aiming tint shows the egg's colour; pointing up, its foot at
    # the bottom centre.
    w, h = 24, 76
    defs = linear("a", [(0, "#ffffff", 1), (1, "#d8d8d8", 1)], x2=1, y2=0)
    body = ('<path d="M12,2 L22,20 L15.5,18 L15.5,70 Q15.5,74 12,74 Q8.5,74 8.5,70 L8.5,18 '
            'L2,20 Z" fill="url(#a)" stroke="#8a8a8a" stroke-width="1.4" stroke-linejoin="round"/>'
            '<path d="M12,8 L12,68" stroke="#ffffff" stroke-width="1.5" stroke-linecap="round" '
            'opacity="0.8"/>')
    return svg(w, h, body, defs)


def change_item():
    # Two curved arrows around the launcher: turning forever, it hints the swap.
    c = "#ffd34d"
    arc = ('<path d="M24,5 A19,19 0 0 1 42.4,19.5" fill="none" stroke="%s" stroke-width="6" '
           'stroke-linecap="round"/><path d="M24,5 A19,19 0 0 1 42.4,19.5" fill="none" '
           'stroke="%s" stroke-width="3.4" stroke-linecap="round"/>'
           '<path d="M37.5,18 L43.5,25.5 L47,16.5 Z" fill="%s" stroke="%s" stroke-width="1.4" '
           'stroke-linejoin="round"/>' % (OUTLINE, c, c, OUTLINE))
    body = arc + '<g transform="rotate(180 24 24)">%s</g>' % arc
    return svg(48, 48, body)


def cover_top():
    w, h = 360, 40
    defs = linear("wood", [(0, "#b5793f", 1), (0.5, "#8f5a2b", 1), (1, "#6a3f1c", 1)])
    grain = "".join('<path d="M0,%g C90,%g 180,%g 360,%g" stroke="#5b3414" stroke-width="0.8" '
                    'fill="none" opacity="0.35"/>' % (y, y + 3, y - 3, y) for y in (9, 17, 25))
    body = ('<rect width="%d" height="%d" fill="url(#wood)"/>%s'
            '<rect y="%d" width="%d" height="4" fill="#3e2410"/>'
            '<rect y="0" width="%d" height="2" fill="#ffffff" fill-opacity="0.25"/>'
            % (w, h - 4, grain, h - 4, w, w))
    return svg(w, h, body, defs)


def launcher_base():
    # The round stone the current egg rests on in the launcher.
    w, h = 56, 26
    defs = linear("side", [(0, dark(STONE, 0.1), 1), (1, dark(STONE, 0.4), 1)], x2=1, y2=0)
    defs += radial("top", [(0, light(STONE, 0.45), 1), (1, STONE, 1)], cx=0.4, cy=0.35, r=0.7)
    body = ('<path d="M3,10 V16 A25,8 0 0 0 53,16 V10 Z" fill="url(#side)" stroke="%s" '
            'stroke-width="1.5"/><ellipse cx="28" cy="10" rx="25" ry="8" fill="url(#top)" '
            'stroke="%s" stroke-width="1.5"/><ellipse cx="28" cy="10" rx="15" ry="4.5" '
            'fill="%s" fill-opacity="0.35"/>' % (dark(STONE, 0.6), dark(STONE, 0.6),
                                                 dark(STONE, 0.35)))
    return svg(w, h, body, defs)


def label_plate():
    w, h = 112, 30
    defs = linear("p", [(0, "#fff4d6", 1), (1, "#f3d79b", 1)])
    body = ('<rect x="1.5" y="1.5" width="%d" height="%d" rx="13" fill="url(#p)" stroke="%s" '
            'stroke-width="2"/><rect x="6" y="4" width="%d" height="5" rx="2.5" fill="#ffffff" '
            'fill-opacity="0.6"/>' % (w - 3, h - 3, OUTLINE, w - 12))
    return svg(w, h, body, defs)


# ----------------------------------------------------------------------------------------
# Buttons (control atlas)


ICONS = {
    "pause": '<rect x="-7" y="-9" width="5" height="18" rx="2"/><rect x="2" y="-9" width="5" '
             'height="18" rx="2"/>',
    "menu": '<path d="M0,-10 L11,0 H7.5 V9 H2.5 V3 H-2.5 V9 H-7.5 V0 H-11 Z"/>',
    "up": '<path d="M0,-11 L10,0 H4.5 V7 H-4.5 V0 H-10 Z"/><rect x="-8" y="8.5" width="16" '
          'height="3.5" rx="1.75"/>',
    "sound_on": '<path d="M-11,-4 H-6 L0,-10 V10 L-6,4 H-11 Z"/><path d="M4,-5 Q8,0 4,5 M7,-9 '
                'Q14,0 7,9" fill="none" stroke-width="2.6" stroke-linecap="round"/>',
    "sound_off": '<path d="M-11,-4 H-6 L0,-10 V10 L-6,4 H-11 Z"/><path d="M4,-5 L12,5 M12,-5 '
                 'L4,5" fill="none" stroke-width="2.8" stroke-linecap="round"/>',
    "music_on": '<path d="M-6,6 V-8 L9,-11 V3" fill="none" stroke-width="2.6" '
                'stroke-linejoin="round"/><ellipse cx="-9" cy="6.5" rx="4" ry="3.2"/>'
                '<ellipse cx="6" cy="3.5" rx="4" ry="3.2"/>',
    "music_off": '<path d="M-6,6 V-8 L9,-11 V3" fill="none" stroke-width="2.6" '
                 'stroke-linejoin="round"/><ellipse cx="-9" cy="6.5" rx="4" ry="3.2"/>'
                 '<ellipse cx="6" cy="3.5" rx="4" ry="3.2"/><path d="M-12,-12 L12,12" '
                 'fill="none" stroke-width="3" stroke-linecap="round"/>',
    "share": '<circle cx="7" cy="-7" r="4"/><circle cx="-7" cy="0" r="4"/><circle cx="7" '
             'cy="7" r="4"/><path d="M7,-7 L-7,0 L7,7" fill="none" stroke-width="2.6"/>',
    "more_games": '<rect x="-10" y="-10" width="8.5" height="8.5" rx="2.2"/><rect x="1.5" '
                  'y="-10" width="8.5" height="8.5" rx="2.2"/><rect x="-10" y="1.5" width="8.5" '
                  'height="8.5" rx="2.2"/><rect x="1.5" y="1.5" width="8.5" height="8.5" rx="2.2"/>',
    "rate": '<path d="%s"/>' % rounded_star_path(0, 0.8, 11.5, 5),
    "leaderboard": '<rect x="-11" y="-1" width="6.5" height="11" rx="1.5"/><rect x="-3.25" '
                   'y="-10" width="6.5" height="20" rx="1.5"/><rect x="4.5" y="-5" width="6.5" '
                   'height="15" rx="1.5"/>',
    "retry": '<path d="M8.5,-4.5 A9.5,9.5 0 1 0 9,3.5" fill="none" stroke-width="3.4" '
             'stroke-linecap="round"/><path d="M4,-7 L11.5,-9.5 L10.5,-1.5 Z"/>',
    "play": '<path d="M-6,-10 L10,0 L-6,10 Z"/>',
    "next": '<path d="M-10,-9 L-1,0 L-10,9 Z M0,-9 L9,0 L0,9 Z"/><rect x="9" y="-9" width="3" '
            'height="18" rx="1.2"/>',
    "yes": '<path d="M-10,0 L-3,7 L10,-7" fill="none" stroke-width="4.5" stroke-linecap="round" '
           'stroke-linejoin="round"/>',
    "no": '<path d="M-8,-8 L8,8 M8,-8 L-8,8" fill="none" stroke-width="4.5" '
          'stroke-linecap="round"/>',
}

BUTTON_COLOURS = {
    "pause": "#3d8fe6", "menu": "#3d8fe6", "up": "#4cb944", "sound_on": "#8e5bd0",
    "sound_off": "#9a9aa6", "music_on": "#8e5bd0", "music_off": "#9a9aa6", "share": "#1fb0bd",
    "more_games": "#ff9a1f", "rate": "#f5b82e", "leaderboard": "#3d8fe6", "retry": "#ff8a2a",
    "play": "#4cb944", "next": "#4cb944", "yes": "#4cb944", "no": "#e5383b",
}


def round_button(icon, colour, pressed):
    """A round glossy button 48 x 50; pressed sits 2 points lower and darker."""
    top = 2 if pressed else 0
    c = dark(colour, 0.15) if pressed else colour
    defs = linear("b", [(0, light(c, 0.35), 1), (0.55, c, 1), (1, dark(c, 0.2), 1)])
    body = [
        '<circle cx="24" cy="27" r="21.5" fill="%s"/>' % dark(colour, 0.5),
        '<circle cx="24" cy="%d" r="21.5" fill="url(#b)" stroke="%s" stroke-width="2"/>'
        % (23 + top, dark(colour, 0.5)),
        '<ellipse cx="24" cy="%g" rx="14" ry="7" fill="#ffffff" fill-opacity="%g"/>'
        % (12.5 + top, 0.22 if pressed else 0.35),
        '<g transform="translate(24 %d)" fill="#ffffff" stroke="#ffffff">'
        '<g transform="translate(0 1.4)" fill="%s" stroke="%s" opacity="0.45">%s</g>%s</g>'
        % (23 + top, dark(colour, 0.55), dark(colour, 0.55), ICONS[icon], ICONS[icon]),
    ]
    return svg(48, 50, "\n".join(body), defs)


def wide_button(colour, pressed):
    """A wide pill 156 x 54 for a text title (the level and endless buttons, yes and no)."""
    w, h = 156, 54
    top = 2 if pressed else 0
    c = dark(colour, 0.15) if pressed else colour
    defs = linear("b", [(0, light(c, 0.35), 1), (0.55, c, 1), (1, dark(c, 0.2), 1)])
    body = [
        '<rect x="2" y="6" width="%d" height="%d" rx="23" fill="%s"/>' % (w - 4, h - 8, dark(colour, 0.5)),
        '<rect x="2" y="%d" width="%d" height="%d" rx="23" fill="url(#b)" stroke="%s" '
        'stroke-width="2"/>' % (2 + top, w - 4, h - 8, dark(colour, 0.5)),
        '<rect x="14" y="%d" width="%d" height="10" rx="5" fill="#ffffff" fill-opacity="%g"/>'
        % (6 + top, w - 28, 0.22 if pressed else 0.35),
    ]
    return svg(w, h, "\n".join(body), defs)


def control_atlas():
    frames = {}
    for name, colour in BUTTON_COLOURS.items():
        frames["btn_" + name] = round_button(name, colour, False)
        frames["btn_%s_pressed" % name] = round_button(name, colour, True)
    for name, colour in (("green", "#4cb944"), ("orange", "#ff9a1f"), ("blue", "#3d8fe6")):
        frames["btn_wide_" + name] = wide_button(colour, False)
        frames["btn_wide_%s_pressed" % name] = wide_button(colour, True)
    return frames


# ----------------------------------------------------------------------------------------
# Popup panels (content atlas)


def panel(w, h, title, ribbon, inner=""):
    """A cream card with a coloured title ribbon across its top edge."""
    defs = linear("card", [(0, CREAM, 1), (1, "#f6dfae", 1)])
    defs += linear("rib", [(0, light(ribbon, 0.25), 1), (1, dark(ribbon, 0.15), 1)])
    top = 22
    body = [
        '<rect x="8" y="%d" width="%d" height="%d" rx="22" fill="#000000" fill-opacity="0.25"/>'
        % (top + 6, w - 16, h - top - 8),
        '<rect x="6" y="%d" width="%d" height="%d" rx="22" fill="url(#card)" stroke="%s" '
        'stroke-width="3"/>' % (top, w - 12, h - top - 8, OUTLINE),
        '<rect x="14" y="%d" width="%d" height="%d" rx="16" fill="none" stroke="#e8c98c" '
        'stroke-width="2" stroke-dasharray="6 5"/>' % (top + 8, w - 28, h - top - 24),
        # Ribbon with folded ends.
        '<path d="M4,14 H26 V44 H4 L12,29 Z" fill="%s" stroke="%s" stroke-width="2.5" '
        'stroke-linejoin="round"/>' % (dark(ribbon, 0.3), OUTLINE),
        '<path d="M%g,14 H%g L%g,29 L%g,44 H%g Z" fill="%s" stroke="%s" stroke-width="2.5" '
        'stroke-linejoin="round"/>' % (w - 26, w - 4, w - 12, w - 4, w - 26, dark(ribbon, 0.3),
                                       OUTLINE),
        '<rect x="18" y="4" width="%d" height="36" rx="10" fill="url(#rib)" stroke="%s" '
        'stroke-width="2.5"/>' % (w - 36, OUTLINE),
        '<rect x="26" y="8" width="%d" height="6" rx="3" fill="#ffffff" fill-opacity="0.35"/>'
        % (w - 52),
        text(w / 2, 30.5, title, 19, "#ffffff"),
        inner,
    ]
    return svg(w, h, "\n".join(body), defs)


def big_star(cx, cy, r, filled=True):
    fill = "url(#gold)" if filled else "#e3cfa8"
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
            % (rounded_star_path(cx, cy, r, r * 0.48), fill, OUTLINE))


GOLD = linear("gold", [(0, "#fff2a0", 1), (0.5, "#ffcd2e", 1), (1, "#f09a14", 1)])


def panel_won():
    w, h = 280, 300
    inner = (big_star(82, 102, 24) + big_star(140, 88, 32) + big_star(198, 102, 24)
             + text(w / 2, 160, "WELL DONE!", 17, "#ff9a1f", stroke_width=3))
    return panel(w, h, "LEVEL CLEAR", "#4cb944", inner).replace("<defs>", "<defs>" + GOLD)


def panel_lost():
    w, h = 280, 300
    c = "#9fb7c9"
    inner = ('<g transform="translate(140 104)">'
             '<path d="M-34,10 C-48,10 -48,-12 -32,-12 C-30,-30 -4,-34 2,-18 C12,-30 36,-24 34,-6 '
             'C48,-4 46,12 32,12 Z" fill="%s" stroke="%s" stroke-width="2.5"/>'
             '<circle cx="-10" cy="-4" r="3" fill="%s"/><circle cx="10" cy="-4" r="3" fill="%s"/>'
             '<path d="M-8,7 Q0,1 8,7" fill="none" stroke="%s" stroke-width="2.5" '
             'stroke-linecap="round"/>'
             '<path d="M-18,20 l-3,10 M0,20 l-3,12 M18,20 l-3,10" stroke="#5fa8e8" '
             'stroke-width="3" stroke-linecap="round"/></g>'
             % (c, OUTLINE, OUTLINE, OUTLINE, OUTLINE)
             + text(w / 2, 166, "SO CLOSE!", 17, "#e5383b", stroke_width=3))
    return panel(w, h, "LEVEL FAILED", "#e5383b", inner)


def panel_finished():
    w, h = 280, 300
    inner = ('<g transform="translate(140 100)" stroke="%s" stroke-width="2.5" '
             'stroke-linejoin="round">'
             '<path d="M-22,-30 H22 V-8 C22,10 10,16 0,16 C-10,16 -22,10 -22,-8 Z" fill="url(#gold)"/>'
             '<path d="M-22,-24 C-38,-24 -36,0 -18,2 M22,-24 C38,-24 36,0 18,2" fill="none"/>'
             '<path d="M-6,16 H6 V26 H-6 Z" fill="url(#gold)"/>'
             '<rect x="-18" y="26" width="36" height="9" rx="3" fill="#8f5a2b"/>'
             '<path d="%s" fill="#ffffff" stroke="none" opacity="0.9"/></g>'
             % (OUTLINE, rounded_star_path(0, -10, 9, 4))
             + text(w / 2, 166, "ALL LEVELS DONE!", 15, "#ff9a1f", stroke_width=3))
    return panel(w, h, "CHAMPION", "#f5b82e", inner).replace("<defs>", "<defs>" + GOLD)


def score_plate(y, caption, colour):
    return ('<rect x="40" y="%d" width="200" height="44" rx="14" fill="#ffffff" stroke="%s" '
            'stroke-width="2.5"/>' % (y, OUTLINE)
            + '<rect x="40" y="%d" width="72" height="44" rx="14" fill="%s" stroke="%s" '
              'stroke-width="2.5"/>' % (y, colour, OUTLINE)
            + text(76, y + 28, caption, 14, "#ffffff", stroke_width=2.5))


def panel_endless():
    w, h = 280, 300
    inner = (score_plate(70, "BEST", "#f5b82e") + score_plate(130, "YOU", "#3d8fe6")
             + big_star(246, 78, 12))
    return panel(w, h, "GAME OVER", "#3d8fe6", inner).replace("<defs>", "<defs>" + GOLD)


def panel_question():
    w, h = 270, 190
    inner = ('<circle cx="%g" cy="80" r="23" fill="url(#badge)" stroke="%s" stroke-width="2.5"/>'
             % (w / 2, OUTLINE) + text(w / 2, 91, "?", 31, "#ffffff", stroke_width=3))
    badge = linear("badge", [(0, light("#ff9a1f", 0.35), 1), (1, dark("#ff9a1f", 0.1), 1)])
    return panel(w, h, "QUESTION", "#ff9a1f", inner).replace("<defs>", "<defs>" + badge)


def panel_settings():
    w, h = 280, 360
    slots = "".join('<rect x="%d" y="%d" width="64" height="64" rx="18" fill="#f3d79b" '
                    'fill-opacity="0.55"/>' % (x, y) for y in (64, 142) for x in (34, 108, 182))
    return panel(w, h, "PAUSED", "#8e5bd0", slots)


def content_atlas():
    return {
        "panel_won": panel_won(),
        "panel_lost": panel_lost(),
        "panel_finished": panel_finished(),
        "panel_endless": panel_endless(),
        "panel_question": panel_question(),
        "panel_settings": panel_settings(),
    }


# ----------------------------------------------------------------------------------------
# Full-screen artwork per edition (320 x 480): game background, splash, menu


def cloud(x, y, s, opacity=0.9):
    return ('<g transform="translate(%g %g) scale(%g)" fill="#ffffff" fill-opacity="%g">'
            '<ellipse cx="0" cy="0" rx="22" ry="11"/><ellipse cx="-14" cy="3" rx="14" ry="9"/>'
            '<ellipse cx="14" cy="2" rx="16" ry="10"/><ellipse cx="2" cy="-8" rx="13" ry="10"/>'
            '</g>' % (x, y, s, opacity))


def floating_bubbles():
    rnd = Lcg(77)
    out = []
    for _ in range(16):
        x, y, r = rnd.next() * 320, 40 + rnd.next() * 380, 3 + rnd.next() * 9
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" fill-opacity="0.18" '
                   'stroke="#ffffff" stroke-opacity="0.55" stroke-width="1"/>'
                   '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" fill-opacity="0.6"/>'
                   % (x, y, r, x - r * 0.4, y - r * 0.4, r * 0.25))
    return "".join(out)


def bubble_scenery():
    defs = linear("sky", [(0, "#6ec6ff", 1), (0.6, "#bfe9ff", 1), (1, "#e8f8ff", 1)])
    defs += linear("hill1", [(0, "#a6e07a", 1), (1, "#7cc45a", 1)])
    defs += linear("hill2", [(0, "#7fcc55", 1), (1, "#4fa53a", 1)])
    body = [
        '<rect width="320" height="480" fill="url(#sky)"/>',
        '<circle cx="262" cy="70" r="60" fill="#fff7c0" fill-opacity="0.35"/>',
        '<circle cx="262" cy="70" r="30" fill="#fff3a0" fill-opacity="0.8"/>',
        cloud(60, 80, 1.2), cloud(230, 150, 0.9, 0.8), cloud(120, 230, 0.8, 0.6),
        floating_bubbles(),
        '<path d="M0,380 C60,350 120,360 170,378 C220,395 270,360 320,365 V480 H0 Z" '
        'fill="url(#hill1)"/>',
        '<path d="M0,415 C70,395 150,400 200,412 C250,424 290,405 320,410 V480 H0 Z" '
        'fill="url(#hill2)"/>',
    ]
    for x in (30, 82, 250, 296):
        body.append('<g transform="translate(%d 440)"><path d="M0,0 V-10" stroke="#3e8a2c" '
                    'stroke-width="1.5"/><circle cx="0" cy="-12" r="3.2" fill="#ffffff"/>'
                    '<circle cx="0" cy="-12" r="1.4" fill="#ffcd2e"/></g>' % x)
    return defs, "\n".join(body)


def egg_scenery():
    defs = linear("sky", [(0, "#ffb36b", 1), (0.55, "#ffd9a0", 1), (1, "#fff0d2", 1)])
    defs += linear("sand", [(0, "#f1c97a", 1), (1, "#d9a557", 1)])
    defs += linear("volcano", [(0, "#a4765a", 1), (1, "#c79a76", 1)])
    body = [
        '<rect width="320" height="480" fill="url(#sky)"/>',
        '<circle cx="70" cy="96" r="34" fill="#fff1b0" fill-opacity="0.85"/>',
        cloud(240, 70, 1.0, 0.6), cloud(150, 170, 0.7, 0.45),
        # Volcano with a soft smoke plume far behind.
        '<path d="M150,380 L214,236 H244 L310,380 Z" fill="url(#volcano)" fill-opacity="0.75"/>',
        '<path d="M214,236 L222,252 L230,242 L238,254 L244,236 Z" fill="#e86a3a" fill-opacity="0.8"/>',
        '<g fill="#ffffff" fill-opacity="0.45"><circle cx="232" cy="220" r="9"/>'
        '<circle cx="240" cy="204" r="12"/><circle cx="252" cy="184" r="15"/></g>',
        # Palm trees at the sides.
        palm(18, 420, 1.0), palm(304, 430, 0.9, mirror=True),
        '<path d="M0,400 C80,385 160,392 220,404 C270,414 300,398 320,400 V480 H0 Z" '
        'fill="url(#sand)"/>',
        '<path d="M0,440 C90,430 200,436 320,432 V480 H0 Z" fill="#c98f45" fill-opacity="0.6"/>',
    ]
    for x, y in ((40, 452), (120, 462), (270, 456)):
        body.append('<ellipse cx="%d" cy="%d" rx="6" ry="2.5" fill="#a87238" fill-opacity="0.6"/>'
                    % (x, y))
    return defs, "\n".join(body)


def palm(x, y, s, mirror=False):
    flip = " scale(-1 1)" if mirror else ""
    leaves = "".join('<path d="M0,0 C10,%d 26,%d 34,%d C24,%d 12,%d 0,0 Z" '
                     'transform="rotate(%d)" fill="#4f9a3a" stroke="#2f6a1f" stroke-width="1"/>'
                     % (-8, -6, 6, 0, 2, a) for a in (-160, -120, -70, -30, 10))
    return ('<g transform="translate(%g %g) scale(%g)%s">'
            '<path d="M-3,0 C0,-40 6,-80 10,-110 L16,-109 C12,-80 6,-40 4,0 Z" fill="#a8743f" '
            'stroke="#6a4422" stroke-width="1.2"/><g transform="translate(13 -110)">%s</g></g>'
            % (x, y, s, flip, leaves))


# The board sits between x = 40 and 280 and from y = 34 (the top bar above it) down to
# y = 350 (the bottom line, 130 points above the screen's foot).
def board_frame():
    """The light pane behind the board: the layouts lay it on the board's rectangle (240 x
    315.78 points) with a 2-point rim, so it sits on the board at every screen width."""
    return svg(244, 320, '<rect x="1.5" y="1.5" width="241" height="317" rx="10" fill="#ffffff" '
               'fill-opacity="0.34" stroke="#ffffff" stroke-opacity="0.85" stroke-width="2"/>')


def logo(title, subtitle, y, size, colour):
    """The game's title in a light-to-colour gradient with a dark rim, and a ribbon line."""
    rim = dark(colour, 0.6)
    defs = linear("logo", [(0, "#ffffff", 1), (0.45, light(colour, 0.45), 1), (1, colour, 1)])
    body = (text(160, y + 5, title, size, "#000000", stroke="#000000", stroke_width=size * 0.24,
                 extra='fill-opacity="0.22" stroke-opacity="0.22"')
            + text(160, y, title, size, "url(#logo)", stroke=rim, stroke_width=size * 0.2)
            + '<rect x="92" y="%g" width="136" height="24" rx="12" fill="%s" stroke="%s" '
              'stroke-width="2"/>' % (y + 14, light(colour, 0.1), rim)
            + text(160, y + 31, subtitle, 12.5, "#ffffff", stroke=rim, stroke_width=2.4))
    return defs, body


def full_screen(scenery, extra_defs, extra_body):
    defs, body = scenery()
    return svg(320, 480, body + "\n" + extra_body, defs + extra_defs)


def edition_art(scenery, title, subtitle, colour, items):
    """game_background, splash_background and menu_background for one edition."""
    scale = 1.6
    dino = '<g transform="translate(96 296) scale(%g)">%s</g>' % (scale, inner_svg(dinosaur("idle")))
    hand = (96 + 47 * scale, 296 + 56 * scale)
    held = '<g transform="translate(%g %g) scale(1.3)">%s</g>' % (
        hand[0] - 19.5, hand[1] - 19.5, inner_svg(items[0], "held"))
    around = "".join('<g transform="translate(%d %d) scale(%g)">%s</g>'
                     % (x, y, s, inner_svg(items[i], "deco%d" % i))
                     for i, (x, y, s) in enumerate(((34, 60, 1.4), (246, 40, 1.2),
                                                    (266, 230, 1.0), (22, 250, 1.1))))
    ldefs, lbody = logo(title, subtitle, 180, 60, colour)
    mdefs, mbody = logo(title, subtitle, 110, 54, colour)
    return {
        "game_background": full_screen(scenery, "", ""),
        "splash_background": full_screen(scenery, ldefs, around + lbody + dino + held),
        "menu_background": full_screen(scenery, mdefs, around + mbody),
    }


def inner_svg(document, prefix="in"):
    """The drawing of a whole SVG document as a group, ids made unique by prefix."""
    _, rest = document.split("<defs>", 1)
    defs, rest = rest.split("</defs>", 1)
    body = rest.rsplit("</svg>", 1)[0]
    out = "<defs>%s</defs>%s" % (defs, body)
    for gid in ("body", "rim", "shell", "glow", "skin", "head", "shape"):
        out = out.replace('id="%s"' % gid, 'id="%s-%s"' % (prefix, gid))
        out = out.replace("url(#%s)" % gid, "url(#%s-%s)" % (prefix, gid))
    return "<g>%s</g>" % out


# ----------------------------------------------------------------------------------------


def sprite_atlas():
    return {
        "wall_left": wall("left"),
        "wall_right": wall("right"),
        "wall_top": wall_top(),
        "foot": foot(),
        "stone_1": stone(34, 26, 3),
        "stone_2": stone(26, 20, 9),
        "over_line": over_line(),
        "board_frame": board_frame(),
        "arrow": arrow(),
        "change_item": change_item(),
        "cover_top": cover_top(),
        "label_plate": label_plate(),
        "launcher_base": launcher_base(),
        "dino_idle_1": dinosaur("idle"),
        "dino_idle_2": dinosaur("blink"),
        "dino_throw_1": dinosaur("windup"),
        "dino_throw_2": dinosaur("throw"),
    }


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets-src/art"
    bubbles = theme_atlas(draw_bubble)
    eggs = theme_atlas(draw_egg)
    atlases = {
        "control": control_atlas(),
        "sprite": sprite_atlas(),
        "content": content_atlas(),
        "bubble": bubbles,
        "egg": eggs,
        "game-bubble": edition_art(bubble_scenery, "Pellora", "BUBBLE SHOOTER", "#3d8fe6",
                                   [bubbles["item_%d" % k] for k in (1, 4, 6, 7, 5)]),
        "game-egg": edition_art(egg_scenery, "Varnik", "EGG SHOOTER", "#ff9a1f",
                                [eggs["item_%d" % k] for k in (1, 2, 7, 4, 3)]),
    }
    for atlas, frames in atlases.items():
        folder = os.path.join(root, atlas)
        os.makedirs(folder, exist_ok=True)
        wanted = {name + ".svg" for name in frames}
        for old in os.listdir(folder):
            if old.endswith(".svg") and old not in wanted:
                os.remove(os.path.join(folder, old))
        for name, document in sorted(frames.items()):
            path = os.path.join(folder, name + ".svg")
            with open(path, "w", encoding="utf-8") as out:
                out.write(document)


if __name__ == "__main__":
    main()
