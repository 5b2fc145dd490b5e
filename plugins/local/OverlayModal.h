// A screen of the service simulations that covers the game: a full-screen ad or a dialog
// panel over a shade, with a title, a text and buttons. While it is open the game beneath
// stands still (SceneFreeze) and gets no input: it takes every touch and every key, and the
// back key does what its back action says. A new design size lays it out again at that size.
#pragma once

#include "engine/director/FrameFollower.h"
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
    void onEnter() override;
    void onExit() override;

protected:
    OverlayModal() = default;

private:
    void setUp(Kind kind, const std::string& title, const std::string& text,
               std::vector<Choice> choices, std::function<void()> onBack);
    // Its panels, texts and buttons for the visible area there is now, in place of any before.
    void layOut(const std::string& text);
    void takeInput();

    Kind _kind = Kind::Dialog;
    std::string _title;
    std::vector<Choice> _choices;
    engine::Label* _text = nullptr; // a child
    std::function<void()> _onBack;
    engine::FrameFollower _frameFollower;
    SceneFreeze _freeze;
    bool _open = false;
};

} // namespace plugins
