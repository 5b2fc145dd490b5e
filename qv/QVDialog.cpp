/*
 * Runs a dialog's life from show to hide, with an optional full-screen container, a black shade
 * behind it and a slide in and out. show() and hide() only set a flag and queue the real work with
 * QVDialogManager; internalShow() and internalHide() do it when the queue calls them. Each fires
 * its "began" callbacks first, then either finishes at once or leaves the "ended" callbacks to an
 * action run on the dialog. The manager's pushDialog and popDialog put the dialog up and take it
 * down.
 */
#include "qv/QVDialog.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/LookActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/scene/LayerColor.h"
#include "qv/QVDialogManager.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qv {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kElasticPeriod = 1.0f;
constexpr float kFadeSeconds = 0.3f;
// internalShow() gives the shade this name; fitShadeToFrame() and internalHide() find it again
// only by that name.
const char* const kBackgroundName = "background";

enum class Edge { Start, End };

// Where a dialog sliding in from `direction` starts, or where sliding out it ends.
engine::Vec2 slidePosition(int direction, Edge edge, const engine::Size& win,
                           const engine::Vec2& current) {
    const float w = win.width, h = win.height;
    const bool start = edge == Edge::Start;
    // A dialog leaves on the side opposite to the one it came from, passing through the centre.
    // With an 800 x 600 window, direction 0 starts at (400, 900), rests at (400, 300) and ends at
    // (400, -900).
    switch (direction) {
    case 0:
        return {0.5f * w, start ? 1.5f * h : -1.5f * h};
    case 1:
        return {0.5f * w, start ? -1.5f * h : 1.5f * h};
    case 2:
        return {start ? 1.5f * w : -1.5f * w, 0.5f * h};
    case 3:
        return {start ? -1.5f * w : 1.5f * w, 0.5f * h};
    // An unknown direction gives back the current position: the dialog moves to the centre from
    // wherever it stands, and on hiding stays in place for the slide's duration.
    default:
        return current;
    }
}

template <typename Callback>
using CallbackList = std::vector<std::pair<int, Callback>>;

template <typename Callback>
void sortByPriority(CallbackList<Callback>& list) {
    // Lower priorities run first, and the stable sort keeps equal ones in the order they were
    // added: A(0), B(-1), C(0) run as B, A, C.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

} // namespace

class QVDialog::Impl {
public:
    explicit Impl(QVDialog* owner) : dialog(owner) {}

    void invokeCallback0(CallbackList<Callback0>& list) {
        sortByPriority(list);
        // A copy, so a callback that adds to its own list does not disturb the walk.
        const CallbackList<Callback0> running = list;
        for (const auto& entry : running) {
            entry.second();
        }
    }

    void invokeCallback2(CallbackList<Callback2>& list) {
        sortByPriority(list);
        // The callbacks may take the dialog out of the scene; it stays alive until they end.
        engine::RefPtr<QVDialog> keep(dialog);
        const CallbackList<Callback2> running = list;
        for (const auto& entry : running) {
            // The parent is read again for each callback, since an earlier one may have changed
            // it.
            entry.second(dialog->getParent(), dialog);
        }
    }

    bool showing = false;
    bool hiding = false;
    // A plain pointer back to the owner; a counted reference here would form a cycle and keep the
    // dialog alive for good.
    QVDialog* dialog;
    CallbackList<Callback0> showBegan;
    CallbackList<Callback2> showEnded;
    CallbackList<Callback2> hideBegan;
    CallbackList<Callback0> hideEnded;
};

QVDialog::QVDialog() : _impl(std::make_unique<Impl>(this)) {}

// Defined here, where Impl is a complete type, as the unique_ptr needs to delete it.
QVDialog::~QVDialog() = default;

bool QVDialog::isShowing() const {
    return _impl->showing;
}
bool QVDialog::isHiding() const {
    return _impl->hiding;
}

void QVDialog::show(int zOrder) {
    if (_impl->showing) {
        return;
    }
    // Set when the request is queued, not when the dialog appears, so a second show() made while
    // the first still waits is dropped.
    _impl->showing = true;
    // The queued call holds the dialog, so a dialog that waits behind a lock stays alive.
    engine::RefPtr<QVDialog> self(this);
    QVDialogManager::getInstance()->addToQueue([self, zOrder] { self->internalShow(zOrder); });
}

void QVDialog::hide() {
    if (_impl->hiding) {
        return;
    }
    _impl->hiding = true;
    engine::RefPtr<QVDialog> self(this);
    QVDialogManager::getInstance()->addToQueue([self] { self->internalHide(); });
}

// Empties the lists but leaves the flags alone. Callbacks already running go on to the end,
// because they are walked from a copy.
void QVDialog::clear() {
    _impl->showBegan.clear();
    _impl->showEnded.clear();
    _impl->hideBegan.clear();
    _impl->hideEnded.clear();
}

// Adding only appends; the order by priority is worked out when the list is run. Returning the
// dialog lets calls be chained.
QVDialog* QVDialog::addShowBeganCallback(Callback0 callback, int priority) {
    _impl->showBegan.emplace_back(priority, std::move(callback));
    return this;
}

QVDialog* QVDialog::addShowEndedCallback(Callback2 callback, int priority) {
    _impl->showEnded.emplace_back(priority, std::move(callback));
    return this;
}

QVDialog* QVDialog::addHideBeganCallback(Callback2 callback, int priority) {
    _impl->hideBegan.emplace_back(priority, std::move(callback));
    return this;
}

QVDialog* QVDialog::addHideEndedCallback(Callback0 callback, int priority) {
    _impl->hideEnded.emplace_back(priority, std::move(callback));
    return this;
}

void QVDialog::invokeShowBeganCallbacks() {
    // All four invoke methods call unlock for this dialog before running their callbacks, so the
    // callbacks start with that done.
    QVDialogManager::getInstance()->unlock(this);
    _impl->invokeCallback0(_impl->showBegan);
}

void QVDialog::invokeShowEndedCallbacks() {
    QVDialogManager::getInstance()->unlock(this);
    _impl->invokeCallback2(_impl->showEnded);
}

void QVDialog::invokeHideBeganCallbacks() {
    QVDialogManager::getInstance()->unlock(this);
    _impl->invokeCallback2(_impl->hideBegan);
}

void QVDialog::invokeHideEndedCallbacks() {
    QVDialogManager::getInstance()->unlock(this);
    _impl->invokeCallback0(_impl->hideEnded);
}

void QVDialog::internalShow(int zOrder) {
    QVDialogManager* manager = QVDialogManager::getInstance();
    invokeShowBeganCallbacks();
    // Without a container nothing is animated: the "ended" callbacks run before the dialog is
    // pushed, and the null container tells pushDialog there is none.
    if (!useContainer()) {
        invokeShowEndedCallbacks();
        _impl->showing = false;
        manager->pushDialog(nullptr, this, zOrder);
        return;
    }
    auto* completion = engine::CallFunc::create([this] { invokeShowEndedCallbacks(); });

    const engine::Size win = engine::Director::getInstance().getWinSize();
    engine::Node* container = engine::Node::create();
    container->setContentSize(win);

    if (useBlackBackground()) {
        auto* background = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
        background->setName(kBackgroundName);
        background->setOpacity(0);
        background->runAction(engine::FadeTo::create(kFadeSeconds, targetOpacity()));
        // The negative order places the shade beneath the dialog, which is added to the same
        // container below.
        container->addChild(background, -1);
    }

    const engine::Vec2 centre(0.5f * win.width, 0.5f * win.height);
    if (!usePopup()) {
        setPosition(centre);
        runAction(completion);
    } else {
        // The start must be set before the move runs, because MoveTo travels from where the node
        // stands to the centre.
        setPosition(slidePosition(popupDirection(), Edge::Start, win, getPosition()));
        auto* slide = engine::EaseElasticOut::create(engine::MoveTo::create(kSlideSeconds, centre),
                                                     kElasticPeriod);
        runAction(engine::Sequence::create({slide, completion}));
    }
    container->addChild(this);
    // Must follow addChild: the shade is looked up through the dialog's parent, which is the
    // container only from here on.
    fitShadeToFrame();
    manager->pushDialog(container, this, zOrder);
}

// Stretches the shade over the view's whole frame, which may differ from the window size the
// container uses. It does nothing when the dialog has no parent or the parent has no shade.
void QVDialog::fitShadeToFrame() {
    engine::Node* container = getParent();
    engine::Node* shade = container ? container->getChildByName(kBackgroundName) : nullptr;
    if (!shade) {
        return;
    }
    engine::Director& director = engine::Director::getInstance();
    const engine::View* view = director.getView();
    const engine::Rect frame =
        view ? view->getFrameRectInDesign() : engine::Rect(engine::Vec2(), director.getWinSize());
    shade->setPosition(frame.origin);
    shade->setContentSize(frame.size);
}

void QVDialog::internalHide() {
    QVDialogManager* manager = QVDialogManager::getInstance();
    invokeHideBeganCallbacks();
    auto* completion = engine::CallFunc::create([this] {
        // Popping removes the container and this dialog with it.
        engine::RefPtr<QVDialog> keep(this);
        // The pop comes before the "ended" callbacks, so they find the dialog already taken down.
        QVDialogManager::getInstance()->popDialog(this);
        invokeHideEndedCallbacks();
    });

    // The shade fades over 0.3 seconds, the same time as the slide, so both finish together when
    // the dialog slides out.
    if (useBlackBackground() && getParent()) {
        if (engine::Node* background = getParent()->getChildByName(kBackgroundName)) {
            background->runAction(engine::FadeTo::create(kFadeSeconds, 0));
        }
    }

    // With no container there is no action to wait for: the dialog is popped at once, and clearing
    // the flag lets a later hide() through.
    if (!useContainer()) {
        manager->popDialog(this);
        invokeHideEndedCallbacks();
        _impl->hiding = false;
        return;
    }
    if (!usePopup()) {
        runAction(completion);
        return;
    }
    const engine::Size win = engine::Director::getInstance().getWinSize();
    auto* slide = engine::EaseElasticOut::create(
        engine::MoveTo::create(kSlideSeconds,
                               slidePosition(popupDirection(), Edge::End, win, getPosition())),
        kElasticPeriod);
    // The sequence holds the pop back until the slide is over; popping sooner would remove the
    // dialog while it still moves.
    runAction(engine::Sequence::create({slide, completion}));
}

} // namespace qv
