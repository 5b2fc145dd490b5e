#include "app/headless/InputRecord.h"

#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "engine/platform/AtomicFileWriter.h"

#include <cstdio>
#include <vector>

namespace pellora::headless {

InputRecord::InputRecord(const std::string& mode, uint32_t seed, int level,
                         engine::Size framePixels) {
    char header[256];
    std::snprintf(header, sizeof header,
                  "pellora-record 1\nedition %s\nseed %u\nmode %s\nlevel %d\nframe %dx%d\n",
                  GameConfig::editionName(CURRENT_ITEM_TYPE), seed, mode.c_str(), level,
                  static_cast<int>(framePixels.width), static_cast<int>(framePixels.height));
    _text = header;
}

void InputRecord::touch(uint64_t frame, const char* phase, int id, engine::Vec2 point) {
    char line[128];
    std::snprintf(line, sizeof line, "%llu touch %s %d %.9g %.9g\n",
                  static_cast<unsigned long long>(frame), phase, id, static_cast<double>(point.x),
                  static_cast<double>(point.y));
    _text += line;
}

void InputRecord::key(uint64_t frame, const KeyPress& key) {
    _text += std::to_string(frame) + " key " + keyPressWords(key) + "\n";
}

void InputRecord::hover(uint64_t frame, engine::Vec2 point) {
    pointLine(frame, "hover", point);
}

void InputRecord::stick(uint64_t frame, engine::Vec2 tilt) {
    pointLine(frame, "pad stick", tilt);
}

void InputRecord::pointLine(uint64_t frame, const char* what, engine::Vec2 point) {
    char line[128];
    std::snprintf(line, sizeof line, "%llu %s %.9g %.9g\n", static_cast<unsigned long long>(frame),
                  what, static_cast<double>(point.x), static_cast<double>(point.y));
    _text += line;
}

void InputRecord::background(uint64_t frame, bool hidden) {
    _text += std::to_string(frame) + (hidden ? " background\n" : " foreground\n");
}

void InputRecord::service(uint64_t frame, ServiceSwitch value) {
    _text += std::to_string(frame) + " service " + serviceSwitchWords(value) + "\n";
}

void InputRecord::end(uint64_t frame) {
    _text += std::to_string(frame) + " end\n";
}

bool InputRecord::save(const std::string& path, std::string& error) const {
    return engine::AtomicFileWriter::writeOutput(
        path, std::vector<uint8_t>(_text.begin(), _text.end()), error);
}

} // namespace pellora::headless
