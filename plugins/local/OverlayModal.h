// A screen of the service simulations that covers the game: a full-screen ad or a dialog
// panel over a shade, with a title, a text and buttons. While it is open the game beneath
// stands still (SceneFreeze) and gets no input: it takes every touch and every key, and the
// back key does what its back action says.
#pragma once

#include "engine/scene/Node.h"
#include "plugins/local/SceneFreeze.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace plugins {

class OverlayModal : public engine::Node {
public:
    struct Choice {
        std::string title;
        std::function<void()> action;
        bool primary = true; // the strong colour; false: a quiet one
    };
    enum class Kind {
        FullScreenAd, // the whole screen, one close button at the top right
        Dialog,       // a centred panel, the buttons stacked below the text
    };

    static OverlayModal* create(Kind kind, const std::string& title, const std::string& text,
                                std::vector<Choice> choices, std::function<void()> onBack);
    const char* getClassName() const override { return "OverlayModal"; }
    std::string describeContent() const override { return _title; }

    // Puts it on the overlay and stands the game still.
    void open();
    // Takes it off and lets the game go on; closing twice is harmless.
    void close();
    bool isOpen() const { return _open; }
    void setText(const std::string& text);
    const std::string& getText() const;

protected:
    OverlayModal() = default;

private:
    void setUp(Kind kind, const std::string& title, const std::string& text,
               std::vector<Choice> choices, std::function<void()> onBack);
    void takeInput();

    std::string _title;
    engine::Label* _text = nullptr; // a child
    std::function<void()> _onBack;
    SceneFreeze _freeze;
    bool _open = false;
};

} // namespace plugins
