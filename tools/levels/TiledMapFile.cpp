#include "tools/levels/TiledMapFile.h"

#include "engine/base/TextExcerpt.h"
#include "engine/readers/TmxReader.h"
#include "tools/levels/TiledLayerData.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>

namespace leveltools {

namespace {

// A map or tileset file is a few kilobytes; anything this large is no level.
constexpr size_t kLargestFile = 4 << 20;

// The text of a map or tileset file: a regular file (never a FIFO or a device, which could block
// or never end) of at most kLargestFile bytes. False with what is wrong with it: "cannot be
// read", "is not a regular file" or "is larger than 4 MiB".
bool readText(const std::string& path, std::string& text, std::string& wrong) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        wrong = "cannot be read";
        return false;
    }
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    // One byte past the size (or the limit): a file past the limit is refused whatever its size
    // said.
    const auto size = static_cast<size_t>(std::max<off_t>(status.st_size, 0));
    text.resize(regular ? std::min(size, kLargestFile) + 1 : 0);
    size_t got = 0;
    ssize_t n = 1;
    while (got < text.size() && (n = ::read(fd, text.data() + got, text.size() - got)) != 0) {
        if (n < 0 && errno != EINTR) {
            break;
        }
        got += n > 0 ? static_cast<size_t>(n) : 0;
    }
    ::close(fd);
    text.resize(got);
    wrong = !regular             ? "is not a regular file"
            : got > kLargestFile ? "is larger than " + std::to_string(kLargestFile >> 20) + " MiB"
            : n < 0              ? "cannot be read"
                                 : "";
    return wrong.empty();
}

// The number of tiles a <tileset> element holds: its tilecount, else what its image's size
// gives.
bool tileCountOf(const tinyxml2::XMLElement& tileset, int& count) {
    // A tilecount that is missing or not a number falls through to the image size; a negative one
    // is refused outright.
    if (tileset.QueryIntAttribute("tilecount", &count) == tinyxml2::XML_SUCCESS) {
        return count >= 0;
    }
    const tinyxml2::XMLElement* image = tileset.FirstChildElement("image");
    int tileWidth = 0, tileHeight = 0, imageWidth = 0, imageHeight = 0;
    // The Query functions return 0 on success, so a missing or malformed attribute makes the
    // condition true. The tile sizes are checked here because they are divisors below.
    if (image == nullptr || tileset.QueryIntAttribute("tilewidth", &tileWidth) ||
        tileset.QueryIntAttribute("tileheight", &tileHeight) ||
        image->QueryIntAttribute("width", &imageWidth) ||
        image->QueryIntAttribute("height", &imageHeight) || tileWidth <= 0 || tileHeight <= 0) {
        return false;
    }
    // Whole tiles only: a 130 × 64 image with 32 × 32 tiles holds 4 · 2 = 8.
    count = (imageWidth / tileWidth) * (imageHeight / tileHeight);
    return true;
}

// Fills in the tileset the ids count from; an external tileset is read from its file.
bool readTileset(const tinyxml2::XMLElement& map, const std::string& baseFolder,
                 TiledMapFile& file) {
    const tinyxml2::XMLElement* first = nullptr;
    unsigned lowest = UINT32_MAX;
    for (const tinyxml2::XMLElement* tileset = map.FirstChildElement("tileset"); tileset;
         tileset = tileset->NextSiblingElement("tileset")) {
        unsigned firstGid = 0;
        if (tileset->QueryUnsignedAttribute("firstgid", &firstGid) || firstGid == 0) {
            file.error = "a tileset without a valid firstgid";
            return false;
        }
        if (firstGid < lowest) {
            lowest = firstGid;
            first = tileset;
        }
    }
    if (first == nullptr) {
        file.error = "the map has no tileset";
        return false;
    }
    file.firstGid = lowest;
    const char* source = first->Attribute("source");
    if (source == nullptr) {
        if (!tileCountOf(*first, file.tilesetTileCount)) {
            file.error = "the tileset does not say how many tiles it holds";
            return false;
        }
        return true;
    }
    const std::string path = (std::filesystem::path(baseFolder) / source).string();
    std::string text, wrong;
    if (!readText(path, text, wrong)) {
        file.error = "the tileset file " + engine::excerpt(path) + " " + wrong;
        return false;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) || document.RootElement() == nullptr ||
        std::string(document.RootElement()->Name()) != "tileset" ||
        !tileCountOf(*document.RootElement(), file.tilesetTileCount)) {
        file.error = "the tileset file " + engine::excerpt(path) + " cannot be read";
        return false;
    }
    return true;
}

} // namespace

TiledMapFile readTiledMap(const std::string& xml, const std::string& baseFolder) {
    TiledMapFile file;
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        file.error = "not a map file: " + engine::excerpt(document.ErrorStr(), 160);
        return file;
    }
    const tinyxml2::XMLElement* map = document.RootElement();
    if (map == nullptr || std::string(map->Name()) != "map") {
        file.error = "not a map file: no <map> element";
        return file;
    }
    if (map->IntAttribute("infinite", 0) != 0) {
        file.error = "the map is infinite; a level is a fixed-size map: untick \"Infinite\" in "
                     "the map properties";
        return file;
    }
    if (map->QueryIntAttribute("width", &file.width) ||
        map->QueryIntAttribute("height", &file.height) || file.width < 1 || file.height < 1 ||
        file.width > engine::TmxReader::kMaxSide || file.height > engine::TmxReader::kMaxSide ||
        file.width * file.height > engine::TmxReader::kMaxTiles) {
        file.error = "the map's width and height are missing or out of range";
        return file;
    }
    if (!readTileset(*map, baseFolder, file)) {
        return file;
    }
    const tinyxml2::XMLElement* layer = map->FirstChildElement("layer");
    const tinyxml2::XMLElement* data = layer ? layer->FirstChildElement("data") : nullptr;
    if (data == nullptr) {
        file.error = "the map has no tile layer";
        return file;
    }
    // The game reads the first tile layer over the whole map.
    int layerWidth = file.width, layerHeight = file.height;
    layer->QueryIntAttribute("width", &layerWidth);
    layer->QueryIntAttribute("height", &layerHeight);
    if (layerWidth != file.width || layerHeight != file.height) {
        file.error = "the first tile layer is not the size of the map";
        return file;
    }
    LayerData tiles =
        readLayerData(*data, static_cast<size_t>(file.width) * static_cast<size_t>(file.height));
    if (!tiles.ok()) {
        file.error = tiles.error;
        return file;
    }
    file.gids = std::move(tiles.gids);
    return file;
}

TiledMapFile readTiledMapFile(const std::string& path) {
    std::string text, wrong;
    if (!readText(path, text, wrong)) {
        TiledMapFile file;
        file.error = wrong == "cannot be read" ? "cannot read " + path : path + " " + wrong;
        return file;
    }
    return readTiledMap(text, std::filesystem::path(path).parent_path().string());
}

} // namespace leveltools
