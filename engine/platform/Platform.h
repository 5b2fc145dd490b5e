// The backend's services, found in one place. Every pointer is non-owning; a backend sets
// the ones it provides before the first frame and clears them when it shuts down. Unset
// entries fall back to defaults that need no backend: a frozen clock (FrozenClock), the local
// file system with a temporary writable folder, silent audio, no host services, and font
// metrics that estimate 0.6 × size per character.
#pragma once

namespace engine {

class AudioDevice;
class ClockSource;
class FileSystem;
class FontMetrics;
class HostServices;
class RenderSink;

struct PlatformServices {
    ClockSource* clock = nullptr;
    FileSystem* files = nullptr;
    AudioDevice* audio = nullptr;
    HostServices* host = nullptr;
    FontMetrics* fonts = nullptr;
    RenderSink* renderer = nullptr;
};

class Platform {
public:
    // Installs the services (null entries mean "use the default").
    static void install(const PlatformServices& services);
    // Back to every default.
    static void reset();

    static ClockSource& clock();
    static FileSystem& files();
    static AudioDevice& audio();
    static HostServices& host();
    static FontMetrics& fonts();
    // Null when nothing draws (tests without a renderer).
    static RenderSink* renderer();
};

} // namespace engine
