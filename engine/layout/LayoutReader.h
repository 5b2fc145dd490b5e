// Reads a layout file (our JSON layout format, docs/layout-format.md) into a node tree: builds
// every entry through the loader of its kind or custom class, includes sub-layouts as their
// own document roots, binds members and button selectors to the document root, tells loaded
// nodes that loading has finished (children first) and sets up each document's timelines.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/math/Size.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class NodeLoader;
class NodeLoaderLibrary;
class LayoutProperties;
class Value;

class LayoutReader : public Ref {
public:
    // Nodes nested deeper than this (children of children ..., the root at 1) make the
    // reader refuse the file: screens nest a dozen levels, and a hostile file must not run the
    // stack out while the tree is built.
    static constexpr int kMaxNodeNesting = 64;

    // A reader over the application's shared loader library.
    static LayoutReader* create();
    static LayoutReader* create(NodeLoaderLibrary& library);

    // Reads the named file (".layout" is appended to a name that does not end in it; the file
    // is found along the search paths). Returns the document root, autoreleased, or null
    // when the file cannot be used (one log line says why).
    Node* readNodeGraphFromFile(const std::string& name);
    // The same from text; fileName names the document in log lines.
    Node* readNodeGraphFromString(const std::string& text, const std::string& fileName);

    // The player of the top document root of the last read (null before a read).
    TimelinePlayer* getTimelinePlayer() const;
    // Every document root of the last read with its player; shared, not copied.
    std::shared_ptr<TimelinePlayerMap> getTimelinePlayers() const { return _players; }

    // Loaders call this for a button whose entry names a selector; the reader resolves it
    // through the document root once the document is built.
    void requestSelector(Node* button, const std::string& selector);

    // The layout name with ".layout" appended when it is missing.
    static std::string layoutFileName(const std::string& name);

private:
    struct Document;

    explicit LayoutReader(NodeLoaderLibrary& library);
    Node* readDocument(const std::string& text, const std::string& fileName);
    // depth: 1 for the document root.
    RefPtr<Node> buildNode(const Value& entry, Node* parent, const Size& parentSize, int depth,
                           Document& document);
    RefPtr<Node> buildSubLayout(const LayoutProperties& props, Node* parent, const Size& parentSize,
                                Document& document);
    void finishDocument(Document& document);
    void readTimelines(const Value& list, Document& document, TimelinePlayer& player);

    NodeLoaderLibrary& _library;
    // Files being read, outermost first: a sub-layout that names one of them includes itself.
    std::vector<std::string> _includeStack;
    std::shared_ptr<TimelinePlayerMap> _players;
    Document* _current = nullptr;
    RefPtr<TimelinePlayer> _topPlayer;
};

} // namespace engine
