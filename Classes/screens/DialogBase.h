// A self-contained dialog base: slides in from the left over a black background at the
// dialog's default opacity, and a tap outside it closes it and is swallowed, so nothing
// beneath sees that tap. Once closing, further taps outside are left alone.
#pragma once

#include "Classes/screens/AttachedListeners.h"
#include "engine/base/RefPtr.h"
#include "qv/QVDialog.h"

namespace engine {
class Event;
class EventListener;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

namespace pellora {

class DialogBase : public qv::QVDialog {
public:
    static DialogBase* create();
    ~DialogBase() override;

    bool usePopup() override { return true; }
    int popupDirection() override { return 3; } // in from the left, out to the right
    bool useBlackBackground() override { return true; }
    bool useContainer() override { return true; }

    // Clears the closing flag, then shows.
    void show(int zOrder) override;
    // Sets the closing flag, then hides.
    void hide() override;

    // True: a tap outside closes the dialog.
    virtual bool closeWhenTouchOut();

    // Takes over a listener already registered with the director's dispatcher: it is removed
    // when the dialog leaves the scene.
    void addEventListener(engine::EventListener* listener);

    bool isClosing() const { return _closing; }

    void onEnter() override;
    void onExit() override;

protected:
    DialogBase();

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    AttachedListeners _attachedListeners;
    bool _closing = false;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};

} // namespace pellora
