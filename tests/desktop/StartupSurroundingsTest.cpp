// The desktop game started in bad surroundings: a resource root made from the build's real one
// with one file removed or broken, a broken settings file, an absurd window. Each gives one clear
// line naming the file and what to do, and the game either goes on (exit 0 after its run time)
// or stops with status 2, never a crash.
#include "Classes/shell/Edition.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1;
    std::string log;
};

// Runs the game offscreen and silent for three seconds of game time in the folder work, with its
// per-user folder below data.
GameRun runGame(const fs::path& work, const fs::path& data, const std::string& arguments) {
    const std::string command =
        "cd '" + work.string() +
        "' && env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + data.string() +
        "' '" PELLORA_DESKTOP_PROGRAM "' --offscreen --silent --run-time 3 --seed 1 " + arguments +
        " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.log.append(buffer, got);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

size_t linesNaming(const std::string& log, const std::string& text) {
    std::istringstream lines(log);
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

void truncateTo(const fs::path& file, size_t bytes) {
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str().substr(0, bytes);
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Empties work and fills it with a copy of the build's resource root (root/) and an empty
// per-user folder (data/).
void prepareWork(const fs::path& work) {
    fs::remove_all(work);
    fs::create_directories(work / "data");
    fs::copy(PELLORA_RESOURCE_ROOT, work / "root", fs::copy_options::recursive);
}

TEST(StartupSurroundings, EachBadSurroundingIsOneClearLineAndAFallbackOrExitTwo) {
    struct Case {
        const char* what;
        // Spoils the copied root (and the per-user folder below data).
        std::function<void(const fs::path& root, const fs::path& data)> spoil;
        // Arguments after the fixed ones; {root} stands for the copied root, {relative} for
        // the same as seen from the working folder.
        std::string arguments;
        int status;
        // The one line that tells it: the file it names, and a part of what it says.
        std::string file;
        std::string says;
        // What else must hold after the run (may be empty).
        std::function<void(const fs::path& data)> after = {};
    };
    const fs::path settings = fs::path("Pellora") / pellora::kEditionTitle / "settings.plist";
    const std::vector<Case> cases = {
        {"no resource root", [](const fs::path& root, const fs::path&) { fs::remove_all(root); },
         "--resources {root}", 2, "no resource root at", "--resources DIR"},
        {"no layouts folder",
         [](const fs::path& root, const fs::path&) { fs::remove_all(root / "layouts"); },
         "--resources {root}", 2, "holds no layouts/ folder", "--resources DIR"},
        {"a missing atlas",
         [](const fs::path& root, const fs::path&) {
             fs::remove(root / "resources-medium" / "control.plist");
         },
         "--resources {root}", 0, "resources-medium/control.plist", "go on without its pictures"},
        // The window's height picks the art: a 1920-pixel window needs the large atlases.
        {"a missing atlas of the size the window asks for",
         [](const fs::path& root, const fs::path&) {
             fs::remove(root / "resources-large" / "sprite.plist");
         },
         "--resources {root} --frame 1080x1920", 0, "resources-large/sprite.plist", "missing"},
        {"a broken atlas",
         [](const fs::path& root, const fs::path&) {
             truncateTo(root / "resources-medium" / "content.plist", 200);
         },
         "--resources {root}", 0, "resources-medium/content.plist", "no property list"},
        {"a missing layout",
         [](const fs::path& root, const fs::path&) {
             fs::remove(root / "layouts" / "MainMenu.layout");
         },
         "--resources {root}", 2, "layouts/MainMenu.layout", "missing"},
        {"a broken layout",
         [](const fs::path& root, const fs::path&) {
             truncateTo(root / "layouts" / "EndPopup.layout", 100);
         },
         "--resources {root}", 2, "layouts/EndPopup.layout", "not JSON"},
        {"a missing bold font",
         [](const fs::path& root, const fs::path&) {
             fs::remove(root / "fonts" / "Comfortaa-Bold.ttf");
         },
         "--resources {root}", 0, "Comfortaa-Bold.ttf", "default font fonts/Comfortaa-Regular"},
        {"a missing regular font",
         [](const fs::path& root, const fs::path&) {
             fs::remove(root / "fonts" / "Comfortaa-Regular.ttf");
         },
         "--resources {root}", 0, "Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf in its place"},
        {"no font at all",
         [](const fs::path& root, const fs::path&) {
             fs::remove(root / "fonts" / "Comfortaa-Regular.ttf");
             fs::remove(root / "fonts" / "Comfortaa-Bold.ttf");
         },
         "--resources {root}", 2, "neither fonts/", "no text can be drawn"},
        {"a missing sound",
         [](const fs::path& root, const fs::path&) { fs::remove(root / "sounds" / "click.mp3"); },
         "--resources {root}", 0, "sounds/click.mp3", "goes on without that sound"},
        {"an unreadable settings file",
         [&settings](const fs::path&, const fs::path& data) {
             writeFile(data / settings, "\x01 not a property list");
         },
         "--resources {root}", 0, "settings.plist", "using defaults",
         [&settings](const fs::path& data) {
             // What the player had saved is set aside, not lost.
             std::string aside;
             for (const auto& entry : fs::directory_iterator((data / settings).parent_path())) {
                 if (entry.path().filename().string().rfind("settings.plist.corrupt-", 0) == 0) {
                     std::ifstream in(entry.path(), std::ios::binary);
                     std::getline(in, aside);
                 }
             }
             EXPECT_EQ(aside, "\x01 not a property list");
         }},
        // The engine reads below the root it is given, so a relative one must be made whole.
        {"a resource root relative to the working folder", [](const fs::path&, const fs::path&) {},
         "--resources {relative}", 0, "first frame after", "scene: "},
        {"an absurdly wide window", [](const fs::path&, const fs::path&) {},
         "--resources {root} --frame 16000x300", 2, "--frame 16000x300", "405x720"},
        {"an absurdly small window", [](const fs::path&, const fs::path&) {},
         "--resources {root} --frame 40x60", 2, "--frame 40x60", "from 100 to"},
    };

    const fs::path work =
        fs::temp_directory_path() / ("pellora-surroundings-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path root = work / "root";
        const fs::path data = work / "data";
        prepareWork(work);
        c.spoil(root, data);
        std::string arguments = c.arguments;
        if (arguments.find("{root}") != std::string::npos) {
            arguments.replace(arguments.find("{root}"), 6, "'" + root.string() + "'");
        } else {
            arguments.replace(arguments.find("{relative}"), 10, "root");
        }

        const GameRun run = runGame(work, data, arguments);
        EXPECT_EQ(run.status, c.status) << run.log;
        EXPECT_EQ(linesNaming(run.log, c.file), 1u) << run.log;
        EXPECT_NE(run.log.find(c.says), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("AddressSanitizer"), std::string::npos) << run.log;
        if (c.status == 0) {
            // The game went on to the screen after the splash.
            const char* after =
                pellora::CURRENT_ITEM_TYPE == 0 ? "scene: MainGame" : "scene: MainMenu";
            EXPECT_NE(run.log.find(after), std::string::npos) << run.log;
        }
        if (c.after) {
            c.after(data);
        }
    }
    fs::remove_all(work);
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The one file in folder whose name starts with prefix; empty when there is none or several.
fs::path onlyFileStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found.size() == 1 ? found[0] : fs::path();
}

TEST(StartupSurroundings, TheGameStartsAmongHostileFilesAndKeepsTheStoredProgress) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::string badEntry =
        R"({"signedIn": true, "boards": {"Level": [{"player": "You", "score": 4200,)"
        R"( "time": "last week"}]}})";
    const std::string progress = "<plist version=\"1.0\"><dict><key>CurrentLevel</key>"
                                 "<integer>7</integer></dict></plist>";
    struct Case {
        const char* what;
        std::string leaderboards;
        bool analyticsAsFifo; // false: a link to a file outside the data folder
    };
    const Case cases[] = {
        {"nested 200,000 deep, a FIFO, a configuration nested 200,000 deep",
         "{\"boards\": " + deep + "}", true},
        {"an entry of the wrong type, a link outside", badEntry, false},
    };
    const fs::path work =
        fs::temp_directory_path() / ("pellora-hostile-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path root = work / "root";
        const fs::path data = work / "data";
        const fs::path folder = data / "Pellora" / pellora::kEditionTitle;
        prepareWork(work);
        fs::create_directories(folder);
        writeFile(root / "config" / "pellora.json",
                  c.analyticsAsFifo ? deep : "{\"textureKey\": [");
        writeFile(folder / "settings.plist", progress);
        writeFile(folder / "leaderboards.json", c.leaderboards);
        const fs::path outside = work / "outside.txt";
        writeFile(outside, "not the game's\n");
        if (c.analyticsAsFifo) {
            ASSERT_EQ(::mkfifo((folder / "analytics.jsonl").c_str(), 0600), 0);
        } else {
            fs::create_symlink(outside, folder / "analytics.jsonl");
        }

        const GameRun run = runGame(work, data, "--resources '" + root.string() + "'");
        EXPECT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(run.log.find("AddressSanitizer"), std::string::npos) << run.log;
        const char* after = pellora::CURRENT_ITEM_TYPE == 0 ? "scene: MainGame" : "scene: MainMenu";
        EXPECT_NE(run.log.find(after), std::string::npos) << run.log;
        EXPECT_EQ(linesNaming(run.log, "config/pellora.json"), 1u) << run.log;
        EXPECT_EQ(linesNaming(run.log, "analytics.jsonl"), 1u) << run.log;

        // The progress stands, and the leaderboards file's bytes are kept.
        std::string settings = readFile(folder / "settings.plist");
        settings.erase(
            std::remove_if(settings.begin(), settings.end(),
                           [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
            settings.end());
        EXPECT_NE(settings.find("<key>CurrentLevel</key><integer>7</integer>"), std::string::npos)
            << settings;
        const fs::path aside = onlyFileStartingWith(folder, "leaderboards.json.corrupt-");
        ASSERT_FALSE(aside.empty()) << run.log;
        EXPECT_EQ(readFile(aside), c.leaderboards);
        EXPECT_EQ(readFile(outside), "not the game's\n");
    }
    fs::remove_all(work);
}

} // namespace
