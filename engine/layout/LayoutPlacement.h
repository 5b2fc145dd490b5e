// What a layout file said about a node's place and size where they depend on the size of the
// node's parent: the fractions of "position" and "size" (positionUnit, sizeUnit), and a layer
// that fills the screen for want of a "size". It is kept on the node, so that once the design
// size has changed under a running screen (a resized window, a turned phone) the live tree can
// be laid out again as the reader would lay it out at the new size.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <optional>
#include <utility>

namespace engine {

class Node;

class LayoutPlacement : public Ref {
public:
    // A "position" or "size" as an entry gives it, with its units.
    struct Measure {
        Vec2 value;
        std::pair<bool, bool> fraction; // per axis
    };

    // Keeps on the node what an entry gives of its place and size (nothing for a key it leaves
    // out), over what an earlier entry said: a sub-layout's root is read from its own file,
    // then placed by the entry that includes it. A node whose place and size depend on no
    // parent keeps nothing.
    static void note(Node& node, const std::optional<Measure>& position,
                     const std::optional<Measure>& size);
    // The placement kept on the node; null when it has none.
    static const LayoutPlacement* of(const Node& node);

    // The node's scale as the layout left it, for fitting code that scales the node on top of
    // it (full-screen art) and must start from it again at a new size.
    const Vec2& getScale() const { return _scale; }
    // The axes given as fractions are taken of parentSize again (the other axes, in points,
    // keep what the game has made of them); a layer without "size" takes screenSize.
    void apply(Node& node, const Size& parentSize, const Size& screenSize) const;

private:
    std::optional<Measure> _position;
    std::optional<Measure> _size;
    bool _sized = false; // an entry gave "size", in any unit
    bool _fillsScreen = false;
    Vec2 _scale{1.0f, 1.0f};
};

// Lays the live tree below root (root included) out again from the placements its nodes keep,
// parents before their children: the root's fractions refer to screenSize (the director's
// visible size, as when the reader read the file), every other node's to its parent's content
// size. Nodes without a placement (eggs, whatever the game added) are left as they are, but for
// the texts, which are measured again at the pixel scale there is now.
void relayoutTree(Node& root, const Size& screenSize);

} // namespace engine
