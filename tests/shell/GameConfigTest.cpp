// The configuration file: the committed placeholder reads in full and quietly; each bad entry
// is one line naming its key and form (never its value) and counts as absent while the rest
// stays; a missing or broken file leaves everything absent.
#include "Classes/shell/GameConfig.h"

#include "testing/GameRunner.h"
#include "tests/services/LogCapture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using pellora::GameConfig;
using plugins::SimulationSwitch;

// A valid configuration built from the JSON texts of its varying entries.
std::string configWith(const std::string& textureKey, const std::string& eggPlugin,
                       const std::string& storePages, const std::string& local) {
    // The four arguments go in as raw JSON, so a case can pass a wrong type or leave an entry out.
    // Everything else is fixed and valid, which lets a test blame a log line on the argument it
    // changed. The bubble token mixes lower-case and upper-case digits, and both are accepted.
    return R"({"textureKey": )" + textureKey + R"(, "plugins": {"egg": )" + eggPlugin +
           R"(, "bubble": {"appToken": "0123456789abcdef0123456789ABCDEF", "appKey": )"
           R"("fedcba9876543210"}}, "storePages": )" +
           storePages +
           R"(, "ratingPages": {"egg": "https://r.example/e", "bubble": "https://r.example/b"},)"
           R"( "developerPage": "https://d.example/", "ads": {"banner": "b-1", )"
           R"("interstitial": "i-1", "video": "v-1"}, "leaderboards": {"Level": "l-1", )"
           R"("HighLevel": "h-1", "Endless": "e-1"}, "analytics": {"trackingId": "t-1"}, )"
           R"("local": )" +
           local + "}";
}

// Four parts of eight hex digits each, with leading zeros and the largest 32-bit value among them.
const std::string kKey = R"(["00000001", "0000000a", "ffffffff", "12345678"])";
// The accepted lengths are 32 hex digits for the token and 16 for the key.
const std::string kEgg = R"({"appToken": "aaaaaaaabbbbbbbbccccccccdddddddd", "appKey": )"
                         R"("1111222233334444"})";
// One page of each accepted scheme, https and http.
const std::string kPages = R"({"egg": "https://s.example/e", "bubble": "http://s.example/b"})";
// Uses all three switch values, on, off and fail, for single ad kinds of a network as well as for
// a whole service.
const std::string kLocal =
    R"({"adSimulations": "on", "admob": {"banner": "off"}, "adcolony": {"video": "fail"}, )"
    R"("review": "off", "videoSeconds": 3})";
// An empty section is valid and leaves every local setting at its default.
const std::string kNoLocal = "{}";

TEST(GameConfig, TheCommittedFileReadsInFullWithoutALogLine) {
    platform_headless::HeadlessOptions options;
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    pellora::testing::GameRunner runner(options);
    // Starts after the runner is up, so that only lines from reading the configuration are
    // counted.
    pellora_test::LogCapture log;
    const GameConfig config = GameConfig::fromResourceRoot();

    EXPECT_TRUE(log.lines().empty()) << log.text();
    ASSERT_TRUE(config.textureKey().has_value());
    ASSERT_TRUE(config.credentials(0).has_value());
    ASSERT_TRUE(config.credentials(1).has_value());
    EXPECT_NE(config.credentials(0)->appToken, config.credentials(1)->appToken);
    // A number that is neither edition gets the pair of edition 1. The line above shows that the
    // two pairs differ, so this match is not a coincidence.
    EXPECT_EQ(config.credentials(2)->appToken, config.credentials(1)->appToken);
    EXPECT_FALSE(config.storePage(0).empty());
    EXPECT_FALSE(config.developerPage().empty());
    const plugins::ServiceConfig services = config.serviceConfig(1);
    EXPECT_EQ(services.adIds.size(), 3u);
    EXPECT_EQ(services.leaderboardIds.size(), 3u);
    EXPECT_FALSE(services.analyticsTrackingId.empty());
    EXPECT_EQ(services.ratingPage, config.ratingPage(1));
    EXPECT_EQ(services.storePage, config.storePage(1));
    EXPECT_EQ(services.videoSeconds, 5);
    // What a player runs simulates no ad network, whatever the ad switches say.
    EXPECT_FALSE(services.adSimulations);
    EXPECT_EQ(services.simulation("admob.banner"), SimulationSwitch::Off);
    EXPECT_EQ(services.simulation("host.interstitial"), SimulationSwitch::Off);
    // The ad switch governs the ad networks only; other services stay simulated by default.
    EXPECT_EQ(services.simulation("games"), SimulationSwitch::On);
}

TEST(GameConfig, EntriesReadInOrderAndByEdition) {
    pellora_test::LogCapture log;
    const GameConfig config = GameConfig::fromText(configWith(kKey, kEgg, kPages, kLocal), "t");
    EXPECT_TRUE(log.lines().empty()) << log.text();
    // Parts are read as hex and keep the order of the file: "0000000a" is 10 and stands second.
    EXPECT_EQ(*config.textureKey(), (std::array<uint32_t, 4>{1u, 10u, 0xffffffffu, 0x12345678u}));
    EXPECT_EQ(config.credentials(0)->appKey, "1111222233334444");
    EXPECT_EQ(config.credentials(1)->appKey, "fedcba9876543210");
    EXPECT_EQ(config.storePage(0), "https://s.example/e");
    EXPECT_EQ(config.storePage(1), "http://s.example/b");
    const plugins::ServiceConfig services = config.serviceConfig(0);
    EXPECT_EQ(services.ratingPage, "https://r.example/e");
    EXPECT_EQ(services.adIds.at("video"), "v-1");
    EXPECT_EQ(services.leaderboardIds.at("HighLevel"), "h-1");
    // With adSimulations on, each ad kind follows its own entry: banner is off and the adcolony
    // video fails, while the admob interstitial has no entry and so is on.
    EXPECT_EQ(services.simulation("admob.banner"), SimulationSwitch::Off);
    EXPECT_EQ(services.simulation("admob.interstitial"), SimulationSwitch::On);
    EXPECT_EQ(services.simulation("adcolony.video"), SimulationSwitch::Fail);
    EXPECT_EQ(services.simulation("review"), SimulationSwitch::Off);
    EXPECT_EQ(services.videoSeconds, 3);
}

TEST(GameConfig, ABadEntryIsOneLineNamingItsKeyAndCountsAsAbsent) {
    struct Case {
        const char* why;
        std::string text;
        const char* key;    // named in the one line
        // A piece of the file's own text: usually the bad value itself, but the valid token beside
        // it where the key is a number or missing.
        const char* secret; // never in the log
    };
    // Each row spoils one entry and leaves the rest valid. The lengths miss by a single digit, 7
    // for 8, 31 for 32 and 17 for 16, so a check that is off by one shows up.
    const Case cases[] = {
        {"three key parts",
         configWith(R"(["00000001", "0000000a", "ffffffff"])", kEgg, kPages, kNoLocal),
         "textureKey", "0000000a"},
        {"a key part of 7 digits",
         configWith(R"(["00000001", "000000a", "ffffffff", "12345678"])", kEgg, kPages, kNoLocal),
         "textureKey", "000000a"},
        {"a key part not hex",
         configWith(R"(["00000001", "0000000g", "ffffffff", "12345678"])", kEgg, kPages, kNoLocal),
         "textureKey", "0000000g"},
        {"a token of 31 digits",
         configWith(
             kKey,
             R"({"appToken": "aaaaaaaabbbbbbbbccccccccddddddd", "appKey": "1111222233334444"})",
             kPages, kNoLocal),
         "plugins.egg.appToken", "aaaaaaaabbbbbbbbccccccccddddddd"},
        {"a key of 17 digits",
         configWith(
             kKey,
             R"({"appToken": "aaaaaaaabbbbbbbbccccccccdddddddd", "appKey": "11112222333344445"})",
             kPages, kNoLocal),
         "plugins.egg.appKey", "11112222333344445"},
        {"a key as a number",
         configWith(kKey, R"({"appToken": "aaaaaaaabbbbbbbbccccccccdddddddd", "appKey": 7})",
                    kPages, kNoLocal),
         "plugins.egg.appKey", "aaaaaaaabbbbbbbbccccccccdddddddd"},
        {"a missing key",
         configWith(kKey, R"({"appToken": "aaaaaaaabbbbbbbbccccccccdddddddd"})", kPages, kNoLocal),
         "plugins.egg.appKey", "aaaaaaaabbbbbbbbccccccccdddddddd"},
        {"a page that is no web address",
         configWith(kKey, kEgg, R"({"egg": "file:///etc/passwd", "bubble": "http://s.example/b"})",
                    kNoLocal),
         "storePages.egg", "passwd"},
        {"a page with a space",
         configWith(kKey, kEgg, R"({"egg": "https://a b", "bubble": "http://s.example/b"})",
                    kNoLocal),
         "storePages.egg", "https://a b"},
        {"an unknown switch", configWith(kKey, kEgg, kPages, R"({"review": "sometimes"})"),
         "local.review", "sometimes"},
        {"an unknown simulation", configWith(kKey, kEgg, kPages, R"({"reviews": "off"})"),
         "local.reviews", "\"off"},
        {"an ad switch that is no switch",
         configWith(kKey, kEgg, kPages, R"({"adSimulations": "sometimes"})"), "local.adSimulations",
         "sometimes"},
        {"zero video seconds", configWith(kKey, kEgg, kPages, R"({"videoSeconds": 0})"),
         "local.videoSeconds", "nothing-secret"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the single line counted below belongs to this text
        // alone.
        pellora_test::LogCapture log;
        const GameConfig config = GameConfig::fromText(c.text, "t");
        // Fatal on failure, as the next check reads the first line.
        ASSERT_EQ(log.lines().size(), 1u) << c.why << "\n" << log.text();
        // The space after the key makes the match exact at its end: "local.review " is not found
        // in a line that names local.reviews.
        EXPECT_NE(log.lines()[0].message.find(std::string(c.key) + " "), std::string::npos)
            << c.why << ": " << log.text();
        EXPECT_EQ(log.count(c.secret), 0u) << c.why << ": " << log.text();

        const std::string key = c.key;
        const plugins::ServiceConfig services = config.serviceConfig(0);
        // Presence is compared with whether this case spoiled the entry. For plugins.egg.appKey
        // the egg pair must be absent, while the texture key and the egg store page must be there.
        EXPECT_EQ(config.textureKey().has_value(), key != "textureKey") << c.why;
        // rfind with position 0 tests for a prefix, so a bad token and a bad key both count:
        // either one makes the whole pair absent.
        EXPECT_EQ(config.credentials(0).has_value(), key.rfind("plugins.egg", 0) != 0) << c.why;
        EXPECT_EQ(config.storePage(0).empty(), key == "storePages.egg") << c.why;
        // The rest of the file stands.
        EXPECT_TRUE(config.credentials(1).has_value()) << c.why;
        EXPECT_EQ(services.adIds.size(), 3u) << c.why;
        // A rejected switch falls back to its default, so "sometimes" leaves the review simulation
        // on, and the misspelt "reviews" does not turn it off.
        EXPECT_EQ(services.simulation("review"), SimulationSwitch::On) << c.why;
        EXPECT_FALSE(services.adSimulations) << c.why;
        // Zero seconds is refused and the default of 5 stays.
        EXPECT_EQ(services.videoSeconds, 5) << c.why;
    }
}

TEST(GameConfig, AMissingOrBrokenFileLeavesEverythingAbsent) {
    platform_headless::HeadlessOptions options;
    options.resourceRoot = PELLORA_SOURCE_DIR "/assets/layouts"; // a root without the file
    pellora::testing::GameRunner runner(options);
    // Missing, cut short, and brackets nested 200,000 deep (a 400 KB file).
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // The empty text marks the missing file. The nested one must end in an ordinary read failure
    // and not exhaust the stack. deep is declared outside the loop, so its c_str() stays valid
    // throughout.
    for (const char* text : {"", R"({"textureKey": [)", deep.c_str()}) {
        pellora_test::LogCapture log;
        // Only the empty text reads from the resource root, which has no configuration file here;
        // the other two are parsed directly.
        const GameConfig config =
            *text ? GameConfig::fromText(text, "t") : GameConfig::fromResourceRoot();
        // One line for the whole file, not one for each entry that is absent as a result.
        EXPECT_EQ(log.lines().size(), 1u) << log.text();
        EXPECT_FALSE(config.textureKey().has_value());
        EXPECT_FALSE(config.credentials(0).has_value());
        EXPECT_FALSE(config.credentials(1).has_value());
        EXPECT_TRUE(config.developerPage().empty());
        const plugins::ServiceConfig services = config.serviceConfig(1);
        EXPECT_TRUE(services.adIds.empty());
        EXPECT_TRUE(services.storePage.empty());
        // Without a file the services still get usable defaults: simulation on for games and 5
        // video seconds.
        EXPECT_EQ(services.simulation("games"), SimulationSwitch::On);
        EXPECT_EQ(services.videoSeconds, 5);
    }
}

} // namespace
