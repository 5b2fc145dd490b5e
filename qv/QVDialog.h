// The base of every popup: shown, it wraps itself in a full-screen container over an optional
// dimming background, slides in with an elastic ease and becomes modal through the dialog
// manager; hidden, it slides out the other way and is removed. Four callback lists, each
// ordered by priority, run around the two transitions.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qv {

class QVDialog : public engine::Node {
public:
    using Callback0 = std::function<void()>;
    using Callback2 = std::function<void(engine::Node* parent, QVDialog* dialog)>;

    ~QVDialog() override;

    // Marks the dialog showing and queues its show transition with the dialog manager; a
    // second call while the flag is set does nothing.
    virtual void show(int zOrder);
    // Marks the dialog hiding and queues its hide transition; ignored while the flag is set.
    virtual void hide();
    // Forgets every stored callback of the four lists.
    virtual void clear();
    // Each appends a copy of the callback with its priority (lower runs first; equal
    // priorities in the order added) and returns this dialog.
    virtual QVDialog* addShowBeganCallback(Callback0 callback, int priority);
    virtual QVDialog* addShowEndedCallback(Callback2 callback, int priority);
    virtual QVDialog* addHideBeganCallback(Callback2 callback, int priority);
    virtual QVDialog* addHideEndedCallback(Callback0 callback, int priority);

    // The look, answered by subclasses.
    virtual bool usePopup() = 0;
    // Where it slides from: 0 above, 1 below, 2 right, 3 left of the screen; it leaves on
    // the opposite side. Any other value: it stays where it stands.
    virtual int popupDirection() = 0;
    virtual bool useBlackBackground() = 0;
    // The background's opacity once faded in.
    virtual uint8_t targetOpacity() { return 125; }
    virtual bool useContainer() = 0;

    virtual void internalShow(int zOrder);
    virtual void internalHide();
    virtual void invokeShowBeganCallbacks();
    virtual void invokeShowEndedCallbacks();
    virtual void invokeHideBeganCallbacks();
    virtual void invokeHideEndedCallbacks();

    bool isShowing() const;
    bool isHiding() const;

    class Impl;

protected:
    QVDialog();
    // The shade behind the popup covers the whole window: where the window is wider than the
    // game, the art beside the game is shaded too. Again after the window changes size.
    void fitShadeToFrame();

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace qv
