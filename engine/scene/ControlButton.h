// A push button: a title label over an optional background picture, both chosen per state
// (normal, highlighted, disabled, selected; a state without its own falls back to normal).
// While it is in a running scene it listens for touches (one at a time, swallowing, at the
// priority of its place in the scene graph): a touch that begins inside highlights it, and
// one that ends inside fires TOUCH_UP_INSIDE.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Control.h"
#include "engine/scene/SpriteFrame.h"

#include <map>
#include <string>

namespace engine {

class EventListenerTouchOneByOne;
class Label;
class Sprite;

class ControlButton : public Control {
public:
    static ControlButton* create();
    // A title in the font at fontSize points.
    static ControlButton* create(const std::string& title, const std::string& fontFile,
                                 float fontSize);
    // A title over a background picture for every state.
    static ControlButton* create(const std::string& title, const std::string& fontFile,
                                 float fontSize, SpriteFrame* background);
    // A picture-only button.
    static ControlButton* create(SpriteFrame* background);
    const char* getClassName() const override { return "ControlButton"; }
    std::string describeContent() const override { return getCurrentTitle(); }

    void setTitleForState(const std::string& title, State state);
    // The state's own title, else the normal one.
    const std::string& getTitleForState(State state) const;
    const std::string& getCurrentTitle() const { return getTitleForState(getState()); }
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    // Null removes the state's own background (the normal one then shows).
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);
    SpriteFrame* getBackgroundSpriteFrameForState(State state) const;
    // By frame name from the sprite frame cache; an unknown name changes nothing (logged the
    // first time the cache is told of that name).
    void setBackgroundSpriteFrameForState(const std::string& frameName, State state);

    void setTitleFontFile(const std::string& fontFile);
    void setTitleFontSize(float fontSize);
    const std::string& getTitleFontFile() const { return _fontFile; }
    float getTitleFontSize() const { return _fontSize; }

    // The size of the button (0 × 0: the background's size, else the title's plus margins).
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }
    // Space around the title, points per side, when the size follows the title.
    void setMargins(float horizontal, float vertical);
    // Grows the button by 10 % while highlighted (on by default).
    void setZoomOnTouchDown(bool zoom) { _zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }

    Label* getTitleLabel() const { return _titleLabel.get(); }
    Sprite* getBackgroundSprite() const { return _background.get(); }
    // True while a touch that began on the button is down.
    bool isPushed() const { return _pushed; }

    void onEnter() override;
    void onExit() override;
    void setHighlighted(bool highlighted) override;

protected:
    ControlButton();
    bool initWithTitle(const std::string& title, const std::string& fontFile, float fontSize,
                       SpriteFrame* background);
    void needsLayout() override;

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

    std::map<State, std::string> _titles;
    std::map<State, Color3B> _titleColors;
    std::map<State, RefPtr<SpriteFrame>> _backgrounds;
    std::string _fontFile;
    float _fontSize = 12.0f;
    Size _preferredSize;
    float _marginH = 24.0f;
    float _marginV = 12.0f;
    bool _zoomOnTouchDown = true;
    bool _pushed = false;
    float _scaleBeforeZoom = 1.0f;

    RefPtr<Label> _titleLabel;
    RefPtr<Sprite> _background;
    RefPtr<EventListenerTouchOneByOne> _touchListener;
};

} // namespace engine
