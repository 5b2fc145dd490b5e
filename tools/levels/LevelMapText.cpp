/*
 * Writes a level as map XML in one line, with fixed header and tileset texts around the map's size
 * and the ids packed by encodeLayerData.
 */
#include "tools/levels/LevelMapText.h"

#include "tools/levels/LayerDataEncoding.h"

namespace leveltools {

std::string levelMapText(const LevelMap& map) {
    const std::string width = std::to_string(map.width);
    const std::string height = std::to_string(map.height);
    // The size stands in both the map and the layer element, and the two must agree. firstgid 1
    // lets the ids serve as gids unchanged, with 0 for no tile. Eight tiles of 66 pixels in 4
    // columns make the 264 × 132 image.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<map version=\"1.0\" orientation=\"hexagonal\" renderorder=\"right-down\" width=\"" +
           width + "\" height=\"" + height +
           "\" tilewidth=\"66\" tileheight=\"66\" hexsidelength=\"38\" staggeraxis=\"y\" "
           "staggerindex=\"even\" nextobjectid=\"1\">"
           "<tileset firstgid=\"1\" name=\"tileset.png\" tilewidth=\"66\" tileheight=\"66\" "
           "tilecount=\"8\" columns=\"4\"><image source=\"tileset.png\" width=\"264\" "
           "height=\"132\"/></tileset>"
           "<layer name=\"Tile Layer 1\" width=\"" +
           width + "\" height=\"" + height + "\"><data encoding=\"base64\" compression=\"zlib\"> " +
           encodeLayerData(map.ids) + " </data></layer></map>";
}

} // namespace leveltools
