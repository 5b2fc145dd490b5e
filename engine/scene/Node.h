// The base of the scene graph: a transformable, tintable node that owns its children, takes
// part in the enter/exit moments of a running scene and reaches the scheduler, the action
// manager and the event dispatcher of the director on its own behalf.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/DisplayTint.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class DrawList;
class Touch;

class Node : public Ref {
public:
    static Node* create();
    ~Node() override;

    // Used by dumps and logs: the engine class of the node ("Node", "Sprite", ...).
    virtual const char* getClassName() const { return "Node"; }
    // What the node shows, for dumps: the frame name of a sprite, the text of a label.
    virtual std::string describeContent() const { return {}; }

    // --- Children -------------------------------------------------------------------
    // A child is retained while it is in the tree. Children are kept in draw order: by
    // local z-order, then by order of arrival (a child added or reordered later comes last
    // among equals). Adding a child that already has a parent is refused with a log line.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // cleanup stops the child's actions and scheduled callbacks (the whole subtree).
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    // The first child in draw order with the tag or name; nullptr when none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // The scene this node is in (walking up the parents), nullptr when not in one.
    class Scene* getScene() const;

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    // --- Geometry (design points; y up) ----------------------------------------------
    // The position is where the anchor point sits in the parent's space.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    // Normalised: (0, 0) is the lower-left corner of the content, (1, 1) the upper-right.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    // The anchor in points inside the content.
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The common scale; meaningful when x and y agree (returns x otherwise).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    // The content rectangle mapped into the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;
    // Maps the node's content space (origin at the lower-left corner of the content) into
    // the parent's space.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // World points are design points of the scene.
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The position in world points: through the parent's space, or as it stands without one.
    Vec2 getWorldPosition() const;
    // The same relative to the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- Looks -----------------------------------------------------------------------
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    // The displayed opacity and colour are the node's own, multiplied by the displayed
    // values of the parent when that parent cascades them.
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    uint8_t getOpacity() const { return _opacity; }
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { _cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled) { _cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    // --- Attachments -----------------------------------------------------------------
    // The user object is retained until it is replaced or the node dies.
    void setUserObject(Ref* object) { _userObject = object; }
    Ref* getUserObject() const { return _userObject.get(); }
    // Not owned.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    // What the layout file said about the node's place and size (engine/layout's
    // LayoutPlacement), retained, so that a new design size can lay the node out again; null
    // for a node no layout made.
    void setLayoutPlacement(Ref* placement) { _layoutPlacement = placement; }
    Ref* getLayoutPlacement() const { return _layoutPlacement.get(); }

    // --- Moments of a running scene --------------------------------------------------
    // onEnter: the node joins a running scene (resumes its callbacks, actions and
    // listeners). onEnterTransitionDidFinish: the transition into its scene has ended.
    // onExitTransitionDidStart: its scene starts to leave. onExit: it leaves the running
    // scene (pauses). Each is passed on to the children; overrides call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and scheduled callbacks of the node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // Pauses or resumes this node's scheduled callbacks, actions and node-bound event
    // listeners (this node only; pauseRecursive/resumeRecursive walk the subtree).
    virtual void pause();
    virtual void resume();
    void pauseRecursive();
    void resumeRecursive();

    // --- Scheduling (through the director's scheduler; paused while not running) -----
    void scheduleUpdate();
    // Lower numbers run first.
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Called every frame after scheduleUpdate, dt in seconds.
    virtual void update(float dt);
    // interval in seconds (0 = every frame); the key names the callback for unschedule.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void unschedule(const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unscheduleAllCallbacks();

    // --- Actions (through the director's action manager) -----------------------------
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- Drawing ---------------------------------------------------------------------
    // Appends this subtree to the draw list when visible: children with negative z first,
    // then the node itself, then the other children. parentToWorld maps the parent's
    // space to world (design) points; inherited is what the parent passes on to children
    // (its displayed tint when it cascades, white and opaque otherwise).
    virtual void visit(DrawList& list, const AffineTransform& parentToWorld,
                       const DisplayTint& inherited);
    // Appends what the node itself shows (nothing for a plain node).
    virtual void draw(DrawList& list, const AffineTransform& nodeToWorld, const DisplayTint& tint);

protected:
    Node();
    virtual bool init() { return true; }
    // Called after the content size changed (labels and colour layers rebuild from it).
    virtual void onContentSizeChanged() {}
    // Marks the cached transform stale.
    void transformChanged() { _transformDirty = true; }

private:
    // Wraps a scheduled callback so that the node stays alive while it runs, even when the
    // callback removes the node from its parent.
    std::function<void(float)> heldDuringCall(std::function<void(float)> callback);
    void insertChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    size_t indexOfChild(const Node* child) const;

    // Children are retained by hand here because the contract exposes them as a plain
    // vector in draw order; insertChild/detachChild are the only places that pair them.
    std::vector<Node*> _children;
    Node* _parent = nullptr;
    int _localZOrder = 0;
    int _tag = -1;
    std::string _name;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    mutable AffineTransform _nodeToParent;
    mutable bool _transformDirty = true;

    bool _visible = true;
    uint8_t _opacity = 255;
    Color3B _color = Color3B::white();
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;

    RefPtr<Ref> _userObject;
    void* _userData = nullptr;
    RefPtr<Ref> _layoutPlacement;

    bool _running = false;
    bool _transitionFinished = false;
};

} // namespace engine
