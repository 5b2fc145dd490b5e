// The registry of the dialogs on screen for the running scene: a stack that makes each new
// dialog modal by pausing everything beneath it, resumes what lies beneath when the top one
// goes, forgets every dialog when the running scene changes, and runs deferred show and hide
// actions one at a time behind an optional lock.
#pragma once

#include "engine/base/RefPtr.h"

#include <deque>
#include <functional>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace qv {

class QVDialog;

struct QVDialogInfo {
    // The full-screen node around the dialog (null for a dialog without one); held while the
    // entry exists.
    engine::RefPtr<engine::Node> container;
    QVDialog* dialog = nullptr;
};

class QVDialogManager {
public:
    static QVDialogManager* getInstance();
    ~QVDialogManager();

    // Records the dialog on top, pauses the node it goes over and adds the container there
    // (without a container the dialog's own subtree is resumed instead).
    void pushDialog(engine::Node* container, QVDialog* dialog, int zOrder);
    // Takes the top entry off (whichever dialog is passed) and resumes the node beneath.
    void popDialog(QVDialog* dialog);
    // Appends the action and runs the queue (at once unless locked).
    void addToQueue(std::function<void()> action);
    // Holds queued actions back until the next unlock or scene change.
    void lock(QVDialog* dialog);
    // Clears the lock (whichever dialog is given) and runs at most one waiting action.
    void unlock(QVDialog* dialog);
    // Queues the hide of the top dialog ahead of every action waiting behind it. When the
    // stack is empty by the time that action runs, nothing is hidden.
    void hideDialog();

    QVDialog* getCurrentDialog() const;
    std::vector<QVDialog*> getDialogs() const;
    engine::Scene* getCurrentScene();
    // Where the next dialog's container goes: the top container, else the scene.
    engine::Node* getRunningNode();
    // What becomes the running node once the top entry is popped.
    engine::Node* getParentNode();

    // Back to the state of a fresh process: every entry dropped as on a scene change, the lock
    // cleared, the waiting actions discarded without running, and no current scene.
    void reset();

    class Impl {
    public:
        // Follows the running scene (the incoming one during a transition); a new scene drops
        // every entry, removing their containers without any hide callbacks.
        void updateCurrentScene();
        // Drops every entry, top first, removing its container; clears the lock.
        void dropDialogs();
        // Runs the front action when not locked.
        void processActionQueue();

        engine::Scene* currentScene = nullptr;
        QVDialog* lockedDialog = nullptr;
        std::deque<std::function<void()>> actionQueue;
        std::vector<QVDialogInfo> dialogStack;
    };

private:
    QVDialogManager() = default;
    Impl _impl;
};

} // namespace qv
