/*
 * Writes a level as two files that belong together, the map's XML and the picture of its tileset.
 * exportLevel draws the picture first, because tiledLevelText needs the tile and image sizes that
 * this yields, and the map then refers to the picture by bare file name, so the two can be moved
 * together.
 */
#include "tools/levels/TiledLevelExport.h"

#include "Classes/board/CellGeometry.h"
#include "engine/platform/AtomicFileWriter.h"
#include "tools/levels/LayerDataEncoding.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

namespace leveltools {

namespace {

// Tiled puts hexagonal rows (tile height + side length) / 2 apart: the side length that
// brings a row to the board's row height at the tileset's scale.
int hexSideLength(const EggTileset& tileset) {
    // With rows of 25.98 points at scale 2, twice the row height is 103.92, rounded to 104. The
    // side length is 104 less the tile height, so Tiled's formula gives 104 / 2 = 52 pixels
    // whatever the tile height.
    const double rowPixels = pellora::kRowHeight * kTilesetScale;
    return static_cast<int>(std::lround(2 * rowPixels)) - tileset.tileHeight;
}

std::string attribute(const char* name, int value) {
    return std::string(" ") + name + "=\"" + std::to_string(value) + "\"";
}

} // namespace

std::string tiledLevelText(const LevelMap& map, const EggTileset& tileset,
                           const std::string& tilesetImage) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // A staggerindex of "even" shifts rows 0, 2, 4 and so on half a cell to the right, which is
    // the same layout as odd rows lying half a cell to the left.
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

// Only the last extension is dropped: "a/b.v2.tmx" gives "a/b.v2-eggs.png". Maps in one folder
// that differ only in that extension share a picture.
std::string tilesetPathFor(const std::string& mapPath) {
    std::filesystem::path path(mapPath);
    return (path.parent_path() / (path.stem().string() + "-eggs.png")).string();
}

bool exportLevel(const LevelMap& map, const std::string& mapPath, std::string& error) {
    namespace AtomicFileWriter = engine::AtomicFileWriter;
    const std::string imagePath = tilesetPathFor(mapPath);
    // Both paths are checked before anything is written, so a refused map path leaves no picture
    // behind.
    if (!AtomicFileWriter::checkOutputPath(mapPath, error) ||
        !AtomicFileWriter::checkOutputPath(imagePath, error)) {
        return false;
    }
    std::error_code ignored;
    // Has to be asked before the picture is written, since afterwards the file exists either way
    // and the clean-up below could not tell a new picture from one that was already there.
    const bool imageWasThere = std::filesystem::exists(imagePath, ignored);
    const EggTileset tileset = writeEggTileset(imagePath);
    if (!tileset.ok()) {
        error = tileset.error;
        return false;
    }
    const std::string text =
        tiledLevelText(map, tileset, std::filesystem::path(imagePath).filename().string());
    if (!AtomicFileWriter::writeOutput(mapPath, std::vector<uint8_t>(text.begin(), text.end()),
                                       error)) {
        // A picture of a map that was never written is not left behind.
        if (!imageWasThere) {
            std::filesystem::remove(imagePath, ignored);
        }
        return false;
    }
    return true;
}

} // namespace leveltools
