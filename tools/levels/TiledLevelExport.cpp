/*
 * Writes a level as a map file that Tiled can open, together with the tileset picture it refers
 * to. exportLevel writes the picture first, because the map text needs the tile and image sizes
 * that come back from it. The map names the picture by its bare file name, so the two files can be
 * moved together.
 */
#include "tools/levels/TiledLevelExport.h"

#include "Classes/board/CellGeometry.h"
#include "tools/levels/LayerDataEncoding.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace leveltools {

namespace {

// Tiled puts hexagonal rows (tile height + side length) / 2 apart: the side length that
// brings a row to the board's row height at the tileset's scale.
int hexSideLength(const EggTileset& tileset) {
    // At 25.98 points and scale 2 a row is 51.96 pixels; doubled and rounded, that is 104. The
    // side length is 104 minus the tile height, so Tiled's formula gives 104 / 2 = 52 pixels
    // whatever the tile height.
    const double rowPixels = pellora::kRowHeight * kTilesetScale;
    return static_cast<int>(std::lround(2 * rowPixels)) - tileset.tileHeight;
}

// The leading space lets calls be chained straight after an element name or another attribute.
std::string attribute(const char* name, int value) {
    return std::string(" ") + name + "=\"" + std::to_string(value) + "\"";
}

} // namespace

std::string tiledLevelText(const LevelMap& map, const EggTileset& tileset,
                           const std::string& tilesetImage) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Tiled counts rows from 0 and shifts the staggered ones to the right. Staggering the even
    // rows therefore leaves the odd rows half a cell to the left.
    text += "<map version=\"1.8\" orientation=\"hexagonal\" renderorder=\"right-down\"" +
            attribute("width", map.width) + attribute("height", map.height) +
            attribute("tilewidth", tileset.tileWidth) +
            attribute("tileheight", tileset.tileHeight) + " infinite=\"0\"" +
            attribute("hexsidelength", hexSideLength(tileset)) +
            " staggeraxis=\"y\" staggerindex=\"even\" nextlayerid=\"2\" nextobjectid=\"1\">\n";
    text += " <tileset firstgid=\"1\" name=\"eggs\"" + attribute("tilewidth", tileset.tileWidth) +
            attribute("tileheight", tileset.tileHeight) +
            attribute("tilecount", static_cast<int>(kEggKinds)) +
            attribute("columns", kTilesetColumns) + ">\n";
    text += "  <image source=\"" + tilesetImage + "\"" + attribute("width", tileset.imageWidth) +
            attribute("height", tileset.imageHeight) + "/>\n </tileset>\n";
    text += " <layer id=\"1\" name=\"Eggs\"" + attribute("width", map.width) +
            attribute("height", map.height) + ">\n";
    text += "  <data encoding=\"base64\" compression=\"zlib\">\n   " + encodeLayerData(map.ids) +
            "\n  </data>\n </layer>\n</map>\n";
    return text;
}

// "a/b.tmx" gives "a/b-eggs.png"; a path without a folder stays without one.
std::string tilesetPathFor(const std::string& mapPath) {
    std::filesystem::path path(mapPath);
    return (path.parent_path() / (path.stem().string() + "-eggs.png")).string();
}

bool exportLevel(const LevelMap& map, const std::string& mapPath, std::string& error) {
    const std::string imagePath = tilesetPathFor(mapPath);
    const EggTileset tileset = writeEggTileset(imagePath);
    if (!tileset.ok()) {
        error = tileset.error;
        return false;
    }
    std::ofstream out(mapPath, std::ios::binary | std::ios::trunc);
    out << tiledLevelText(map, tileset, std::filesystem::path(imagePath).filename().string());
    // Closed before the test so that a failure while flushing is noticed too. The picture written
    // earlier stays on disk if the map fails.
    out.close();
    if (!out) {
        error = "cannot write " + mapPath;
        return false;
    }
    return true;
}

} // namespace leveltools
