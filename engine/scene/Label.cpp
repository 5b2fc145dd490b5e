/*
 * Breaks text into lines, sizes the node to them and hands the result to the draw list. Changes to
 * text, font or dimensions run layout(), which refreshes the lines, the line height and the
 * content size together. draw() only copies these and measures nothing. Alignment is stored for
 * the backend and affects neither lines nor size, so its setters skip the layout.
 */
#include "engine/scene/Label.h"

#include "engine/base/Autoreleased.h"
#include "engine/platform/FontMetrics.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace engine {
namespace {

// Empty pieces are kept: "a\n\nb" gives "a", "" and "b". Empty text gives one empty paragraph, so
// a label has at least one line.
std::vector<std::string> splitParagraphs(const std::string& text) {
    std::vector<std::string> paragraphs;
    size_t start = 0;
    while (true) {
        const size_t newline = text.find('\n', start);
        // When no newline is left the count is far too large, and substr() stops at the end of the
        // text.
        paragraphs.push_back(text.substr(start, newline - start));
        if (newline == std::string::npos) {
            return paragraphs;
        }
        start = newline + 1;
    }
}

} // namespace

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    // The fields are set directly so that the text is laid out once, not once per setter.
    return autoreleased(new Label(), [&](Label& label) {
        label._text = text;
        label._fontFile = fontFile;
        label._fontSize = fontSize;
        label._dimensions = dimensions;
        label._hAlignment = hAlignment;
        label._vAlignment = vAlignment;
        label.layout();
    });
}

Label* Label::create() {
    return create("", "", 12.0f);
}

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void Label::setString(const std::string& text) {
    if (text != _text) {
        _text = text;
        layout();
    }
}

void Label::setFontFile(const std::string& fontFile) {
    _fontFile = fontFile;
    layout();
}

void Label::setFontSize(float fontSize) {
    _fontSize = fontSize;
    layout();
}

void Label::setAlignment(TextHAlignment hAlignment) {
    _hAlignment = hAlignment;
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment) {
    _hAlignment = hAlignment;
}

void Label::setVerticalAlignment(TextVAlignment vAlignment) {
    _vAlignment = vAlignment;
}

void Label::setDimensions(float width, float height) {
    // layout() reads zero as unset, so a negative side counts as unset too.
    _dimensions = Size(std::max(width, 0.0f), std::max(height, 0.0f));
    layout();
}

float Label::measureWidth(const std::string& text) const {
    return Platform::fonts().measureText(text, _fontFile, _fontSize).width;
}

void Label::layout() {
    _lines.clear();
    // Measured on a space, so that an empty label has a line height as well.
    _lineHeight = Platform::fonts().measureText(" ", _fontFile, _fontSize).height;
    const float wrapWidth = _dimensions.width;
    for (const std::string& paragraph : splitParagraphs(_text)) {
        if (wrapWidth <= 0.0f || measureWidth(paragraph) <= wrapWidth) {
            _lines.push_back(paragraph);
            continue;
        }
        // Greedy word wrap; a word wider than the box gets a line of its own.
        std::string line;
        size_t start = 0;
        // With 10 points per character and a wrap width of 70, "one two three" gives "one two",
        // which just fits, and then "three". The <= takes in the empty word after a trailing
        // space; after the last word start is past the size and the loop ends.
        while (start <= paragraph.size()) {
            size_t space = paragraph.find(' ', start);
            if (space == std::string::npos) {
                space = paragraph.size();
            }
            const std::string word = paragraph.substr(start, space - start);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && measureWidth(candidate) > wrapWidth) {
                _lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            start = space + 1;
        }
        _lines.push_back(line);
    }
    float widest = 0.0f;
    for (const std::string& line : _lines) {
        widest = std::max(widest, measureWidth(line));
    }
    // A set width remains the box width even when a single long word is wider.
    const float width = wrapWidth > 0.0f ? wrapWidth : widest;
    const float height = _dimensions.height > 0.0f
                             ? _dimensions.height
                             : _lineHeight * static_cast<float>(_lines.size());
    setContentSize(Size(width, height));
}

void Label::draw(DrawList& list, const AffineTransform& nodeToWorld, const DisplayTint& tint) {
    if (_text.empty()) {
        return;
    }
    DrawLabel label;
    label.transform = nodeToWorld;
    label.box = Rect(Vec2(), getContentSize());
    label.lines = _lines;
    label.fontFile = _fontFile;
    label.fontSize = _fontSize;
    label.lineHeight = _lineHeight;
    label.hAlignment = _hAlignment;
    label.vAlignment = _vAlignment;
    // The tint holds only the node's colour and opacity, so the text colour is multiplied in here:
    // alpha 200 under opacity 128 gives 100.
    label.color = Color4B(static_cast<uint8_t>(_textColor.r * tint.color.r / 255),
                          static_cast<uint8_t>(_textColor.g * tint.color.g / 255),
                          static_cast<uint8_t>(_textColor.b * tint.color.b / 255),
                          static_cast<uint8_t>(_textColor.a * tint.opacity / 255));
    list.add(std::move(label));
}

} // namespace engine
