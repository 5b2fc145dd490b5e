// The installed backend services and the defaults used for every entry left unset.
#include "engine/platform/Platform.h"

#include "engine/platform/EstimatedFontMetrics.h"
#include "engine/platform/FrozenClock.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/NullHostServices.h"
#include "engine/platform/PlatformRevision.h"
#include "engine/platform/SilentAudio.h"

namespace engine {

namespace {

PlatformServices& installed() {
    static PlatformServices services;
    return services;
}

uint64_t& revision() {
    static uint64_t count = 0;
    return count;
}

// Defaults are made on first use. The clock stands still (a backend brings a real one), and
// the file system writes into a temporary folder of its own, removed at exit, so a run without
// a backend never touches the player's folder.
FrozenClock& defaultClock() {
    static FrozenClock clock;
    return clock;
}

LocalFileSystem& defaultFiles() {
    static const std::unique_ptr<LocalFileSystem> files = LocalFileSystem::withTemporaryFolder();
    return *files;
}

SilentAudio& defaultAudio() {
    static SilentAudio audio;
    return audio;
}

NullHostServices& defaultHost() {
    static NullHostServices host;
    return host;
}

EstimatedFontMetrics& defaultFonts() {
    static EstimatedFontMetrics fonts;
    return fonts;
}

} // namespace

uint64_t platformRevision() {
    return revision();
}

void Platform::install(const PlatformServices& services) {
    installed() = services;
    ++revision();
}

void Platform::reset() {
    installed() = PlatformServices();
    ++revision();
}

ClockSource& Platform::clock() {
    return installed().clock ? *installed().clock : defaultClock();
}

FileSystem& Platform::files() {
    return installed().files ? *installed().files : defaultFiles();
}

AudioDevice& Platform::audio() {
    return installed().audio ? *installed().audio : defaultAudio();
}

HostServices& Platform::host() {
    return installed().host ? *installed().host : defaultHost();
}

FontMetrics& Platform::fonts() {
    return installed().fonts ? *installed().fonts : defaultFonts();
}

RenderSink* Platform::renderer() {
    return installed().renderer;
}

} // namespace engine
