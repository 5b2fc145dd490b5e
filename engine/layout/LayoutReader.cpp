/*
 * Builds a live node tree from the JSON text of a layout, with a timeline player for each document
 * it completes. readNodeGraphFromString() resets what the previous read left and calls
 * readDocument(), where buildNode() recurses through the entries; a SubLayout entry leads back
 * into readDocument() for another file. Building collects ids, members, selectors and finished
 * nodes in a Document, and finishDocument() binds them once that document's tree is complete.
 * _current and _includeStack follow the file being read, so a reader works on one graph at a time.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/JsonToValue.h"
#include "engine/layout/ControlButtonLoader.h"
#include "engine/layout/LayoutCallbacks.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelineTrackReader.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

constexpr const char* kFormat = "pellora-layout";
constexpr int kVersion = 1;
constexpr const char* kExtension = ".layout";

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

// What one file being read collects until its tree is complete.
struct LayoutReader::Document {
    std::string fileName;
    RefPtr<Node> root;
    // The first node to claim each id, for the timeline tracks to look up. Ids of an included file
    // stay in that file's own Document.
    std::map<std::string, Node*> ids;
    std::vector<std::pair<std::string, Node*>> members;
    // Filled through requestSelector() while a loader reads its node, and connected in
    // finishDocument(), because the root that resolves them is still being built until then.
    std::vector<std::pair<Node*, std::string>> selectors;
    // Every node built for this document with its loader, children before parents.
    std::vector<std::pair<Node*, NodeLoader*>> loaded;
    // Set when a node lies deeper than kMaxNodeNesting: the whole document is refused.
    bool tooDeep = false;
};

LayoutReader* LayoutReader::create() {
    return create(NodeLoaderLibrary::getInstance());
}

LayoutReader* LayoutReader::create(NodeLoaderLibrary& library) {
    return autoreleased(new LayoutReader(library));
}

LayoutReader::LayoutReader(NodeLoaderLibrary& library)
    : _library(library), _players(std::make_shared<TimelinePlayerMap>()) {}

// Accepts a name with or without the extension: "shop" and "shop.layout" both give "shop.layout".
// The include check compares these full names, so both spellings count as the same file.
std::string LayoutReader::layoutFileName(const std::string& name) {
    return endsWith(name, kExtension) ? name : name + kExtension;
}

TimelinePlayer* LayoutReader::getTimelinePlayer() const {
    return _topPlayer.get();
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& name) {
    const std::string fileName = layoutFileName(name);
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(fileName);
    if (fullPath.empty()) {
        logError("layout", "%s: file not found along the search paths", fileName.c_str());
        return nullptr;
    }
    return readNodeGraphFromString(FileUtils::getInstance().getStringFromFile(fullPath), fileName);
}

Node* LayoutReader::readNodeGraphFromString(const std::string& text, const std::string& fileName) {
    // A new map instead of a cleared one: whoever still shares the map of an earlier read keeps
    // its players.
    _players = std::make_shared<TimelinePlayerMap>();
    _topPlayer = nullptr;
    _includeStack.clear();
    Node* root = readDocument(text, fileName);
    if (root) {
        // The map also holds the players of included documents, keyed by their roots; the top
        // player is the one of the outermost root.
        auto it = _players->find(root);
        _topPlayer = it == _players->end() ? nullptr : it->second.get();
    }
    return root;
}

Node* LayoutReader::readDocument(const std::string& text, const std::string& fileName) {
    const std::optional<Value> json = readJsonValue(text, fileName);
    if (!json) {
        return nullptr; // readJsonValue said why
    }
    if (json->getType() != Value::Type::MAP) {
        logError("layout", "%s: the document must be an object", fileName.c_str());
        return nullptr;
    }
    const LayoutProperties top(json->asValueMap(), fileName);
    // An absent "version" is an empty optional, which never equals kVersion, so a file without one
    // is refused like a file of another version.
    if (top.getString("format").value_or("") != kFormat || top.getInt("version") != kVersion) {
        logError("layout", "%s: not a layout of format \"%s\" version %d", fileName.c_str(),
                 kFormat, kVersion);
        return nullptr;
    }
    const Value* rootEntry = top.raw("root");
    if (!rootEntry) {
        logError("layout", "%s: no \"root\" node", fileName.c_str());
        return nullptr;
    }

    Document document;
    document.fileName = fileName;
    _includeStack.push_back(fileName);
    // The outer document is put back after the build, so selectors requested inside an included
    // file go to that file's Document and later ones to the including file's again. Both this and
    // the stack entry are undone before any of the failure returns below.
    Document* outer = std::exchange(_current, &document);
    document.root =
        buildNode(*rootEntry, nullptr, Director::getInstance().getVisibleSize(), 1, document);
    _current = outer;
    _includeStack.pop_back();
    // Tested before the missing root, because a tree that is too deep also comes back null and
    // would otherwise be reported as a root that could not be built.
    if (document.tooDeep) {
        logError("layout", "%s: nodes nested deeper than %d levels; the layout is refused",
                 fileName.c_str(), kMaxNodeNesting);
        return nullptr;
    }
    if (!document.root) {
        logError("layout", "%s: the root node could not be built", fileName.c_str());
        return nullptr;
    }

    RefPtr<TimelinePlayer> player = TimelinePlayer::create(document.root.get());
    // Read after the build, since tracks find their nodes through the ids collected there.
    if (const Value* timelines = top.raw("timelines")) {
        readTimelines(*timelines, document, *player);
    }
    (*_players)[document.root.get()] = player;
    finishDocument(document);
    // Started last, when members and selectors are bound and the listeners have been told, so the
    // timeline runs on a finished tree.
    if (auto autoplay = top.getString("autoplay")) {
        player->runTimeline(*autoplay);
    }
    // The root came from a create() and is still in the autorelease pool: like any created
    // node, it lives past this frame only if the caller keeps it.
    return document.root.get();
}

RefPtr<Node> LayoutReader::buildNode(const Value& entry, Node* parent, const Size& parentSize,
                                     int depth, Document& document) {
    if (depth > kMaxNodeNesting) {
        document.tooDeep = true; // readDocument says so, once
        return nullptr;
    }
    if (entry.getType() != Value::Type::MAP) {
        logError("layout", "%s: a node entry must be an object; skipped",
                 document.fileName.c_str());
        return nullptr;
    }
    const LayoutProperties props(entry.asValueMap(), document.fileName);
    const std::optional<std::string> kind = props.getString("kind");
    if (!kind) {
        props.complain("a node without \"kind\"; skipped");
        return nullptr;
    }
    if (*kind == "SubLayout") {
        return buildSubLayout(props, parent, parentSize, document);
    }

    NodeLoader* loader = nullptr;
    // A "class" takes precedence over "kind" in choosing the loader, and there is no fallback: an
    // unregistered class drops the node even when its kind is known. "kind" is still required in
    // either case.
    if (auto className = props.getString("class")) {
        loader = _library.getNodeLoader(*className);
        if (!loader) {
            props.complain("class \"" + *className + "\" is not registered; node skipped");
            return nullptr;
        }
    } else {
        loader = _library.getKindLoader(*kind);
        if (!loader) {
            props.complain("unknown kind \"" + *kind + "\"; node skipped");
            return nullptr;
        }
    }

    RefPtr<Node> node = loader->createNode(parent, this);
    if (!node) {
        props.complain("the loader of \"" + *kind + "\" made no node; skipped");
        return nullptr;
    }
    // A refused node returns before its id and member are noted and before its children are read,
    // so its whole branch is left out while its siblings go on.
    if (!loader->readProperties(node.get(), parentSize, props, *this)) {
        return nullptr; // the loader said why
    }
    if (auto id = props.getString("id")) {
        if (!document.ids.emplace(*id, node.get()).second) {
            props.complain("id \"" + *id + "\" is used twice; the first one counts");
        }
    }
    if (auto member = props.getString("member")) {
        document.members.emplace_back(*member, node.get());
    }
    if (const Value* children = props.raw("children")) {
        if (children->getType() != Value::Type::VECTOR) {
            props.complain("property \"children\" must be an array; ignored");
        } else {
            for (const Value& childEntry : children->asValueVector()) {
                // The node's own properties are read by now, so its content size is final enough
                // for the children's fractions: in a node 200 wide, a child's x fraction of 0.5
                // means 100. A child that could not be built is passed over, and one that was is
                // added with its own subtree complete.
                if (RefPtr<Node> child = buildNode(childEntry, node.get(), node->getContentSize(),
                                                   depth + 1, document)) {
                    node->addChild(child.get());
                }
                // Stops at each level on the way up, so no further siblings are built for a
                // document that will be refused.
                if (document.tooDeep) {
                    return nullptr;
                }
            }
        }
    }
    // Appended after the recursion, which gives the children-first order that the onNodeLoaded()
    // calls follow.
    document.loaded.emplace_back(node.get(), loader);
    return node;
}

RefPtr<Node> LayoutReader::buildSubLayout(const LayoutProperties& props, Node* /*parent*/,
                                          const Size& parentSize, Document& document) {
    const std::optional<std::string> file = props.getString("file");
    if (!file) {
        props.complain("a SubLayout without \"file\"; skipped");
        return nullptr;
    }
    const std::string fileName = layoutFileName(*file);
    // The stack holds the files now open, from the outermost to this one. a.layout including
    // b.layout including a.layout is stopped here, while two entries side by side may include the
    // same file, because the first has been popped by then.
    if (std::find(_includeStack.begin(), _includeStack.end(), fileName) != _includeStack.end()) {
        props.complain("SubLayout \"" + fileName + "\" includes itself; skipped");
        return nullptr;
    }
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(fileName);
    if (fullPath.empty()) {
        props.complain("SubLayout \"" + fileName + "\" not found; skipped");
        return nullptr;
    }
    // The nested call completes the included document in full: its members and selectors are bound
    // to its own root and its listeners told before this document goes on.
    RefPtr<Node> root =
        readDocument(FileUtils::getInstance().getStringFromFile(fullPath), fileName);
    if (!root) {
        return nullptr;
    }
    // The included root is placed like any node of this document.
    NodeLoader* plain = _library.getKindLoader("Node");
    // Applied over what the included file said of its own root, and now against the size of the
    // actual parent; inside readDocument() the root was measured against the visible size.
    plain->readProperties(root.get(), parentSize, props, *this);
    if (auto id = props.getString("id")) {
        document.ids.emplace(*id, root.get());
    }
    // The include entry's member name is offered to the root of the including document, not to the
    // included root.
    if (auto member = props.getString("member")) {
        document.members.emplace_back(*member, root.get());
    }
    return root;
}

void LayoutReader::requestSelector(Node* button, const std::string& selector) {
    // Outside a read there is no document to collect for, and the request is dropped.
    if (_current) {
        _current->selectors.emplace_back(button, selector);
    }
}

void LayoutReader::finishDocument(Document& document) {
    Node* root = document.root.get();
    auto* assigner = dynamic_cast<LayoutMemberAssigner*>(root);
    for (const auto& [member, node] : document.members) {
        // A member nobody takes costs a log line and loading continues; a root that is no assigner
        // gets one such line for each member.
        if (!assigner || !assigner->onAssignMember(root, member, node)) {
            logError("layout", "%s: member \"%s\" is not taken by the document root",
                     document.fileName.c_str(), member.c_str());
        }
    }
    auto* resolver = dynamic_cast<LayoutSelectorResolver*>(root);
    for (const auto& [button, selector] : document.selectors) {
        if (!resolver || !ControlButtonLoader::connectSelector(button, root, selector, *resolver)) {
            logError("layout", "%s: selector \"%s\" is not resolved by the document root",
                     document.fileName.c_str(), selector.c_str());
        }
    }
    // Told last, so a listener can already use the members and handlers bound above. Nodes inside
    // included files are not in this list: they had their call when their own document finished.
    for (const auto& [node, loader] : document.loaded) {
        if (auto* listener = dynamic_cast<LayoutLoadListener*>(node)) {
            listener->onNodeLoaded(node, loader);
        }
    }
}

void LayoutReader::readTimelines(const Value& list, Document& document, TimelinePlayer& player) {
    const std::string& file = document.fileName;
    if (list.getType() != Value::Type::VECTOR) {
        logError("layout", "%s: \"timelines\" must be an array; ignored", file.c_str());
        return;
    }
    for (const Value& entry : list.asValueVector()) {
        if (entry.getType() != Value::Type::MAP) {
            logError("layout", "%s: a timeline must be an object; skipped", file.c_str());
            continue;
        }
        const LayoutProperties props(entry.asValueMap(), file);
        Timeline timeline;
        timeline.name = props.getString("name").value_or("");
        // The default of -1 makes a missing or mistyped duration fail the check below, while an
        // explicit 0 passes.
        timeline.duration = props.getFloat("duration").value_or(-1.0f);
        if (timeline.name.empty() || timeline.duration < 0.0f) {
            props.complain(
                "a timeline needs a \"name\" and a \"duration\" of 0 s or more; skipped");
            continue;
        }
        timeline.next = props.getString("next").value_or("");
        if (const Value* tracks = props.raw("tracks");
            tracks && tracks->getType() == Value::Type::VECTOR) {
            for (const Value& trackEntry : tracks->asValueVector()) {
                if (auto track = readTimelineTrack(trackEntry, document.ids, file)) {
                    if (track->node != document.root.get()) {
                        track->keepAlive = track->node;
                    }
                    timeline.tracks.push_back(std::move(*track));
                }
            }
        } else if (props.has("tracks")) {
            props.complain("timeline \"" + timeline.name + "\": \"tracks\" must be an array");
        }
        // Bad tracks do not cost the timeline: it is added with those that could be read, or with
        // none when "tracks" is absent or not an array.
        player.addTimeline(std::move(timeline));
    }
}

} // namespace engine
