// A text label: one or more lines of text in a font file at a size, centred on its position
// by default. Its content size comes from the platform's font metrics, or from the
// dimensions when they are set (text then wraps at the width).
#pragma once

#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

class Label : public Node {
public:
    // fontFile: a font name found through FileUtils (empty: the default face); fontSize in
    // points. dimensions (0, 0) sizes the label to its text; a width wraps the text at word
    // boundaries; a height fixes the box height.
    static Label* create(const std::string& text, const std::string& fontFile, float fontSize,
                         const Size& dimensions = Size(),
                         TextHAlignment hAlignment = TextHAlignment::LEFT,
                         TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* create();
    const char* getClassName() const override { return "Label"; }
    std::string describeContent() const override { return _text; }

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return _fontFile; }
    void setFontSize(float fontSize);
    float getFontSize() const { return _fontSize; }

    // The colour of the glyphs, multiplied with the node's displayed colour and opacity.
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }

    // The text as it is laid out, one entry per line.
    const std::vector<std::string>& getLines() const { return _lines; }
    float getLineHeight() const { return _lineHeight; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld, const DisplayTint& tint) override;

protected:
    Label();

private:
    // Breaks the text into lines and sets the content size.
    void layout();
    float measureWidth(const std::string& text) const;

    std::string _text;
    std::string _fontFile;
    float _fontSize = 12.0f;
    Color4B _textColor;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Size _dimensions;
    std::vector<std::string> _lines;
    float _lineHeight = 0.0f;
};

} // namespace engine
