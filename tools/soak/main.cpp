// pellora-soak: the bot plays through real touches in one long session, the way one player plays
// for hours, until it has shot SHOTS eggs. In Level mode it plays level after level (the end
// popup's next or retry button, no to the skip offer); in Endless mode it starts a new game with
// the end popup's retry button after each game over. After every frame testing::GameInvariants
// checks the game; the resident memory and the program's heap in use are sampled after the first
// 1,000 shots and at the end, and the growth between the two is the figure that shows whether
// anything piles up (the heap figure also under the sanitizer, whose quarantine keeps freed blocks
// resident). The records that
// the headless backend and the service fakes keep for tests are emptied after every game.
//
//   pellora-soak [--mode level|endless] [--shots N] [--seed S]
//
// Prints one line per 1,000 shots (shots, games, Level wins or the best Endless score, resident
// MiB, heap in use MiB, engine objects alive in debug builds) and a summary; exit
// status 0 when every invariant held, 1 at the first broken one (printed with the frame), 2 for
// bad arguments.
#include "Classes/board/EggMatrixManager.h"
#include "Classes/gameplay/MainGameEndless.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StoredData.h"
#include "MemorySample.h"
#include "bot/BotPlayer.h"
#include "bot/PlayerInput.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/LiveObjects.h"
#include "engine/director/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "plugins/testing/RecordingPlugins.h"
#include "qv/QVDialog.h"
#include "qv/QVDialogManager.h"
#include "testing/GameInvariants.h"
#include "testing/GameRunner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The popup's buttons, tried in this order: on to the next level, else the same one again, a new
// Endless game, and no to the offer of skipping a level for a video.
const char* const kButtons[] = {"btnNextSuccess",  "btnNextFinish",   "btnRetryFail",
                                "btnRetrySuccess", "btnRetryEndless", "pCBtnNo"};
// Frames between two taps on a popup (its slide-in takes a moment).
constexpr uint64_t kPopupPatience = 30;

engine::ControlButton* visibleButton(engine::Node& node, const std::string& name) {
    if (!node.isVisible()) {
        return nullptr;
    }
    if (node.getName() == name) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(&node)) {
            return button;
        }
    }
    for (engine::Node* child : node.getChildren()) {
        if (engine::ControlButton* found = visibleButton(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Taps the first of kButtons that the top popup shows; false when none is there.
bool answerPopup(pellora::testing::GameRunner& runner) {
    qv::QVDialog* dialog = qv::QVDialogManager::getInstance()->getCurrentDialog();
    if (!dialog) {
        return false;
    }
    for (const char* name : kButtons) {
        if (engine::ControlButton* button = visibleButton(*dialog, name)) {
            runner.tapNode(*button);
            return true;
        }
    }
    return false;
}

double growthPercent(double from, double to) {
    return from > 0 ? (to - from) / from * 100.0 : 0.0;
}

bool wholeNumber(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return *text && *end == '\0' && value > 0;
}

bool readArguments(int argc, char** argv, long& shots, long& seed, bool& endless) {
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) {
            return false;
        }
        const char* value = argv[i + 1];
        if (std::strcmp(argv[i], "--shots") == 0) {
            if (!wholeNumber(value, shots)) {
                return false;
            }
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            if (!wholeNumber(value, seed)) {
                return false;
            }
        } else if (std::strcmp(argv[i], "--mode") == 0 &&
                   (std::strcmp(value, "level") == 0 || std::strcmp(value, "endless") == 0)) {
            endless = std::strcmp(value, "endless") == 0;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    long shotsWanted = 10000;
    long seed = 1;
    bool endless = false;
    if (!readArguments(argc, argv, shotsWanted, seed, endless)) {
        std::fprintf(stderr, "usage: pellora-soak [--mode level|endless] [--shots N] [--seed S]\n");
        return 2;
    }

    const size_t aliveBefore = engine::LiveObjects::count();
    std::vector<std::string> faults;
    int shots = 0, games = 0, won = 0, bestScore = 0;
    uint64_t frames = 0;
    pellora::soak::MemorySample afterThousand, atEnd;
    {
        plugins::RecordingPlugins fakes;
        platform_headless::HeadlessOptions options;
        options.resourceRoot = PELLORA_RESOURCE_ROOT;
        options.randomSeed = static_cast<uint32_t>(seed);
        options.captureDrawList = false;
        pellora::testing::GameRunner runner(options);
        pellora::testing::GameInvariants invariants;
        pellora::PluginUtils::install(fakes.set());
        engine::RefPtr<pellora::Context> context = pellora::Context::create();
        pellora::PluginUtils::initialize();
        engine::Director::getInstance().runWithScene(endless ? pellora::MainGame::Endless::scene()
                                                             : pellora::MainGame::Level::scene());
        runner.step();

        pellora::bot::RunnerInput input(runner);
        auto player = std::make_unique<pellora::bot::BotPlayer>(input);
        uint64_t lastTap = 0;
        bool over = false;
        int nextReport = 1000;
        while (faults.empty() && shots + player->shots() < shotsWanted) {
            if (player->step()) {
                over = false;
            } else {
                if (!over) {
                    // The game has just ended: a fresh player takes the next one.
                    over = true;
                    ++games;
                    const pellora::MainGame* game = pellora::MainGame::getInstance();
                    if (endless) {
                        bestScore = std::max(bestScore, pellora::data::EndlessCurrentScore.get());
                    } else {
                        won += game && game->getMatrixManager() &&
                                       game->getMatrixManager()->countEggs() == 0
                                   ? 1
                                   : 0;
                    }
                    shots += player->shots();
                    player = std::make_unique<pellora::bot::BotPlayer>(input);
                    // The headless backend and the fakes keep every sound and call for a test to
                    // read; a soak reads none, so they are emptied and only the game remains.
                    runner.audio().clear();
                    fakes.log->clear();
                    fakes.analytics->clear();
                }
                if (runner.frame() - lastTap >= kPopupPatience && answerPopup(runner)) {
                    lastTap = runner.frame();
                }
                runner.step();
            }
            faults = invariants.checkFrame();
            const int total = shots + player->shots();
            if (total >= nextReport) {
                const pellora::soak::MemorySample memory = pellora::soak::sampleMemory();
                if (nextReport == 1000) {
                    afterThousand = memory;
                }
                std::printf("shots %d, games %d (%s %d), resident %.1f MiB, heap in use %.2f MiB, "
                            "engine objects alive %zu\n",
                            total, games, endless ? "best score" : "won", endless ? bestScore : won,
                            memory.residentMiB, memory.heapInUseMiB, engine::LiveObjects::count());
                std::fflush(stdout);
                nextReport += 1000;
            }
        }
        shots += player->shots();
        frames = runner.frame();
        atEnd = pellora::soak::sampleMemory();
        player.reset();
        engine::Director::getInstance().reset();
        context = nullptr;
        engine::AutoreleasePool::current().drain();
    }
    const std::string left = pellora::testing::GameInvariants::leftAlive(aliveBefore);
    if (!left.empty()) {
        faults.push_back("after the runner's resets " + left);
    }
    std::printf("soak: %s mode, seed %ld, %d shots in %llu frames (%.0f s of game time), %d games "
                "(%s %d)\n",
                endless ? "Endless" : "Level", seed, shots, static_cast<unsigned long long>(frames),
                static_cast<double>(frames) / 60.0, games, endless ? "best score" : "won",
                endless ? bestScore : won);
    std::printf("resident after 1,000 shots %.1f MiB, at the end %.1f MiB (%+.1f %%)\n",
                afterThousand.residentMiB, atEnd.residentMiB,
                growthPercent(afterThousand.residentMiB, atEnd.residentMiB));
    std::printf("heap in use (%s's count) after 1,000 shots %.2f MiB, at the end %.2f MiB "
                "(%+.1f %%)\n",
                pellora::soak::heapSource(), afterThousand.heapInUseMiB, atEnd.heapInUseMiB,
                growthPercent(afterThousand.heapInUseMiB, atEnd.heapInUseMiB));
    if (faults.empty()) {
        std::printf("result: every invariant held\n");
        return 0;
    }
    std::printf("result: FAILED at frame %llu\n", static_cast<unsigned long long>(frames));
    for (const std::string& fault : faults) {
        std::printf("  %s\n", fault.c_str());
    }
    return 1;
}
