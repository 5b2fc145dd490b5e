#!/usr/bin/env python3
"""Packs one folder of SVG frames into sprite-frame atlases at 1x, 2x and 4x.

Each <frame>.svg in the source folder becomes the frame "<frame>.png". Every frame is
rasterised with rsvg-convert at each scale, trimmed of its transparent border, packed
into one texture and described in a property list (the common texture-packer format 2:
frame, offset with y up, rotated, sourceColorRect, sourceSize; metadata with format,
size, textureFileName). The output is byte-for-byte the same on every run.

    atlaspack.py --source assets-src/art/sprite --name sprite --out build/assets
"""

import argparse
import concurrent.futures
import io
import os
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

from PIL import Image

# Size folder under the resource root -> pixels per design point.
SCALES = (("resources-small", 1), ("resources-medium", 2), ("resources-large", 4))

# Transparent pixels between two frames; the outermost pixel ring of each frame is copied
# into the gap (extruded) so that filtering at a frame edge never samples a neighbour.
PADDING = 2
MAX_SIDE = 4096


class Frame:
    def __init__(self, name, image, source_size, trim):
        self.name = name  # "item_1.png"
        self.image = image  # trimmed RGBA picture
        self.source_size = source_size  # (w, h) of the untrimmed canvas in pixels
        self.trim = trim  # (x, y) of the trimmed picture in the canvas, y down
        self.position = None  # (x, y) in the texture, set by the packer


def rasterise(rsvg, svg_path, scale):
    """Returns the SVG drawn at `scale` pixels per point as an RGBA image."""
    png = subprocess.run(
        [rsvg, "--zoom", str(scale), "--format", "png", svg_path],
        check=True,
        stdout=subprocess.PIPE,
    ).stdout
    image = Image.open(io.BytesIO(png))
    image.load()
    return image.convert("RGBA")


def trim(name, image):
    """Cuts the transparent border off, keeping the trimmed size's parity equal to the
    canvas's so that the centre offset is a whole number of pixels."""
    width, height = image.size
    box = image.getchannel("A").getbbox()
    if box is None:  # a fully transparent frame keeps one pixel
        box = (0, 0, 1, 1)
    left, top, right, bottom = box
    if (right - left) % 2 != width % 2:
        if right < width:
            right += 1
        else:
            left -= 1
    if (bottom - top) % 2 != height % 2:
        if bottom < height:
            bottom += 1
        else:
            top -= 1
    return Frame(name, image.crop((left, top, right, bottom)), (width, height), (left, top))


class MaxRects:
    """Free-rectangle packer (best short side fit) on a fixed-size bin."""

    def __init__(self, width, height):
        self.free = [(0, 0, width, height)]

    def insert(self, w, h):
        best = None
        for fx, fy, fw, fh in self.free:
            if w <= fw and h <= fh:
                score = (min(fw - w, fh - h), max(fw - w, fh - h), fy, fx)
                if best is None or score < best[0]:
                    best = (score, fx, fy)
        if best is None:
            return None
        _, x, y = best
        self._split(x, y, w, h)
        return x, y

    def _split(self, x, y, w, h):
        pieces = []
        for fx, fy, fw, fh in self.free:
            if x >= fx + fw or x + w <= fx or y >= fy + fh or y + h <= fy:
                pieces.append((fx, fy, fw, fh))
                continue
            if x > fx:
                pieces.append((fx, fy, x - fx, fh))
            if x + w < fx + fw:
                pieces.append((x + w, fy, fx + fw - x - w, fh))
            if y > fy:
                pieces.append((fx, fy, fw, y - fy))
            if y + h < fy + fh:
                pieces.append((fx, y + h, fw, fy + fh - y - h))
        # Drop rectangles contained in another one; keep a stable order.
        kept = []
        for i, a in enumerate(pieces):
            contained = False
            for j, b in enumerate(pieces):
                if i != j and b[0] <= a[0] and b[1] <= a[1] and \
                        a[0] + a[2] <= b[0] + b[2] and a[1] + a[3] <= b[1] + b[3]:
                    if a != b or j < i:
                        contained = True
                        break
            if not contained:
                kept.append(a)
        self.free = kept


def candidate_sizes():
    sides = [2 ** n for n in range(4, 13)]  # 16 .. 4096
    sizes = [(w, h) for w in sides for h in sides if max(w, h) <= 2 * min(w, h)]
    return sorted(sizes, key=lambda s: (s[0] * s[1], s[0]))


def pack(frames):
    """Places every frame; returns the texture size. The smallest power-of-two texture
    (no side more than twice the other) that holds all frames wins."""
    order = sorted(frames, key=lambda f: (-max(f.image.size), -f.image.size[1], f.name))
    area = sum((f.image.size[0] + PADDING) * (f.image.size[1] + PADDING) for f in frames)
    for width, height in candidate_sizes():
        if width * height < area:
            continue
        bin_ = MaxRects(width, height)
        placed = []
        for frame in order:
            w, h = frame.image.size
            spot = bin_.insert(w + PADDING, h + PADDING)
            if spot is None:
                break
            placed.append((frame, spot))
        if len(placed) == len(order):
            for frame, (x, y) in placed:
                frame.position = (x + PADDING // 2, y + PADDING // 2)
            return width, height
    raise SystemExit("atlaspack: the frames do not fit a %dx%d texture" % (MAX_SIDE, MAX_SIDE))


def compose(frames, size):
    texture = Image.new("RGBA", size, (0, 0, 0, 0))
    for frame in frames:
        x, y = frame.position
        w, h = frame.image.size
        # Extrude: the edge rows and columns one pixel outwards, then the frame itself.
        texture.paste(frame.image.crop((0, 0, w, 1)), (x, y - 1))
        texture.paste(frame.image.crop((0, h - 1, w, h)), (x, y + h))
        texture.paste(frame.image.crop((0, 0, 1, h)), (x - 1, y))
        texture.paste(frame.image.crop((w - 1, 0, w, h)), (x + w, y))
        texture.paste(frame.image, (x, y))
    return texture


def plist_text(name, frames, size):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" '
        '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">',
        "<dict>",
        "\t<key>frames</key>",
        "\t<dict>",
    ]
    for frame in sorted(frames, key=lambda f: f.name):
        x, y = frame.position
        w, h = frame.image.size
        sw, sh = frame.source_size
        tx, ty = frame.trim
        # Centre of the trimmed rect relative to the canvas centre, in pixels, y up.
        ox = (2 * tx + w - sw) // 2
        oy = (sh - 2 * ty - h) // 2
        lines += [
            "\t\t<key>%s</key>" % escape(frame.name),
            "\t\t<dict>",
            "\t\t\t<key>frame</key>",
            "\t\t\t<string>{{%d,%d},{%d,%d}}</string>" % (x, y, w, h),
            "\t\t\t<key>offset</key>",
            "\t\t\t<string>{%d,%d}</string>" % (ox, oy),
            "\t\t\t<key>rotated</key>",
            "\t\t\t<false/>",
            "\t\t\t<key>sourceColorRect</key>",
            "\t\t\t<string>{{%d,%d},{%d,%d}}</string>" % (tx, ty, w, h),
            "\t\t\t<key>sourceSize</key>",
            "\t\t\t<string>{%d,%d}</string>" % (sw, sh),
            "\t\t</dict>",
        ]
    lines += [
        "\t</dict>",
        "\t<key>metadata</key>",
        "\t<dict>",
        "\t\t<key>format</key>",
        "\t\t<integer>2</integer>",
        "\t\t<key>size</key>",
        "\t\t<string>{%d,%d}</string>" % size,
        "\t\t<key>textureFileName</key>",
        "\t\t<string>%s.png</string>" % name,
        "\t</dict>",
        "</dict>",
        "</plist>",
        "",
    ]
    return "\n".join(lines)


def write_atomically(path, data):
    folder = os.path.dirname(path)
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".atlaspack-")
    with os.fdopen(fd, "wb") as out:
        out.write(data)
    os.chmod(tmp, 0o644)
    os.replace(tmp, path)


def png_bytes(image):
    buffer = io.BytesIO()
    image.save(buffer, format="PNG", optimize=False, compress_level=9)
    return buffer.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="folder of <frame>.svg files")
    parser.add_argument("--name", required=True, help="atlas base name, e.g. sprite")
    parser.add_argument("--out", required=True, help="resource root to write into")
    parser.add_argument("--rsvg", default="rsvg-convert", help="rsvg-convert program")
    parser.add_argument("--jobs", type=int, default=2, help="parallel rasterisations")
    parser.add_argument("--stamp", help="file touched when everything is written")
    args = parser.parse_args()

    svgs = sorted(f for f in os.listdir(args.source) if f.endswith(".svg"))
    if not svgs:
        sys.exit("atlaspack: no .svg files in %s" % args.source)

    jobs = [(svg, folder, scale) for svg in svgs for folder, scale in SCALES]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        images = list(pool.map(
            lambda job: rasterise(args.rsvg, os.path.join(args.source, job[0]), job[2]), jobs))

    for folder, scale in SCALES:
        frames = [trim(svg[:-4] + ".png", image)
                  for (svg, f, _), image in zip(jobs, images) if f == folder]
        size = pack(frames)
        texture = compose(frames, size)
        base = os.path.join(args.out, folder, args.name)
        write_atomically(base + ".png", png_bytes(texture))
        write_atomically(base + ".plist", plist_text(args.name, frames, size).encode("utf-8"))

    if args.stamp:
        write_atomically(args.stamp, b"")


if __name__ == "__main__":
    main()
