"""Writing a grid as a one-line TMX map string in the format of the built-in maps.

The header comes in the variants that the maps were saved with over time: the tileset
named "tileset" or "tileset.png", with or without its tilecount and columns, its image
as "tileset.png" or "../tileset.png". The layer data is base64 of the zlib stream of the
tile ids (zlib's default level, so the same grid always gives the same text) with white
space before and after it: spaces only, so that every map stays one line of text.
"""

import base64
import struct
import zlib

DECLARATION = '<?xml version="1.0" encoding="UTF-8"?>'


def header(height, variant):
    """variant: (tileset named with ".png", tilecount and columns given, image in "..")."""
    png_name, counted, parent = variant
    name = "tileset.png" if png_name else "tileset"
    counts = ' tilecount="8" columns="4"' if counted else ""
    source = "../tileset.png" if parent else "tileset.png"
    return (
        DECLARATION
        + '<map version="1.0" orientation="hexagonal" renderorder="right-down" width="8" '
        f'height="{height}" tilewidth="66" tileheight="66" hexsidelength="38" '
        'staggeraxis="y" staggerindex="even" nextobjectid="1">'
        f'<tileset firstgid="1" name="{name}" tilewidth="66" tileheight="66"{counts}>'
        f'<image source="{source}" width="264" height="132"/></tileset>'
        f'<layer name="Tile Layer 1" width="8" height="{height}">'
        '<data encoding="base64" compression="zlib">'
    )


FOOTER = "</data></layer></map>"


def data_text(tile_ids):
    raw = struct.pack("<%dI" % len(tile_ids), *tile_ids)
    return base64.b64encode(zlib.compress(raw, 6)).decode("ascii")


def map_text(height, variant, data, before, after):
    """before, after: spaces beyond the one that always separates the data text from the
    tags on each side."""
    return header(height, variant) + " " * (1 + before) + data + " " * (1 + after) + FOOTER



def decode(text):
    """Tile ids of a map string (the checker's own reading)."""
    start = text.index('compression="zlib">') + len('compression="zlib">')
    data = text[start : text.index("</data>")].strip()
    raw = zlib.decompress(base64.b64decode(data))
    return list(struct.unpack("<%dI" % (len(raw) // 4), raw))
