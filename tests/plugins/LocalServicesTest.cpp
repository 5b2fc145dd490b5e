// The desktop's games service, share and review prompt behind the game's facades: sign-in and
// the boards in leaderboards.json, the clipboard and its toast, pages opened in the browser,
// the review dialog's answers.
#include "Classes/services/AdsUtils.h"
#include "Classes/services/AnalyticHandler.h"
#include "Classes/services/FacebookHandler.h"
#include "Classes/services/ListenerShare.h"
#include "Classes/services/PlayServiceHandler.h"
#include "Classes/services/ReviewUtils.h"
#include "Classes/shell/Context.h"
#include "engine/platform/FontMetrics.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Label.h"
#include "plugins/local/LeaderboardStore.h"
#include "plugins/local/LocalGames.h"
#include "plugins/local/OverlayModal.h"
#include "plugins/local/OverlayStyle.h"
#include "qv/QVInfoHelper.h"
#include "tests/engine/PlantedFifo.h"
#include "tests/engine/PlatformTestFolder.h"
#include "tests/plugins/LocalSession.h"
#include "tests/services/ConfiguredSecrets.h"
#include "tests/services/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace style = plugins::overlay_style;

using pellora::PlayServiceHandler;
using Session = pellora_test::LocalSession;
using plugins::LeaderboardStore;

// Exercises the sign-in, leaderboards, sharing, browser and review prompt in two ways. Some tests
// go through the game's facades in a running session, tapping the dialogs on the overlay and then
// reading the toast, the clipboard, the opened pages or the saved state. Others use
// LeaderboardStore alone on a file damaged or blocked beforehand, and compare what was loaded,
// what was set aside and how many lines were logged. A last test runs nearly all the services in
// one session and searches the log and the analytics file for configured values.
std::string modalText(Session& s, const std::string& title) {
    auto* modal = dynamic_cast<plugins::OverlayModal*>(s.onOverlay(title));
    return modal ? modal->getText() : "(no " + title + ")";
}

// Binary mode keeps the bytes exactly as given, which the comparisons with files set aside rely
// on. The temporary stream closes before the function returns, so a store can load the file at
// once.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(PlayServiceTest, BoardsKeepTheBestScoreOnlyWhileSignedIn) {
    Session s;
    s.start();
    PlayServiceHandler* games = PlayServiceHandler::getInstance();
    for (const char* board : {"Level", "HighLevel", "Endless"}) {
        games->submitScore(board, 5); // signed out: not kept
    }
    EXPECT_FALSE(games->isLogin());

    // Signing in asks once; the dialog stands the game still.
    games->signin();
    ASSERT_NE(s.onOverlay("Pellora Games"), nullptr);
    const int frames = s.game.frames;
    s.runner.step(5);
    EXPECT_EQ(s.game.frames, frames);
    s.runner.tapNode(*s.onOverlay("Sign in"));
    EXPECT_EQ(s.onOverlay("Pellora Games"), nullptr);
    EXPECT_TRUE(games->isLogin());
    games->signin(); // signed in: no dialog
    EXPECT_EQ(s.onOverlay("Pellora Games"), nullptr);

    pellora_test::LogCapture log;
    // The best score comes in the middle, so keeping the first (12) or the last (30) would both
    // show up as wrong. Each board must end at 40.
    for (const int score : {12, 40, 30}) {
        for (const char* board : {"Level", "HighLevel", "Endless"}) {
            games->submitScore(board, score);
        }
    }
    // A board the service does not know is told in one log line and, as checked below, not stored.
    games->submitScore("Weekly", 99);
    EXPECT_EQ(log.count("Weekly"), 1u) << log.text();

    const std::string path = s.runner.writableFolder() + LeaderboardStore::kFileName;
    // A second store reads the same file, so the checks see what was saved to disk and not what
    // the running service holds in memory.
    LeaderboardStore stored(path);
    stored.load();
    EXPECT_TRUE(stored.isSignedIn());
    for (const char* board : {"Level", "HighLevel", "Endless"}) {
        const auto entries = stored.entries(board);
        ASSERT_EQ(entries.size(), 1u) << board;
        EXPECT_EQ(entries[0].score, 40) << board;
        EXPECT_EQ(entries[0].player, plugins::LocalGames::kPlayer);
    }
    EXPECT_TRUE(stored.entries("Weekly").empty());

    // The panel shows the board; the back key closes it.
    games->showLeaderboard("Endless");
    // A line of the panel is the rank, the player and the score.
    EXPECT_EQ(modalText(s, "Leaderboard: Endless"), std::string("1.  You   40"));
    s.back();
    EXPECT_EQ(s.onOverlay("Leaderboard: Endless"), nullptr);
}

TEST(PlayServiceTest, TheSettingsButtonSignsInFirstThenSubmitsAndShows) {
    Session s;
    s.start();
    PlayServiceHandler* games = PlayServiceHandler::getInstance();
    // The settings popup's leaderboard button, as the game runs it: the board comes once the
    // sign-in it started has gone through.
    const auto leaderboardButton = [games] {
        // Takes the pointer by value, because signin() holds on to this function until the dialog
        // is answered, after the button's own function has returned.
        const auto showBoard = [games] {
            games->submitScore("Level", 7);
            games->showLeaderboard("Level");
        };
        if (!games->isLogin()) {
            games->signin(showBoard);
            return;
        }
        showBoard();
    };
    leaderboardButton();
    // After the button the sign-in dialog is up and the board is not: nothing is submitted or
    // shown until the player has agreed.
    EXPECT_NE(s.onOverlay("Pellora Games"), nullptr);
    EXPECT_EQ(s.onOverlay("Leaderboard: Level"), nullptr);
    s.runner.tapNode(*s.onOverlay("Sign in"));
    // The board is looked for a frame after the tap, which leaves time for the function handed to
    // signin() to run.
    s.runner.step();
    EXPECT_EQ(modalText(s, "Leaderboard: Level"), "1.  You   7");
}

// The names in the folder that start with "leaderboards.json.corrupt-".
std::vector<std::string> setAsideFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // With a start position of 0, rfind can match at the very beginning of the name and
        // nowhere else, which makes it a prefix test.
        if (entry.path().filename().string().rfind("leaderboards.json.corrupt-", 0) == 0) {
            // The full path is kept, not the bare name, so callers can read the file directly.
            names.push_back(entry.path().string());
        }
    }
    return names;
}

// Reads the raw bytes, white space included. A file that cannot be opened gives an empty string,
// the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PlayServiceTest, AFileThatCannotBeReadIsSetAsideAndOneWithBadEntriesIsCopiedAside) {
    struct Case {
        const char* what;
        std::string text;
        bool movedAside; // false: copied aside, the file stays until the next save
        // How many entries of the "Level" board survive the load.
        size_t levelEntries;
    };
    // The first four texts give no usable object, so the file is moved away and the boards start
    // empty. The last two parse but hold parts of the wrong kind, so the file is copied and its
    // good parts are used: of the three "Level" entries, the one with a number as player and the
    // bare "x" are dropped, which leaves 1. The brackets of the nested case are balanced, so its
    // depth is the trouble there, as a parser that calls itself for each bracket could run out of
    // stack.
    const Case cases[] = {
        {"cut short", "{\"boards\": [", true, 0},
        {"not an object", "[1, 2]", true, 0},
        {"empty", "", true, 0},
        {"brackets nested 200,000 deep",
         "{\"boards\": " + std::string(200000, '[') + std::string(200000, ']') + "}", true, 0},
        {"entries of the wrong kind",
         R"({"signedIn": true, "boards": {"Level": [{"player": "You", "score": 3, "time": 1},)"
         R"( {"player": 4}, "x"]}, "achievements": {"a": 1}})",
         false, 1},
        {"boards and achievements of the wrong kind",
         R"({"signedIn": true, "boards": [1], "achievements": "x"})", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a runner of its own, as the check for exactly one file set aside would not
        // hold among the files of earlier cases.
        platform_headless::HeadlessRunner runner;
        const std::string path = runner.writableFolder() + LeaderboardStore::kFileName;
        writeFile(path, c.text);
        pellora_test::LogCapture log;
        LeaderboardStore store(path);
        store.load();
        // Together the two counts say that one line was logged and that it names the file.
        EXPECT_EQ(log.count(path), 1u) << log.text();
        EXPECT_EQ(log.lines().size(), 1u) << log.text();
        EXPECT_EQ(store.entries("Level").size(), c.levelEntries);
        const std::vector<std::string> aside = setAsideFiles(runner.writableFolder());
        ASSERT_EQ(aside.size(), 1u);
        // What was set aside must match the original byte for byte, so that nothing the player had
        // is lost.
        EXPECT_EQ(readFile(aside[0]), c.text);
        EXPECT_EQ(std::filesystem::exists(path), !c.movedAside);
    }
}

TEST(PlayServiceTest, AnEntryThatCannotBeReadOutlivesTheNextSave) {
    platform_headless::HeadlessRunner runner;
    const std::string path = runner.writableFolder() + LeaderboardStore::kFileName;
    // The "Endless" entry has a text where its time should be a number, so it cannot be loaded;
    // the "Level" entry is in order.
    const std::string text =
        R"({"signedIn": true, "boards": {"Endless": [{"player": "You", "score": 900,)"
        R"( "time": "yesterday"}], "Level": [{"player": "You", "score": 3, "time": 1}]}})";
    writeFile(path, text);
    LeaderboardStore store(path);
    store.load();
    // A score of 5 beats the stored 3, so the board changes and is saved. The file written now no
    // longer holds the 900, which is why the copy must already exist.
    ASSERT_TRUE(store.submit("Level", "You", 5, 2)); // the first save rewrites the file

    const std::vector<std::string> aside = setAsideFiles(runner.writableFolder());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), text) << "the best score of 900 is kept";
    // Loaded afresh to see that the rewritten file carries the new score and has kept the sign-in.
    LeaderboardStore reloaded(path);
    reloaded.load();
    ASSERT_EQ(reloaded.entries("Level").size(), 1u);
    EXPECT_EQ(reloaded.entries("Level")[0].score, 5);
    EXPECT_TRUE(reloaded.isSignedIn());
}

TEST(PlayServiceTest, AFileWithBadEntriesThatCannotBeCopiedAsideIsNotOverwrittenThisRun) {
    platform_headless::HeadlessRunner runner;
    const std::string path = runner.writableFolder() + LeaderboardStore::kFileName;
    const std::string text = R"({"boards": {"Endless": [{"player": "You", "score": "900"}]}})";
    writeFile(path, text);
    // Built outside the block, since the same store must still know after the load that its file
    // may not be overwritten.
    LeaderboardStore store(path);
    {
        // The disk is full for the load alone. It works again when this object goes at the end of
        // the block, so the file is spared below by the store's own decision and not by another
        // failed write.
        engine::testing::FailingFolder disk(runner.writableFolder());
        disk.setDiskFull(true); // no copy can be written
        pellora_test::LogCapture log;
        store.load();
        EXPECT_EQ(log.count("changes stay for this run"), 1u) << log.text();
    }
    // The submit still succeeds, because the new score is kept in memory for this run.
    EXPECT_TRUE(store.submit("Endless", "You", 5, 2));
    EXPECT_EQ(readFile(path), text);
    EXPECT_TRUE(setAsideFiles(runner.writableFolder()).empty());
}

TEST(PlayServiceTest, ALeaderboardsFileThatIsNoFileIsSetAsideAndTheBoardsStartEmpty) {
    platform_headless::HeadlessRunner runner;
    const std::string path = runner.writableFolder() + LeaderboardStore::kFileName;
    ASSERT_EQ(engine::testing::plantFifo(path), 0); // reading it would block for ever
    pellora_test::LogCapture log;
    LeaderboardStore store(path);
    store.load();
    EXPECT_EQ(log.count("it is not a file"), 1u) << log.text();
    // Setting the FIFO aside frees the name, and the submit below can then save to an ordinary
    // file there.
    EXPECT_EQ(setAsideFiles(runner.writableFolder()).size(), 1u);
    EXPECT_TRUE(store.submit("Level", "You", 5, 2));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(PlayServiceTest, AFailedSaveLogsOneLineUntilSavingWorksAgain) {
    platform_headless::HeadlessRunner runner;
    const std::string path = runner.writableFolder() + LeaderboardStore::kFileName;
    LeaderboardStore store(path);
    // Loaded before the folder is planted, so the load finds nothing wrong and the saves are the
    // first to fail.
    store.load();
    std::filesystem::create_directories(path + "/inside"); // no file can replace a folder
    pellora_test::LogCapture log;
    // Three changes in a row mean three failed saves, of which only the first is logged.
    store.setSignedIn(true);
    store.submit("Level", "You", 5, 2);
    store.setSignedIn(false);
    EXPECT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_EQ(log.count(path), 1u) << log.text();
    EXPECT_EQ(store.entries("Level").size(), 1u) << "the change stays for the run";

    std::filesystem::remove_all(path);
    log.clear();
    // The first save that works logs that saving is possible again, and the second says nothing,
    // so one line is expected for the two.
    store.setSignedIn(true);
    store.setSignedIn(false);
    EXPECT_EQ(log.count("saves again"), 1u) << log.text();
    EXPECT_EQ(log.lines().size(), 1u) << log.text();
    // The saved file has to go first, because a folder cannot be created where a file stands.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/inside");
    store.setSignedIn(true);
    // The log was cleared after the first failures, so this one line belongs to the new failure: a
    // success in between makes the store report again.
    EXPECT_EQ(log.count("cannot save"), 1u) << "a new failure is told again\n" << log.text();
}

TEST(PlayServiceTest, TheTemporaryFileOfASaveKilledBeforeItsRenameIsRemovedAtLoad) {
    platform_headless::HeadlessRunner runner;
    const std::string path = runner.writableFolder() + LeaderboardStore::kFileName;
    // A store that lives for this one statement, to leave a properly saved file behind.
    LeaderboardStore(path).setSignedIn(true); // saved, with the writers' lock file beside it
    const std::string unfinished = path + ".tmp-1-0";
    // Cut off in the middle of a value, as a write that was stopped would leave it. It starts to
    // say signed out while the real file says signed in, so the check below also shows which of
    // the two was used.
    writeFile(unfinished, R"({"signedIn": fal)");

    LeaderboardStore store(path);
    store.load();
    EXPECT_TRUE(store.isSignedIn());
    EXPECT_FALSE(std::filesystem::exists(unfinished));
}

TEST(ShareTest, TitleTextAndLinkGoToTheClipboardWithAToast) {
    Session s;
    s.start();
    pellora::ListenerShare* share = pellora::ListenerShare::getInstance();
    // The title goes in front of the first argument with one space between them. The two empty
    // arguments add nothing, not even a space.
    share->share("https://pellora.example/store/bubble", "#Pellora", "", "");
    EXPECT_EQ(s.runner.host().getClipboardText(), "#Pellora https://pellora.example/store/bubble");
    engine::Node* toast = s.onOverlay("toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->describeContent(),
              "Copied to the clipboard: #Pellora https://pellora.example/store/bubble");
    // At the bottom, clear of the popups' titles, and every line of it within the screen: a
    // link too wide for a line is broken where it reaches the edge.
    const engine::Rect box = toast->getBoundingBox();
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    // The toast must stay within the lowest fifth of the screen.
    EXPECT_LT(box.getMaxY(), visible.height * 0.2f);
    EXPECT_GE(box.getMinX(), 0.0f);
    EXPECT_LE(box.getMaxX(), visible.width);
    const int frames = s.game.frames;
    // 2.4 s at 60 frames a second is 144 frames, just short of the toast's 2.5 s. The further 0.2
    // s makes 2.6 s and takes it past its end.
    s.runner.advance(2.4);
    EXPECT_NE(s.onOverlay("toast"), nullptr);
    EXPECT_EQ(s.game.frames, frames + 144) << "a toast stops nothing";
    s.runner.advance(0.2);
    EXPECT_EQ(s.onOverlay("toast"), nullptr) << "gone after 2.5 s";

    pellora_test::LogCapture log;
    // A picture path alone gives no text to copy, so the toast says so and the clipboard keeps
    // what the first share put there.
    share->share("", "", "/tmp/picture.png", "");
    EXPECT_EQ(s.onOverlay("toast")->describeContent(), "Nothing to share");
    EXPECT_EQ(s.runner.host().getClipboardText(), "#Pellora https://pellora.example/store/bubble");
    s.runner.host().setClipboardFails(true);
    share->share("text", "", "", "https://l.example/");
    EXPECT_EQ(s.onOverlay("toast")->describeContent(), "Could not copy to the clipboard");
    // One line for the share with nothing in it and one for the clipboard that failed.
    EXPECT_EQ(log.lines().size(), 2u) << log.text();
    s.runner.host().setClipboardFails(false);
    // The link has no space to break at and is wider than a line, so the label has to break it
    // between two characters.
    share->share("https://pellora.example/store/bubble/a-very-long-page-name-that-is-wider", "", "",
                 "");
    engine::Node* linkToast = s.onOverlay("toast");
    ASSERT_NE(linkToast, nullptr);
    auto* text = dynamic_cast<engine::Label*>(linkToast->getChildren().front());
    ASSERT_NE(text, nullptr);
    EXPECT_GT(text->getLines().size(), 1u);
    std::string kept; // every character but the spaces the lines were broken at
    for (const std::string& line : text->getLines()) {
        // Each line is measured again with the toast's font and size, so the check does not depend
        // on the widths the label worked out for itself.
        const float width =
            engine::Platform::fonts().measureText(line, style::kFont, style::kTextSize).width;
        EXPECT_LE(width, text->getContentSize().width) << line;
        for (const char c : line) {
            if (c != ' ') {
                kept += c;
            }
        }
    }
    // Lines joined without their spaces must give the whole message back: nothing is lost at a
    // break, and no hyphen is added there, as the ones here belong to the link.
    EXPECT_EQ(kept, "Copiedtotheclipboard:https://pellora.example/store/bubble/"
                    "a-very-long-page-name-that-is-wider");
}

TEST(BrowserTest, APageOpenedSaysSoAndOneThatCannotBeOpenedShowsItsAddress) {
    Session s;
    s.start();
    pellora_test::LogCapture log;
    const std::string page = pellora::GameConfig::shared().developerPage();
    pellora::PluginUtils::installed().browser->open(page);
    EXPECT_EQ(s.runner.host().openedUrls(), std::vector<std::string>{page});
    EXPECT_EQ(s.onOverlay("toast")->describeContent(), "Opened in your browser");
    // From here the host refuses to open pages, so the same call must fall back to showing the
    // address for the player to copy by hand.
    s.runner.host().setOpenFails(true);
    pellora::PluginUtils::installed().browser->open(page);
    EXPECT_EQ(s.onOverlay("toast")->describeContent(), "Could not open a browser: " + page);
    // Covers both calls: the address may appear on the screen but not in the log, even when
    // opening fails.
    EXPECT_EQ(log.text().find(page), std::string::npos) << "the page is never logged";
}

TEST(ReviewTest, TheDialogComesOnceARunAndItsAnswersAreStored) {
    struct Case {
        const char* answer;
        int stored;
        bool pageOpened;
    };
    // Each answer is stored as its own number, and "Rate now" is the one that also opens a page.
    const Case cases[] = {{"Rate now", 1, true}, {"No thanks", 2, false}, {"Later", 3, false}};
    for (const Case& c : cases) {
        // A new session counts as a new run, so the prompt may come up again for the next answer.
        Session s;
        s.start();
        pellora::ReviewUtils* review = pellora::ReviewUtils::getInstance();
        review->show();
        ASSERT_NE(s.onOverlay("Enjoying Pellora?"), nullptr) << c.answer;
        s.runner.tapNode(*s.onOverlay(c.answer));
        s.runner.step();
        EXPECT_EQ(s.onOverlay("Enjoying Pellora?"), nullptr);
        EXPECT_EQ(qv::getInfoHelper("CurrentReviewState", 0), c.stored) << c.answer;
        EXPECT_EQ(s.runner.host().openedUrls().size(), c.pageOpened ? 1u : 0u) << c.answer;
        // There is no toast after "No thanks" or "Later", so a null pointer is an expected result
        // and is compared as an empty text.
        engine::Node* toast = s.onOverlay("toast");
        EXPECT_EQ(toast ? toast->describeContent() : "",
                  c.pageOpened ? "Opened in your browser" : "")
            << c.answer;
        // The prompt stays away after "Later" too: whatever the answer was, one showing uses up
        // the run.
        review->show(); // not again in this run
        EXPECT_EQ(s.onOverlay("Enjoying Pellora?"), nullptr) << c.answer;
    }
}

TEST(ReviewTest, RateOpensTheRatingPageEachTimeAndAnAnswerKeepsThePluginAsleepAtStart) {
    Session s;
    // Stored before start(), because the answer is looked at when the session starts and decides
    // whether the plug-in is set up.
    qv::setInfoHelper("CurrentReviewState", 2);
    // Capturing begins before start(), so that lines from the start would be seen as well.
    pellora_test::LogCapture log;
    s.start();
    pellora::ReviewUtils* review = pellora::ReviewUtils::getInstance();
    review->show(); // the plug-in was not set up at this start: one line, nothing shown
    EXPECT_EQ(s.onOverlay("Enjoying Pellora?"), nullptr);
    EXPECT_EQ(log.count("before its set-up"), 1u) << log.text();
    // Unlike show(), rate() works whatever answer is stored. Both calls open the page, and the
    // stored 2 becomes 1.
    review->rate();
    review->rate();
    const std::string page = pellora::GameConfig::shared().ratingPage(1);
    EXPECT_EQ(s.runner.host().openedUrls(), (std::vector<std::string>{page, page}));
    EXPECT_EQ(qv::getInfoHelper("CurrentReviewState", 0), 1);
    EXPECT_EQ(log.text().find(page), std::string::npos) << "the page is never logged";
    // Set up by rate() now, but the player has answered twice over: no prompt this run.
    review->show();
    EXPECT_EQ(s.onOverlay("Enjoying Pellora?"), nullptr);
}

} // namespace

namespace {

TEST(ConfiguredValuesTest, StartUpAndEveryServiceLeaveNoneInTheLogOrTheAnalyticsFile) {
    Session s;
    // Capturing starts before the context is created, so that what is logged while the
    // configuration is being taken up is searched too.
    pellora_test::LogCapture log;
    engine::RefPtr<pellora::Context> context = pellora::Context::create();
    ASSERT_TRUE(context);
    s.start();
    pellora::AdsUtils* ads = pellora::AdsUtils::getInstance();
    ads->showBanner();
    ads->hideBanner();
    ads->showInterstitial();
    // Each dialog is closed before the next service is called, since an open one would take the
    // taps and keys meant for what follows.
    s.back();
    ads->showVideo([](bool) {});
    s.back();
    PlayServiceHandler* games = PlayServiceHandler::getInstance();
    games->signin();
    s.runner.tapNode(*s.onOverlay("Sign in"));
    games->submitScore("Endless", 120);
    games->showLeaderboard("Endless");
    s.back();
    pellora::FacebookHandler::getInstance()->login();
    s.back();
    const pellora::GameConfig& config = pellora::GameConfig::shared();
    pellora::ListenerShare::getInstance()->share(config.storePage(1), "#Pellora", "", "");
    pellora::ReviewUtils::getInstance()->rate();
    pellora::AnalyticHandler::getInstance()->logEvent("Setting", "Rate", "", 1);
    // 200 frames are a little over 3 s, longer than a toast lasts, so anything the services log
    // late or at a toast's end is captured as well.
    s.runner.step(200);

    std::vector<std::string> secrets = pellora_test::configuredSecrets(config, 1);
    // The texture key's texts join the same list, so one loop looks for all the values in both
    // places.
    for (const std::string& part : pellora_test::textureKeyTexts(config)) {
        secrets.push_back(part);
    }

    std::ifstream file(s.runner.writableFolder() + "analytics.jsonl");
    const std::string analytics((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
    // Finding a known event first proves that the file was read; in an empty text no secret would
    // be found either, and the test would pass for nothing.
    EXPECT_NE(analytics.find("\"Rate\""), std::string::npos) << "the file was written";
    // The page comes from rate(); sharing the store page copies the link and opens nothing.
    EXPECT_EQ(s.runner.host().openedUrls().size(), 1u) << "the rating page was opened";
    for (const std::string& secret : secrets) {
        // An empty text is found at the start of every string, so an empty value would make the
        // searches below meaningless. The test stops here instead.
        ASSERT_FALSE(secret.empty());
        // A failure prints the value and the whole log, to show which line let it through.
        EXPECT_EQ(log.text().find(secret), std::string::npos) << secret << "\n" << log.text();
        EXPECT_EQ(analytics.find(secret), std::string::npos) << secret;
    }
}

} // namespace
