/*
 * Runs the game without a window or sound by installing its own clock, files, audio, fonts and
 * host as the platform services, then driving the Director by hand. Input methods only push onto
 * the Director's queue, and time moves only when a step method advances the clock and calls the
 * main loop, so input is pushed first and stepped afterwards. The engine state and the installed
 * platform are shared by the whole process, so two runners must not be alive at once.
 */
#include "platform/headless/HeadlessRunner.h"

#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/EngineState.h"
#include "engine/events/InputQueue.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace platform_headless {
namespace {

using engine::Director;

// %g keeps six significant digits and drops trailing zeros, so 100 prints as "100" and 50.5 as
// "50.5".
std::string formatNumber(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

// Writes one line per node, parents before children, two spaces deeper per level. A hidden node
// ends the walk there, so its visible children are left out too. A node tagged 7 at depth 1 might
// read "  Node tag=7 pos=(100,50.5)"; an empty name, a tag of -1 and empty content are omitted.
void dumpNode(const engine::Node& node, int depth, std::ostringstream& out) {
    if (!node.isVisible()) {
        return;
    }
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << node.getClassName();
    if (!node.getName().empty()) {
        out << " name=\"" << node.getName() << "\"";
    }
    if (node.getTag() != -1) {
        out << " tag=" << node.getTag();
    }
    out << " pos=(" << formatNumber(node.getPositionX()) << "," << formatNumber(node.getPositionY())
        << ")";
    const std::string content = node.describeContent();
    if (!content.empty()) {
        out << " \"" << content << "\"";
    }
    out << "\n";
    for (const engine::Node* child : node.getChildren()) {
        dumpNode(*child, depth + 1, out);
    }
}

} // namespace

// The order matters: state left by an earlier runner is cleared first, and the services are
// installed before the settings and the view are set up. The platform receives plain pointers to
// this object's members.
HeadlessRunner::HeadlessRunner(const HeadlessOptions& options)
    : _files(engine::LocalFileSystem::withTemporaryFolder()) {
    engine::resetEngineState();
    _clock.setWallMilliseconds(options.wallStartMilliseconds);

    engine::PlatformServices services;
    services.clock = &_clock;
    services.files = _files.get();
    services.audio = &_audio;
    services.renderer = options.captureDrawList ? &_capture : nullptr;
    services.fonts = &_fonts;
    services.host = &_host;
    engine::Platform::install(services);

    if (!options.resourceRoot.empty()) {
        engine::FileUtils::getInstance().setResourceRoot(options.resourceRoot);
    }
    engine::SettingsStore::getInstance().open(_files->writableFolder());
    engine::Random::seed(options.randomSeed);

    engine::View* view = engine::View::createWithFrameSize("Pellora", options.framePixels);
    // Unless both design sides are positive, the view stays as created and the policy is not used.
    if (options.designSize.width > 0 && options.designSize.height > 0) {
        view->setDesignResolutionSize(options.designSize.width, options.designSize.height,
                                      options.policy);
    }
    Director::getInstance().setView(view);
}

// The engine is reset while the services still exist, and the platform lets go of them before the
// members they point to are destroyed.
HeadlessRunner::~HeadlessRunner() {
    engine::resetEngineState();
    engine::Platform::reset();
}

std::string HeadlessRunner::writableFolder() const {
    return _files->writableFolder();
}

engine::View* HeadlessRunner::view() const {
    return Director::getInstance().getView();
}

// Only the address is kept, so the application must outlive later background and foreground calls.
bool HeadlessRunner::launch(engine::Application& application) {
    _application = &application;
    _contextAttributes = application.glContextAttributes();
    return application.launchFinished();
}

// The flag lets only the first of repeated calls through. Before launch there is no application to
// tell, so the Director is stopped directly.
void HeadlessRunner::enterBackground() {
    if (_inBackground) {
        return;
    }
    _inBackground = true;
    if (_application) {
        _application->enterBackground();
    } else {
        Director::getInstance().stopAnimation();
    }
}

void HeadlessRunner::enterForeground() {
    if (!_inBackground) {
        return;
    }
    _inBackground = false;
    if (_application) {
        _application->enterForeground();
    } else {
        Director::getInstance().startAnimation();
    }
}

// The clock moves before the main loop, so code that reads the time during a frame sees that
// frame's time. A count of zero or less runs nothing.
void HeadlessRunner::step(int frames) {
    Director& director = Director::getInstance();
    for (int i = 0; i < frames; ++i) {
        _clock.advanceFrame();
        director.mainLoop(kFrameSeconds);
    }
}

// Rounds to the nearest whole frame, so a quotient of 59.9999 runs 60 frames where plain
// truncation would lose one.
void HeadlessRunner::advance(double seconds) {
    step(static_cast<int>(std::llround(seconds / kFrameSeconds)));
}

// One frame of a chosen length, with the clock moved to match: 0.05 seconds adds 50000
// microseconds.
void HeadlessRunner::stepFrame(float seconds) {
    _clock.advanceMicroseconds(std::llround(static_cast<double>(seconds) * 1e6));
    Director::getInstance().mainLoop(seconds);
}

uint64_t HeadlessRunner::frame() const {
    return Director::getInstance().getTotalFrames();
}

void HeadlessRunner::touchBegan(const engine::Vec2& point, int id) {
    Director::getInstance().getInputQueue()->pushTouchBegan(id, point);
}

void HeadlessRunner::touchMoved(const engine::Vec2& point, int id) {
    Director::getInstance().getInputQueue()->pushTouchMoved(id, point);
}

void HeadlessRunner::touchEnded(const engine::Vec2& point, int id) {
    Director::getInstance().getInputQueue()->pushTouchEnded(id, point);
}

void HeadlessRunner::touchCancelled(const engine::Vec2& point, int id) {
    Director::getInstance().getInputQueue()->pushTouchCancelled(id, point);
}

// Stepping between the two pushes puts the press and the release in different frames.
void HeadlessRunner::tap(const engine::Vec2& point, int id) {
    touchBegan(point, id);
    step();
    touchEnded(point, id);
    step();
}

// The centre is taken in the node's own space, (40,20) for an 80 by 40 node, then converted
// because touches are given in world points.
void HeadlessRunner::tapNode(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    tap(node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

void HeadlessRunner::keyPressed(engine::EventKeyboard::KeyCode code) {
    Director::getInstance().getInputQueue()->pushKeyPressed(code);
}

void HeadlessRunner::keyReleased(engine::EventKeyboard::KeyCode code) {
    Director::getInstance().getInputQueue()->pushKeyReleased(code);
}

void HeadlessRunner::hover(const engine::Vec2& point) {
    Director::getInstance().getInputQueue()->pushHover(point);
}

void HeadlessRunner::stick(const engine::Vec2& tilt) {
    Director::getInstance().getInputQueue()->pushStick(tilt);
}

std::string HeadlessRunner::dumpScene() const {
    const engine::Scene* scene = Director::getInstance().getRunningScene();
    return scene ? dumpTree(*scene) : std::string();
}

std::string HeadlessRunner::dumpTree(const engine::Node& root) {
    std::ostringstream out;
    dumpNode(root, 0, out);
    return out.str();
}

engine::Node* HeadlessRunner::findNode(const std::string& name) const {
    engine::Scene* scene = Director::getInstance().getRunningScene();
    return scene ? findNode(*scene, name) : nullptr;
}

// Searches depth first and returns the first match, so with duplicate names one deep under an
// earlier child wins over a later direct child. Hidden nodes are found too, unlike in the dump.
engine::Node* HeadlessRunner::findNode(engine::Node& root, const std::string& name) {
    if (root.getName() == name) {
        return &root;
    }
    for (engine::Node* child : root.getChildren()) {
        if (engine::Node* found = findNode(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace platform_headless
