// Picture names, cell positions and the small text utilities of the board.
#include "Classes/board/TovUtils.h"

#include "Classes/board/CellGeometry.h"
#include "Classes/board/CellStore.h"
#include "Classes/board/EggKind.h"
#include "Classes/board/EggSprite.h"
#include "engine/base/Log.h"
#include "engine/platform/ClockSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pellora {
namespace {

std::string kindPicture(const char* prefix, int kind) {
    return prefix + std::to_string(isEggKind(kind) ? kind + 1 : 1) + ".png";
}

// The first egg of row 0, scanning columns left to right, and its column; nullptr when the
// top row is empty or no game scene exists.
EggSprite* firstTopRowEgg(int& column) {
    CellStore* cells = CellStore::current();
    if (!cells) {
        return nullptr;
    }
    const int columns = cells->getMaxColumn();
    for (column = 0; column < columns; ++column) {
        if (EggSprite* egg = cells->getEggAt(column, 0)) {
            return egg;
        }
    }
    return nullptr;
}

// True when pattern holds exactly one integer conversion (flags, width and precision allowed)
// and otherwise only literal text or "%%", so formatting it with one int is safe.
bool isSingleIntegerPattern(const char* pattern) {
    int conversions = 0;
    for (const char* p = pattern; *p; ++p) {
        if (*p != '%') {
            continue;
        }
        ++p;
        if (*p == '%') {
            continue;
        }
        while (*p && std::strchr("-+ #0", *p)) {
            ++p;
        }
        while (std::isdigit(static_cast<unsigned char>(*p)) || *p == '.') {
            ++p;
        }
        if (!*p || !std::strchr("diouxX", *p)) {
            return false;
        }
        ++conversions;
    }
    return conversions == 1;
}

int32_t parseInteger(const std::string& token) {
    const long value = std::strtol(token.c_str(), nullptr, 10);
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    if (value < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

} // namespace

std::string TovUtils::getEggsResourceFileName(int kind) {
    return kindPicture("item_", kind);
}

std::string TovUtils::getFrozenEggsResourceFileName(int kind) {
    return kindPicture("frozen_", kind);
}

engine::Vec2 TovUtils::getEggMatrixPos(int column, int row) {
    int first = 0;
    EggSprite* egg = firstTopRowEgg(first);
    if (!egg) {
        return {-1.0f, -1.0f};
    }
    const engine::Vec2& origin = egg->getPosition();
    const float x = origin.x + static_cast<float>(kColumnSpacing * (column - first)) -
                    static_cast<float>(kHalfColumn * (row % 2));
    return {x, rowCentreY(origin.y, row)};
}

engine::Vec2 TovUtils::getEggMatrixWorldPos(int column, int row, int parityOffset) {
    int first = 0;
    EggSprite* egg = firstTopRowEgg(first);
    if (!egg) {
        return {-1.0f, -1.0f};
    }
    const engine::Vec2 origin = egg->getWorldPosition();
    // Row 0 is short itself when parityOffset is odd: rows of the other parity then lie half a
    // cell to the right of it, rows of its own parity straight below it.
    const int shift = kHalfColumn * ((parityOffset % 2) - ((row + parityOffset) % 2));
    const float x = origin.x + static_cast<float>(kColumnSpacing * (column - first)) +
                    static_cast<float>(shift);
    return {x, rowCentreY(origin.y, row)};
}

int64_t TovUtils::getTimeInMilli() {
    return engine::Platform::clock().wallMilliseconds();
}

std::vector<engine::RefPtr<engine::SpriteFrame>>
TovUtils::createAnimFrames(const char* pattern, int count, engine::SpriteFrameCache* cache) {
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    if (!pattern || !cache || !isSingleIntegerPattern(pattern)) {
        engine::logError("board",
                         "createAnimFrames: pattern \"%s\" needs one integer "
                         "placeholder and a frame cache",
                         pattern ? pattern : "(null)");
        return frames;
    }
    for (int i = 1; i <= count; ++i) {
        char name[256];
        std::snprintf(name, sizeof name, pattern, i);
        if (engine::SpriteFrame* frame = cache->getSpriteFrameByName(name)) {
            frames.emplace_back(frame);
        } else {
            engine::logError("board", "createAnimFrames: no sprite frame \"%s\"", name);
        }
    }
    return frames;
}

std::vector<std::string> TovUtils::splitStringWithDelimiter(const std::string& text,
                                                            const std::string& delimiters) {
    std::vector<std::string> tokens;
    size_t start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const size_t end = text.find_first_of(delimiters, start);
        tokens.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(delimiters, end);
    }
    return tokens;
}

std::vector<int32_t> TovUtils::splitIntStringWithDelimiter(const std::string& text,
                                                           const std::string& delimiters) {
    std::vector<int32_t> values;
    for (const std::string& token : splitStringWithDelimiter(text, delimiters)) {
        values.push_back(parseInteger(token));
    }
    return values;
}

} // namespace pellora
