// The base of the game's popups: slides in from the left over a black background at opacity
// 200 and out to the right, takes part in layout loading (members, selectors, loading
// finished), hides on a tap outside when the popup asks for it, owns the event listeners the
// game attaches to it, and stays at the centre of the screen, its shade covering it, when the
// frame changes under it.
#pragma once

#include "Classes/screens/AttachedListeners.h"
#include "Classes/screens/FocusRing.h"
#include "engine/base/RefPtr.h"
#include "engine/director/FrameFollower.h"
#include "engine/layout/LayoutCallbacks.h"
#include "qv/QVDialog.h"

#include <string>

namespace engine {
class Event;
class EventListener;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

namespace pellora {

class Audio;

class CustomDialog : public qv::QVDialog,
                     public engine::LayoutMemberAssigner,
                     public engine::LayoutSelectorResolver,
                     public engine::LayoutLoadListener {
public:
    ~CustomDialog() override;

    bool usePopup() override { return true; }
    int popupDirection() override { return 3; } // in from the left, out to the right
    bool useBlackBackground() override { return true; }
    uint8_t targetOpacity() override { return 200; }
    bool useContainer() override { return true; }

    // The layout hooks: this base binds and resolves nothing.
    bool onAssignMember(engine::Ref* target, const std::string& memberName,
                        engine::Node* node) override;
    MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                          const std::string& selector) override;
    engine::Control::Handler onResolveControlSelector(engine::Ref* target,
                                                      const std::string& selector) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // True: a tap outside the popup's bounds hides it.
    virtual bool isHideTouchOut() = 0;
    virtual void updateState(float dt);
    // The popup's layout file, extension included.
    virtual std::string getLayoutFileName() = 0;
    virtual Audio* getAudio();

    // Takes over a listener already registered with the director's dispatcher: it is removed
    // when the popup leaves the scene.
    void addEventListener(engine::EventListener* listener);

    // Starts listening for taps outside and for the keys of its buttons' focus ring (at the
    // popup's place in the scene graph, so a popup shown on top silences it by pausing it).
    void onEnter() override;
    // Stops listening and removes the attached listeners.
    void onExit() override;
    const FocusRing& getFocusRing() const { return _focusRing; }
    // Lays the shown popup out at the design size there is now, as a popup shown at that size
    // is: centred on the screen (a slide on its way ends there), the shade over the whole
    // screen, its layout applied again (relayoutTree), then fitToScreen.
    void relayout();

protected:
    CustomDialog();
    // What the popup fits to the design size itself (a popup wider than the screen shrinks);
    // from its layout's values, as it runs again at every new size.
    virtual void fitToScreen() {}

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    AttachedListeners _attachedListeners;
    FocusRing _focusRing;
    engine::FrameFollower _frameFollower;
};

} // namespace pellora
