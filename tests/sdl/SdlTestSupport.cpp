// Shared pieces of the SDL backend tests.
#include "tests/sdl/SdlTestSupport.h"

#include "engine/scene/SpriteFrameCache.h"
#include "platform/sdl/SdlScreenshot.h"
#include "platform/sdl/SdlSurface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>

namespace sdl_test {

// For 90 degrees a and d come to about 0, b to -1 and c to 1, so the point (1, 0) lands at (x, y -
// 1), which is clockwise with y up.
engine::AffineTransform turnedClockwise(float degrees, float x, float y) {
    const float r = degrees * static_cast<float>(M_PI) / 180.0f;
    engine::AffineTransform t;
    t.a = std::cos(r);
    t.b = -std::sin(r);
    t.c = std::sin(r);
    t.d = std::cos(r);
    t.tx = x;
    t.ty = y;
    return t;
}

// SDL reads these hints when it starts its video and audio subsystems, so call this before
// creating an application.
void useDummyDrivers() {
    // A hint at default priority yields to the environment variable of the same name.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

ScratchFolder::ScratchFolder() {
    std::random_device seed;
    // Two random numbers in the name keep test processes running at the same time out of each
    // other's folders.
    _path = std::filesystem::temp_directory_path() /
            ("pellora-sdl-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing, since an
    // exception leaving a destructor would end the test program.
    std::filesystem::remove_all(_path, ignored);
}

platform_sdl::SdlApplicationOptions offscreenOptions(const ScratchFolder& folder,
                                                     const OffscreenFrame& frame) {
    platform_sdl::SdlApplicationOptions options;
    options.offscreen = !frame.window;
    options.silent = true;
    options.writableFolder = folder.path().string();
    // Both sides must be positive for either to count: 480 × 0 keeps the default width as well as
    // the default height.
    if (frame.width > 0 && frame.height > 0) {
        options.frameWidth = frame.width;
        options.frameHeight = frame.height;
    }
    options.screenshotPath = frame.screenshotPath;
    options.screenshotTime = frame.screenshotTime;
    return options;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay where it is until the
    // destructor puts the previous sink back. Nested captures must end in reverse order. Lines are
    // not passed on to the previous sink meanwhile.
    _previous = engine::setLogSink(
        [this](engine::LogLevel, const std::string& tag, const std::string& message) {
            _lines.push_back(tag + ": " + message);
        });
}

LogCapture::~LogCapture() {
    engine::setLogSink(_previous);
}

size_t LogCapture::count(const std::string& text) const {
    size_t n = 0;
    for (const std::string& line : _lines) {
        // A line counts once however often it holds the text, and the tag before the colon is
        // searched too.
        n += line.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

namespace {
// Shifting writes the low byte first on any host, the order RIFF files use.
void put32(std::ofstream& out, uint32_t v) {
    const char bytes[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                           char((v >> 24) & 0xff)};
    out.write(bytes, 4);
}
void put16(std::ofstream& out, uint16_t v) {
    const char bytes[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    out.write(bytes, 2);
}
} // namespace

void writeToneWav(const std::string& path, float seconds, float hertz) {
    constexpr uint32_t rate = 22050;
    // The fraction is cut off: 0.5 s gives 11025 samples.
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header, then two per sample. Half a second gives 36 + 22050 = 22086.
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);       // format chunk size
    put16(out, 1);        // PCM
    put16(out, 1);        // mono
    put32(out, rate);     // samples per second
    put32(out, rate * 2); // bytes per second
    put16(out, 2);        // bytes per frame
    put16(out, 16);       // bits per sample
    out.write("data", 4);
    put32(out, samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The step through int16_t keeps the two's complement bits of negative samples; converting
        // a negative double straight to an unsigned type is undefined.
        put16(out,
              static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * M_PI * hertz * t))));
    }
}

void writePicture(const std::string& path, int width, int height,
                  const std::vector<FilledRect>& rects) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    for (const FilledRect& f : rects) {
        const SDL_Rect area{f.x, f.y, f.width, f.height};
        // Filling overwrites without blending, so alpha is stored as given and a later rectangle
        // replaces an earlier one where they overlap.
        SDL_FillRect(surface, &area, SDL_MapRGBA(surface->format, f.r, f.g, f.b, f.a));
    }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

std::string testFontPath() {
    namespace fs = std::filesystem;
    const fs::path fonts = fs::path(PELLORA_RESOURCE_ROOT) / "fonts";
    std::error_code error;
    // With the error code, a missing folder gives an empty loop instead of an exception, and the
    // system path below is returned.
    for (const auto& entry : fs::directory_iterator(fonts, error)) {
        if (entry.path().extension() == ".ttf") {
            return entry.path().string();
        }
    }
    return "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
}

engine::Color4B atlasTexel(const std::string& frameName, float u, float v) {
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        ADD_FAILURE() << "no frame " << frameName;
        return {};
    }
    platform_sdl::SurfacePtr loaded(IMG_Load(frame->getTextureFile().c_str()));
    platform_sdl::SurfacePtr image(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const engine::Rect& trimmed = frame->getRectInPixels();
    const engine::Size& original = frame->getOriginalSizeInPixels();
    const engine::Vec2& offset = frame->getOffsetInPixels();
    // Where the trimmed picture starts inside the original, y down.
    const float left = (original.width - trimmed.size.width) / 2 + offset.x;
    // The offset counts y up, hence the minus: an original height of 80, a trimmed height of 40
    // and an offset of 10 give a top of 10.
    const float top = (original.height - trimmed.size.height) / 2 - offset.y;
    const engine::Rect region = frame->getTextureRegionInPixels();
    // With that top, v = 0.75 reads (1 - 0.75) * 80 - 10 = 10 pixels below the region's upper
    // edge. Choose u and v on the trimmed picture, because a point in the cut-off margin falls
    // outside the region.
    return platform_sdl::surfacePixel(
        *image, static_cast<int>(region.origin.x + u * original.width - left),
        static_cast<int>(region.origin.y + (1 - v) * original.height - top));
}

::testing::AssertionResult near(const engine::Color4B& actual, const engine::Color4B& expected,
                                int tolerance) {
    // The channels are subtracted as ints, so the difference may be negative before abs. One equal
    // to the tolerance still passes.
    const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure()
               << "shows (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
               << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
               << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

VirtualPad plugVirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    VirtualPad pad;
    // Returns a device index, or a negative number on failure.
    pad.device = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(pad.device, 0) << SDL_GetError();
    // EXPECT_GE lets the function go on after a failure, so this check keeps a negative index from
    // being opened.
    if (pad.device >= 0) {
        pad.joystick = SDL_JoystickOpen(pad.device);
        EXPECT_NE(pad.joystick, nullptr) << SDL_GetError();
    }
    return pad;
}

} // namespace sdl_test
