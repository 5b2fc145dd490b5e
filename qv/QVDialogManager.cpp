/*
 * Keeps the stack of open dialogs and the queue of deferred transitions. Dialogs queue their show
 * and hide through addToQueue(), and the transitions call back into pushDialog(), popDialog() and
 * unlock(). Containers nest: each goes into the top container, or into the scene when there is
 * none on top. The methods that look up the scene or a node first call updateCurrentScene(), so a
 * scene change empties the stack before it is used.
 */
#include "qv/QVDialogManager.h"

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Scene.h"
#include "qv/QVDialog.h"
#include "qv/QVUtils.h"

namespace qv {

QVDialogManager* QVDialogManager::getInstance() {
    static QVDialogManager manager;
    return &manager;
}

QVDialogManager::~QVDialogManager() = default;

void QVDialogManager::Impl::updateCurrentScene() {
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(running)) {
        running = transition->getInScene();
    }
    if (running == currentScene) {
        return;
    }
    currentScene = running;
    // This also clears the lock but leaves the queue alone; waiting actions stay until something
    // next runs it.
    dropDialogs();
}

void QVDialogManager::Impl::dropDialogs() {
    while (!dialogStack.empty()) {
        engine::RefPtr<engine::Node> container = dialogStack.back().container;
        if (container) {
            container->removeFromParent();
        }
        dialogStack.pop_back();
    }
    lockedDialog = nullptr;
}

void QVDialogManager::Impl::processActionQueue() {
    if (lockedDialog || actionQueue.empty()) {
        return;
    }
    // Taken off the queue before it runs, because the action may come back here. With A and B
    // waiting, a show A unlocks in its began step, which pops and runs B inside A.
    std::function<void()> action = std::move(actionQueue.front());
    actionQueue.pop_front();
    action();
}

void QVDialogManager::pushDialog(engine::Node* container, QVDialog* dialog, int zOrder) {
    // Read before the new entry is pushed; afterwards getRunningNode() would return the new
    // container itself.
    engine::Node* running = getRunningNode();
    if (running) {
        QVUtils::pauseAll(running);
    }
    _impl.dialogStack.push_back(QVDialogInfo{container, dialog});
    if (container) {
        if (running) {
            running->addChild(container, zOrder);
        }
    } else if (dialog) {
        // The dialog may lie inside the subtree just paused, so it is woken again on its own.
        QVUtils::resumeAll(dialog);
    }
}

void QVDialogManager::popDialog(QVDialog* /*dialog*/) {
    // Worked out while the top entry is still there. With A below B this is A's container; after
    // the pop the same call would look one entry too low.
    engine::Node* parent = getParentNode();
    if (!_impl.dialogStack.empty()) {
        // Held until the entry is gone: removing the container may release the dialog.
        engine::RefPtr<engine::Node> container = _impl.dialogStack.back().container;
        if (container && _impl.dialogStack.back().dialog) {
            container->removeFromParent();
        }
        _impl.dialogStack.pop_back();
    }
    if (parent) {
        QVUtils::resumeAll(parent);
    }
}

void QVDialogManager::addToQueue(std::function<void()> action) {
    _impl.actionQueue.push_back(std::move(action));
    // Runs the front action, which is an older one if any was already waiting.
    _impl.processActionQueue();
}

void QVDialogManager::lock(QVDialog* dialog) {
    // Follows the scene first, since a change noticed later would clear the lock just set.
    _impl.updateCurrentScene();
    _impl.lockedDialog = dialog;
}

void QVDialogManager::unlock(QVDialog* /*dialog*/) {
    _impl.lockedDialog = nullptr;
    _impl.processActionQueue();
}

void QVDialogManager::hideDialog() {
    _impl.actionQueue.push_back([this] {
        std::deque<std::function<void()>> waiting;
        // With H, X and Y queued, H runs with X and Y set aside, so the hide that top->hide()
        // queues meets an empty queue and goes first. X and Y are then put back in order.
        waiting.swap(_impl.actionQueue);
        if (QVDialog* top = getCurrentDialog()) {
            top->hide();
        }
        for (auto& action : waiting) {
            _impl.actionQueue.push_back(std::move(action));
        }
        _impl.processActionQueue();
    });
    _impl.processActionQueue();
}

QVDialog* QVDialogManager::getCurrentDialog() const {
    return _impl.dialogStack.empty() ? nullptr : _impl.dialogStack.back().dialog;
}

std::vector<QVDialog*> QVDialogManager::getDialogs() const {
    std::vector<QVDialog*> dialogs;
    // Bottom entry first, the top dialog last.
    for (const QVDialogInfo& info : _impl.dialogStack) {
        dialogs.push_back(info.dialog);
    }
    return dialogs;
}

void QVDialogManager::reset() {
    _impl.dropDialogs();
    _impl.currentScene = nullptr;
    // Discarded once the manager is clear: a waiting action may hold the last reference to its
    // dialog, whose destruction may call back here.
    std::deque<std::function<void()>> waiting;
    waiting.swap(_impl.actionQueue);
}

engine::Scene* QVDialogManager::getCurrentScene() {
    _impl.updateCurrentScene();
    return _impl.currentScene;
}

engine::Node* QVDialogManager::getRunningNode() {
    _impl.updateCurrentScene();
    if (!_impl.dialogStack.empty() && _impl.dialogStack.back().container) {
        return _impl.dialogStack.back().container.get();
    }
    return _impl.currentScene;
}

engine::Node* QVDialogManager::getParentNode() {
    _impl.updateCurrentScene();
    // Looks only at the entry directly below the top; if that has no container, the answer is the
    // scene.
    if (_impl.dialogStack.size() >= 2) {
        const QVDialogInfo& below = _impl.dialogStack[_impl.dialogStack.size() - 2];
        if (below.container) {
            return below.container.get();
        }
    }
    return _impl.currentScene;
}

} // namespace qv
