// The small services of the SDL backend: text measurement, the clipboard, opening links, the
// command line.
#include "platform/sdl/SdlApplicationOptions.h"
#include "platform/sdl/SdlFontCache.h"
#include "platform/sdl/SdlFontMetrics.h"
#include "platform/sdl/SdlHostServices.h"
#include "tests/sdl/SdlTestSupport.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using platform_sdl::SdlApplicationOptions;

TEST(SdlFontMetricsTest, MeasuresInDesignPointsAtEveryPixelDensityAndFallsBackOnce) {
    platform_sdl::SdlFontCache fonts;
    fonts.setDefaultFont(sdl_test::testFontPath());
    platform_sdl::SdlFontMetrics metrics(fonts, 1.0f);
    // Twenty points at one pixel per point is the yardstick for the comparisons below. The
    // tolerances leave room for glyph widths that do not scale exactly with the font size or pixel
    // density.
    const engine::Size small = metrics.measureText("Level 12", "", 20);
    ASSERT_GT(small.width, 40);
    EXPECT_NEAR(metrics.measureText("Level 12", "", 40).width, 2 * small.width, 2);
    EXPECT_GT(metrics.measureText("Level 120", "", 20).width, small.width);
    // Rasterised at twice the pixels, the text keeps its size in points.
    metrics.setPixelsPerPoint(2.0f);
    EXPECT_NEAR(metrics.measureText("Level 12", "", 20).width, small.width, 1.5);
    // Empty text still has the height of a line, so a label does not collapse when its text is
    // cleared.
    EXPECT_NEAR(metrics.measureText("", "", 20).height, small.height, 1.5);

    sdl_test::LogCapture log;
    // Back to the density at which small was measured, because the next two checks compare sizes
    // exactly rather than within a tolerance.
    metrics.setPixelsPerPoint(1.0f);
    EXPECT_EQ(metrics.measureText("Level 12", "Arial", 20), small) << "the default face";
    EXPECT_EQ(metrics.measureText("Level 12", "Arial", 20), small);
    // Two measurements with the same unknown face leave one message, so text measured every frame
    // cannot flood the log.
    EXPECT_EQ(log.count("Arial"), 1u);
}

TEST(SdlHostServicesTest, TheClipboardKeepsTextAndAnEmptyAddressIsRefused) {
    // SDL chooses its video driver while the subsystem starts, so this has to come before
    // SDL_InitSubSystem. The clipboard belongs to the video subsystem.
    sdl_test::useDummyDrivers();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        // The inner scope destroys the host before the video subsystem is shut down.
        platform_sdl::SdlHostServices host;
        host.setClipboardText("I cleared level 12 in Pellora!");
        EXPECT_EQ(host.getClipboardText(), "I cleared level 12 in Pellora!");
        // Capturing starts after the clipboard calls, so the single line counted below comes from
        // the refused address.
        sdl_test::LogCapture log;
        EXPECT_FALSE(host.openUrl(""));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A stand-in for the desktop's opener of links in a folder put first on PATH: it notes the
// address, writes a line on its standard error as real browsers do, and ends with the status.
class FakeOpener {
public:
    explicit FakeOpener(int status) {
        // The process id keeps test processes running side by side out of each other's folder.
        // Openers within one process share the name, so one must be destroyed before the next is
        // made.
        _folder = std::filesystem::temp_directory_path() /
                  ("pellora-opener-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        std::ofstream script(_folder / "xdg-open");
        // printf writes the first argument without a newline, so the file can be compared with the
        // address as it is. A status of 3 makes the last line "exit 3".
        script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (_folder / "address").string()
               << "'\necho 'Gtk-WARNING: cannot open display' >&2\nexit " << status << "\n";
        // Closing flushes the script and gives up the write handle; Linux refuses to execute a
        // file that is still open for writing.
        script.close();
        // Without the execute permission the lookup on PATH would pass the script by.
        std::filesystem::permissions(_folder / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        // Copied because setenv may invalidate the pointer getenv returned.
        _path = path ? path : "";
        ::setenv("PATH", (_folder.string() + ":" + _path).c_str(), 1);
    }
    ~FakeOpener() {
        ::setenv("PATH", _path.c_str(), 1);
        std::filesystem::remove_all(_folder);
    }
    std::string address() const {
        // A file that was never written reads as empty text, so an opener that did not run fails
        // the comparison.
        std::ifstream in(_folder / "address");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path _folder;
    std::string _path;
};

TEST(SdlHostServicesTest, AnAddressGoesToTheOpenerWhoseOutputStaysOutOfTheLog) {
    // A shell would cut the command at & and run $(touch x), so the recorded address matches only
    // if it was passed as a plain argument.
    const std::string address = "https://pellora.example/store/bubble?a=1&b=$(touch x)";
    for (const int status : {0, 3}) {
        // Made before openUrl is called, so PATH already leads to the script.
        FakeOpener opener(status);
        platform_sdl::SdlHostServices host;
        sdl_test::LogCapture log;
        ::testing::internal::CaptureStderr();
        const bool opened = host.openUrl(address);
        // The capture redirects the descriptor that child processes inherit, so it would also
        // catch the script's warning.
        const std::string stderrText = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(opened, status == 0);
        EXPECT_EQ(opener.address(), address) << "one argument, never a shell's text";
        EXPECT_EQ(stderrText.find("Gtk-WARNING"), std::string::npos) << stderrText;
        EXPECT_EQ(log.lines().size(), status == 0 ? 0u : 1u);
        EXPECT_EQ(log.count("pellora.example"), 0u) << "the address is never logged";
    }
}

TEST(SdlApplicationOptionsTest, ReadsTheCommandLine) {
    SdlApplicationOptions options;
    std::string error;
    ASSERT_TRUE(platform_sdl::parseSdlApplicationOptions(
        {"--frame", "540x960", "--offscreen", "--screenshot", "menu.png@2.5", "--run-time", "3",
         "--silent", "--resources", "/tmp/res", "--accelerated", "--fullscreen"},
        options, error))
        << error;
    EXPECT_EQ(options.frameWidth, 540);
    EXPECT_EQ(options.frameHeight, 960);
    EXPECT_TRUE(options.frameGiven);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.offscreen);
    EXPECT_EQ(options.screenshotPath, "menu.png");
    EXPECT_DOUBLE_EQ(options.screenshotTime, 2.5);
    EXPECT_DOUBLE_EQ(options.runTime, 3.0);
    EXPECT_TRUE(options.silent);
    EXPECT_EQ(options.resourceRoot, "/tmp/res");
    EXPECT_TRUE(options.accelerated);

    SdlApplicationOptions plain;
    ASSERT_TRUE(platform_sdl::parseSdlApplicationOptions({"--screenshot", "a.png"}, plain, error));
    EXPECT_EQ(plain.screenshotPath, "a.png");
    EXPECT_DOUBLE_EQ(plain.screenshotTime, 0.0);
    EXPECT_EQ(plain.frameWidth, 405) << "the default window";
    EXPECT_EQ(plain.frameHeight, 720);
    EXPECT_FALSE(plain.frameGiven) << "the window remembered from the last run may open";
    EXPECT_FALSE(plain.fullscreen);
}

TEST(SdlApplicationOptionsTest, RefusesMalformedArgumentsWithAMessage) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frame"},                    // no value
        {"--frame", "540"},             // no height
        {"--frame", "540x"},            // empty height
        {"--frame", "0x960"},           // empty frame
        {"--frame", "-5x960"},          // negative
        {"--frame", "540x960x2"},       // trailing text
        {"--frame", "99999x960"},       // larger than any surface
        {"--screenshot", "@2"},         // no file
        {"--screenshot", "a.png@soon"}, // not seconds
        {"--run-time", "-1"},           // negative time
        {"--windowed"},                 // unknown
    };
    for (const auto& arguments : bad) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the check.
        SdlApplicationOptions options;
        std::string error;
        EXPECT_FALSE(platform_sdl::parseSdlApplicationOptions(arguments, options, error))
            << arguments.back();
        EXPECT_FALSE(error.empty()) << arguments.back();
    }
}

} // namespace
