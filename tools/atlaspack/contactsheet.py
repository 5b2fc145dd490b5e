#!/usr/bin/env python3
"""Draws every frame of the packed atlases of both editions onto one PNG for reviewers.

Frames are cut back out of the 2x atlases (so the sheet also shows that packing and the
property lists agree), put back on their untrimmed canvas over a checkerboard and
labelled with their frame names. Each edition also gets a small mock-up of the game
screen assembled from its frames, to judge whether the pieces belong together.

    contactsheet.py --root build/assets --font assets/fonts/Comfortaa-Bold.ttf --out sheet.png
"""

import argparse
import os
import plistlib
import re

from PIL import Image, ImageDraw, ImageFont

FOLDER, SCALE = "resources-medium", 2
SECTIONS = (
    ("Shared: control", "control"),
    ("Shared: sprite", "sprite"),
    ("Shared: content", "content"),
    ("Bubble edition: bubble", "bubble"),
    ("Bubble edition: game-bubble", "game-bubble"),
    ("Egg edition: egg", "egg"),
    ("Egg edition: game-egg", "game-egg"),
)
WIDTH = 1800
MARGIN = 16
LABEL = 22
BACKGROUND = (246, 242, 234, 255)


def numbers(text):
    return [int(v) for v in re.findall(r"-?\d+", text)]


def load_frames(root, atlas):
    """{frame name: untrimmed RGBA picture} of one atlas."""
    base = os.path.join(root, FOLDER, atlas)
    with open(base + ".plist", "rb") as f:
        plist = plistlib.load(f)
    texture = Image.open(base + ".png").convert("RGBA")
    frames = {}
    for name, info in sorted(plist["frames"].items()):
        x, y, w, h = numbers(info["frame"])
        sx, sy, _, _ = numbers(info["sourceColorRect"])
        sw, sh = numbers(info["sourceSize"])
        canvas = Image.new("RGBA", (sw, sh), (0, 0, 0, 0))
        canvas.paste(texture.crop((x, y, x + w, y + h)), (sx, sy))
        frames[name] = canvas
    return frames


def checker(size, cell=8):
    """Mid-grey squares, so that white pictures (the light, the dot) show too."""
    image = Image.new("RGBA", size, (200, 204, 210, 255))
    draw = ImageDraw.Draw(image)
    for y in range(0, size[1], cell):
        for x in range(0, size[0], cell):
            if (x // cell + y // cell) % 2:
                draw.rectangle((x, y, x + cell - 1, y + cell - 1), fill=(176, 182, 190, 255))
    return image


def shown(picture):
    """Full-screen pictures are shown at half size so a row holds several."""
    if picture.size[0] > 400:
        return picture.resize((picture.size[0] // 2, picture.size[1] // 2), Image.LANCZOS)
    return picture


def layout_section(frames, font):
    """Places the frames in rows; returns (height, [(name, picture, x, y)])."""
    placed, x, y, row_height = [], MARGIN, 0, 0
    for name, picture in frames.items():
        picture = shown(picture)
        w = max(picture.size[0], int(font.getlength(name)) + 4)
        h = picture.size[1] + LABEL
        if x + w > WIDTH - MARGIN and x > MARGIN:
            x, y, row_height = MARGIN, y + row_height + MARGIN, 0
        placed.append((name, picture, x, y))
        x += w + MARGIN
        row_height = max(row_height, h)
    return y + row_height, placed


def mock_up(shared, theme, game):
    """A game screen at 2x built from the frames, roughly as the layout places them."""
    screen = Image.new("RGBA", (640, 960), (0, 0, 0, 255))

    def put(picture, cx, cy, rotate=0):
        if rotate:
            picture = picture.rotate(-rotate, resample=Image.BICUBIC, expand=True)
        screen.alpha_composite(picture, (int(cx - picture.size[0] / 2),
                                         int(cy - picture.size[1] / 2)))

    put(game["game_background.png"], 320, 480)
    put(shared["foot.png"], 320, 68 - shared["foot.png"].size[1] / 2)
    put(shared["wall_top.png"], 320, 78)
    put(shared["cover_top.png"], 320, 34)
    put(shared["label_plate.png"], 320, 34)
    put(shared["wall_left.png"], 72, 480)
    put(shared["wall_right.png"], 568, 480)
    row_height = 30 * 3 ** 0.5
    for row in range(7):
        for col in range(8):
            if row % 2 and col == 0:
                continue
            kind = (col * 3 + row * 5 + (col * row) % 3) % 8 + 1
            name = "item_%d.png" % kind if row < 6 else "frozen_%d.png" % kind
            put(theme[name], 80 + 30 + col * 60 - 30 * (row % 2), 110 + row * row_height)
    put(shared["over_line.png"], 320, 700)
    put(shared["stone_1.png"], 560, 720)
    put(shared["stone_2.png"], 528, 732)
    for i in range(8):
        put(theme["dot.png"].resize((16, 16), Image.LANCZOS), 300 - i * 14, 700 - 80 - i * 30)
    put(shared["arrow.png"], 314, 760, rotate=-20)
    put(shared["launcher_base.png"], 320, 826)
    put(theme["item_3.png"], 320, 800)
    put(shared["change_item.png"], 320, 800)
    put(shared["dino_idle_1.png"], 160, 860)
    put(theme["item_5.png"], 176, 852)
    put(shared["btn_pause.png"], 590, 900)
    put(shared["btn_menu.png"], 50, 900)
    return screen


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="resource root with the atlases")
    parser.add_argument("--font", required=True, help="TTF for the labels")
    parser.add_argument("--out", required=True, help="PNG to write")
    args = parser.parse_args()

    font = ImageFont.truetype(args.font, 13)
    title_font = ImageFont.truetype(args.font, 22)
    atlases = {atlas: load_frames(args.root, atlas) for _, atlas in SECTIONS}
    shared = {**atlases["control"], **atlases["sprite"], **atlases["content"]}
    mock_ups = [mock_up(shared, atlases["bubble"], atlases["game-bubble"]),
                mock_up(shared, atlases["egg"], atlases["game-egg"])]

    sections = [(title, layout_section(atlases[atlas], font)) for title, atlas in SECTIONS]
    height = MARGIN + 40 + 960 + MARGIN
    height += sum(40 + h + MARGIN for _, (h, _) in sections)
    sheet = Image.new("RGBA", (WIDTH, height), BACKGROUND)
    draw = ImageDraw.Draw(sheet)

    y = MARGIN
    draw.text((MARGIN, y), "Game screen mock-ups (bubble, egg), 2x", font=title_font,
              fill=(60, 40, 20, 255))
    y += 40
    for i, screen in enumerate(mock_ups):
        sheet.alpha_composite(screen, (MARGIN + i * (640 + MARGIN), y))
    y += 960 + MARGIN
    for title, (h, placed) in sections:
        draw.text((MARGIN, y), title, font=title_font, fill=(60, 40, 20, 255))
        y += 40
        for name, picture, x, py in placed:
            tile = checker(picture.size)
            tile.alpha_composite(picture)
            sheet.alpha_composite(tile, (x, y + py))
            draw.text((x, y + py + picture.size[1] + 3), name, font=font, fill=(40, 40, 40, 255))
        y += h + MARGIN

    sheet.convert("RGB").save(args.out, format="PNG", optimize=False, compress_level=9)


if __name__ == "__main__":
    main()
