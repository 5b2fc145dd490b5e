/*
 * Keeps a tree of nodes in which a parent holds a reference to each child and a child points back
 * at its parent without one. Siblings stay sorted by z-order, and visit relies on that to send a
 * subtree to the draw list in painter's order, multiplying transforms and tints on the way down.
 * Entering and leaving a running tree is passed from parent to child, and it also resumes or
 * pauses the node's callbacks, actions and event listeners. Callbacks and actions added while a
 * node is not running therefore start paused and wait for onEnter. Walks that can run game code go
 * over a held copy of the child list and check again that a child still belongs before acting on
 * it, except the recursive pause and resume.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/math/Maths.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

// The children of a node as they are at the start of a walk, held so that a callback that
// removes children (or the node itself) leaves the walk safe.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}

} // namespace

Node* Node::create() {
    return autoreleased(new Node());
}

Node::Node() = default;

Node::~Node() {
    for (Node* child : _children) {
        // A child that someone else also holds outlives this node, so its back pointer is cleared
        // before the reference is dropped.
        child->_parent = nullptr;
        child->release();
    }
    // Scheduled callbacks capture this node as a bare pointer (see heldDuringCall), so they have
    // to be gone from the scheduler before the node is.
    Director& director = Director::getInstance();
    director.getActionManager()->removeAllActionsFromTarget(this);
    director.getScheduler()->unscheduleAllForTarget(this);
    director.getEventDispatcher()->removeEventListenersForTarget(this);
}

// --- Children --------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Keeps the z-order the child already has. A null child is passed on with 0 so that the
    // overload below reports it.
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        logError("scene", "addChild: no child given to %s \"%s\"", getClassName(), _name.c_str());
        return;
    }
    if (child->_parent) {
        logError("scene", "addChild: %s \"%s\" already has a parent", child->getClassName(),
                 child->_name.c_str());
        return;
    }
    if (child == this) {
        logError("scene", "addChild: %s \"%s\" cannot be its own child", getClassName(),
                 _name.c_str());
        return;
    }
    insertChild(child, localZOrder);
    // A parent that is not running leaves this to its own onEnter. One that is running has already
    // sent its moments, so the newcomer is caught up here; if the transition is still going on,
    // the second moment comes later from the parent's onEnterTransitionDidFinish.
    if (_running) {
        child->onEnter();
        if (_transitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent is about to be refused, so its tag is left as it was.
    if (child && !child->_parent) {
        child->_tag = tag;
    }
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->_parent) {
        child->_name = name;
    }
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->_parent = this;
    child->_localZOrder = localZOrder;
    // Order of arrival is the place in the list: a child added or reordered later goes after
    // every sibling with the same or a lower z-order.
    const auto at =
        std::upper_bound(_children.begin(), _children.end(), localZOrder,
                         [](int z, const Node* sibling) { return z < sibling->_localZOrder; });
    _children.insert(at, child);
}

// Returns the number of children when the child is not found; compare with that before using the
// result as an index.
size_t Node::indexOfChild(const Node* child) const {
    const auto it = std::find(_children.begin(), _children.end(), child);
    return it == _children.end() ? _children.size() : static_cast<size_t>(it - _children.begin());
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) {
        return;
    }
    // The child's exit moments run game code that may change this node's children, so the
    // child is held and looked up again afterwards.
    RefPtr<Node> held(child);
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the node's actions and callbacks stay registered. If it was running, onExit
    // has paused them, and they go on when the node enters a tree again.
    if (cleanup) {
        child->cleanup();
    }
    const size_t index = indexOfChild(child);
    if (index == _children.size()) {
        return; // removed by its own exit moments
    }
    // The parent link is cut only now, so the exit moments above could still reach the parent and
    // the scene.
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    child->_parent = nullptr;
    child->release();
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) {
        // The parent's reference may be the last one, so this node may be gone when the call
        // returns: touch no member after it.
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // removeChild erases from _children, so the loop needs the copy. Children that an exit moment
    // adds are not in it and stay.
    for (const RefPtr<Node>& child : snapshot(_children)) {
        removeChild(child.get(), cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // With no match the lookup gives null, which removeChild ignores. With several, only the first
    // in z-order goes.
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

// Looks at direct children only, not at deeper descendants.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) {
            return child;
        }
    }
    return nullptr;
}

// The search starts at the node itself, so a scene returns itself; a node outside any scene gets
// null.
Scene* Node::getScene() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (const auto* scene = dynamic_cast<const Scene*>(node)) {
            return const_cast<Scene*>(scene);
        }
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    // Setting the same value again must not move the node behind its equals in the list, which
    // reorderChild would do.
    if (z == _localZOrder) {
        return;
    }
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

// The child must be in the list: its index is used unchecked. It sends no enter or exit moments,
// so a running child keeps running while it moves.
void Node::reorderChild(Node* child, int localZOrder) {
    const size_t index = indexOfChild(child);
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    child->_parent = nullptr;
    insertChild(child, localZOrder);
    child->release(); // insertChild took a second reference
}

// --- Geometry --------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    _position = position;
    transformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    transformChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

void Node::setContentSize(const Size& size) {
    if (size == _contentSize) {
        return;
    }
    _contentSize = size;
    // The anchor is a fraction of the size, so a new size moves the content relative to the
    // position. The hook runs last and sees the new size.
    transformChanged();
    onContentSizeChanged();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    transformChanged();
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, _scaleY);
}

void Node::setScaleY(float scaleY) {
    setScale(_scaleX, scaleY);
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    transformChanged();
}

// Rebuilt only when something marked it dirty, so repeated calls in a frame are cheap. The
// reference is to the node's own cache and changes with the next rebuild.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (_transformDirty) {
        const float radians = _rotation * kRadiansPerDegree;
        const float cosine = maths::cos(radians);
        const float sine = maths::sin(radians);
        AffineTransform& t = _nodeToParent;
        // Scale, then turn clockwise (a positive angle takes +x towards −y).
        t.a = cosine * _scaleX;
        t.b = -sine * _scaleX;
        t.c = sine * _scaleY;
        t.d = cosine * _scaleY;
        // The anchor point of the content lands on the position.
        const Vec2 anchor = getAnchorPointInPoints();
        // Unrotated and unscaled, content of 100 by 50 with anchor (0.5, 0.5) at position (200,
        // 100) gets the offset (150, 75), its lower-left corner.
        t.tx = _position.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = _position.y - (t.b * anchor.x + t.d * anchor.y);
        _transformDirty = false;
    }
    return _nodeToParent;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) {
        // The parent's transform goes on the left because the child's is applied to a point first;
        // swapping them would break any rotated or scaled parent.
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, _contentSize.width, _contentSize.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::getWorldPosition() const {
    // The position is in the parent's space, so the parent converts it. This is where the anchor
    // point lands, not the content's corner.
    return _parent ? _parent->convertToWorldSpace(_position) : _position;
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Moves the origin from the content's lower-left corner to the anchor point: for 100 by 50
    // with a centred anchor, the corner becomes (-50, -25).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

// --- Looks -----------------------------------------------------------------------------

uint8_t Node::getDisplayedOpacity() const {
    if (_parent && _parent->_cascadeOpacity) {
        return static_cast<uint8_t>(_opacity * _parent->getDisplayedOpacity() / 255);
    }
    return _opacity;
}

Color3B Node::getDisplayedColor() const {
    if (_parent && _parent->_cascadeColor) {
        const Color3B parent = _parent->getDisplayedColor();
        return Color3B(static_cast<uint8_t>(_color.r * parent.r / 255),
                       static_cast<uint8_t>(_color.g * parent.g / 255),
                       static_cast<uint8_t>(_color.b * parent.b / 255));
    }
    return _color;
}

// --- Moments ---------------------------------------------------------------------------

void Node::onEnter() {
    _transitionFinished = false;
    // Set before the children are walked, so a child added by one of their callbacks is entered by
    // addChild, as the copy does not contain it.
    _running = true;
    for (const RefPtr<Node>& child : snapshot(_children)) {
        // A callback may have removed this child, or removed it and added it again, in which case
        // addChild has already entered it.
        if (child->_parent == this && !child->_running) {
            child->onEnter();
        }
    }
    resume();
}

void Node::onEnterTransitionDidFinish() {
    // Set first for the same reason: a child added during the walk gets this moment from addChild.
    _transitionFinished = true;
    for (const RefPtr<Node>& child : snapshot(_children)) {
        if (child->_parent == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : snapshot(_children)) {
        if (child->_parent == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so whatever their callbacks add to this node is not
    // entered, and new actions or callbacks on it start paused.
    _running = false;
    for (const RefPtr<Node>& child : snapshot(_children)) {
        if (child->_parent == this && child->_running) {
            child->onExit();
        }
    }
}

// Goes through the whole subtree, running or not. Event listeners are not touched here; the
// destructor removes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (const RefPtr<Node>& child : snapshot(_children)) {
        if (child->_parent == this) {
            child->cleanup();
        }
    }
}

// Affects this node alone; its children carry on unless pauseRecursive is used.
void Node::pause() {
    Director& director = Director::getInstance();
    director.getScheduler()->pauseTarget(this);
    director.getActionManager()->pauseTarget(this);
    director.getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    Director& director = Director::getInstance();
    director.getScheduler()->resumeTarget(this);
    director.getActionManager()->resumeTarget(this);
    director.getEventDispatcher()->resumeEventListenersForTarget(this);
}

void Node::pauseRecursive() {
    pause();
    for (const RefPtr<Node>& child : snapshot(_children)) {
        child->pauseRecursive();
    }
}

void Node::resumeRecursive() {
    resume();
    for (const RefPtr<Node>& child : snapshot(_children)) {
        child->resumeRecursive();
    }
}

// --- Scheduling ------------------------------------------------------------------------

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    Director::getInstance().getScheduler()->scheduleUpdate(
        this, priority, !_running, heldDuringCall([this](float dt) { update(dt); }));
}

void Node::unscheduleUpdate() {
    Director::getInstance().getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    Director::getInstance().getScheduler()->schedule(heldDuringCall(std::move(callback)), this,
                                                     interval, Scheduler::REPEAT_FOREVER, 0.0f,
                                                     !_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // The wait is passed as the delay, with a zero interval and no repeats, so the callback runs
    // once.
    Director::getInstance().getScheduler()->schedule(heldDuringCall(std::move(callback)), this,
                                                     0.0f, 0, delay, !_running, key);
}

std::function<void(float)> Node::heldDuringCall(std::function<void(float)> callback) {
    return [this, callback = std::move(callback)](float dt) {
        // The callback may remove the node from its parent, which could drop the last reference
        // while its code is still running. The hold lasts for the call only; between calls a
        // scheduled callback does not keep the node alive.
        RefPtr<Node> hold(this);
        callback(dt);
    };
}

void Node::unschedule(const std::string& key) {
    Director::getInstance().getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance().getScheduler()->unscheduleAllForTarget(this);
}

// --- Actions ---------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        logError("scene", "runAction: no action given to %s \"%s\"", getClassName(), _name.c_str());
        return nullptr;
    }
    // On a node that is not running the action is added paused and starts when onEnter resumes the
    // node.
    Director::getInstance().getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAction(Action* action) {
    Director::getInstance().getActionManager()->removeAction(action);
}

void Node::stopAllActions() {
    Director::getInstance().getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance().getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance().getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance().getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- Drawing ---------------------------------------------------------------------------

void Node::visit(DrawList& list, const AffineTransform& parentToWorld,
                 const DisplayTint& inherited) {
    // Leaves out the whole subtree, so visible children of a hidden node are not drawn either.
    if (!_visible) {
        return;
    }
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    const DisplayTint tint = inherited.combinedWith(_color, _opacity);
    // White and 255 are neutral in the multiplication, so without cascading the children start
    // afresh: a node at opacity 128 is drawn at 128 while its children get 255. This also cuts off
    // what the node itself inherited.
    const DisplayTint passedOn{_cascadeColor ? tint.color : Color3B::white(),
                               _cascadeOpacity ? tint.opacity : uint8_t(255)};
    // Indexing (not iterators) keeps the walk defined if a draw override changes the tree.
    size_t i = 0;
    // Children with a negative z-order come before the node's own drawing and so lie behind it.
    // With children at -1, 0 and 3 the order is -1, the node, 0, 3; the second loop goes on from
    // the same index.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        _children[i]->visit(list, toWorld, passedOn);
    }
    draw(list, toWorld, tint);
    for (; i < _children.size(); ++i) {
        _children[i]->visit(list, toWorld, passedOn);
    }
}

// A plain node adds nothing to the list; it only places and tints its children.
void Node::draw(DrawList&, const AffineTransform&, const DisplayTint&) {}

} // namespace engine
