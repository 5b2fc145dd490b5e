/*
 * Registers C++ callables under a class path, method name and signature, then calls them back
 * through the typed and untyped helpers. A call reports by its bool result whether it found a
 * method, and hands any returned value back through an output argument. The table is static and
 * shared by the tests, so the fixture empties it after each one.
 */
#include "engine/base/HostBridge.h"

#include "tests/engine/PlatformTestFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::HostBridge;
using engine::Value;
using engine::ValueVector;
using engine::testing::LogCapture;

constexpr const char* kActivity = "pellora/app/PelloraActivity";

class HostBridgeTest : public ::testing::Test {
protected:
    // One test registers a lambda that refers to its own local counter, so entries must not stay
    // callable once the test has ended.
    void TearDown() override { HostBridge::clear(); }
};

TEST_F(HostBridgeTest, RegisteredMethodsAreFoundByClassNameAndSignature) {
    int shown = 0;
    HostBridge::registerStaticMethod(kActivity, "isFbBannerAvalible", "()Z",
                                     [](const ValueVector&) { return Value(true); });
    HostBridge::registerStaticMethod(kActivity, "showFbBanner", "()V", [&](const ValueVector&) {
        ++shown;
        return Value();
    });
    // Arguments arrive in call order: 2 and 3 give Value(5). The result has to be an int, since
    // Value equality also compares the kind.
    HostBridge::registerStaticMethod(kActivity, "add", "(II)I", [](const ValueVector& args) {
        return Value(args.at(0).asInt() + args.at(1).asInt());
    });

    bool available = false;
    EXPECT_TRUE(
        HostBridge::callStaticBooleanMethod(kActivity, "isFbBannerAvalible", "()Z", available));
    EXPECT_TRUE(available);
    EXPECT_TRUE(HostBridge::callStaticVoidMethod(kActivity, "showFbBanner", "()V"));
    EXPECT_EQ(shown, 1);
    Value sum;
    EXPECT_TRUE(HostBridge::callStaticMethod(kActivity, "add", "(II)I", sum, {Value(2), Value(3)}));
    EXPECT_EQ(sum, Value(5));
}

TEST_F(HostBridgeTest, FailedLookupsAreReportedAndLoggedOnce) {
    HostBridge::registerStaticMethod(kActivity, "isFbInterstitialAvalible", "()Z",
                                     [](const ValueVector&) { return Value(true); });
    // A single method is registered and each row differs from it in one part of the key, which
    // shows that class, name and signature all take part in the lookup.
    const struct {
        const char* why;
        const char* classPath;
        const char* name;
        const char* signature;
    } misses[] = {
        {"other class", "org/other/Activity", "isFbInterstitialAvalible", "()Z"},
        {"other name", kActivity, "isFbBannerAvalible", "()Z"},
        {"other signature", kActivity, "isFbInterstitialAvalible", "(I)Z"},
        {"not a boolean method", kActivity, "isFbInterstitialAvalible", "()V"},
    };
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.why);
        // A new capture for each row starts the line count at zero again.
        LogCapture log;
        bool result = false;
        EXPECT_FALSE(
            HostBridge::callStaticBooleanMethod(miss.classPath, miss.name, miss.signature, result));
        EXPECT_FALSE(result); // untouched
        EXPECT_EQ(log.lines.size(), 1u);
    }
    // The void helper logs a failed lookup in the same way, with one line.
    LogCapture log;
    EXPECT_FALSE(HostBridge::callStaticVoidMethod(kActivity, "hideFbBanner", "()V"));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(HostBridgeTest, UnregisterAndClearRemoveMethods) {
    HostBridge::registerStaticMethod(kActivity, "a", "()V",
                                     [](const ValueVector&) { return Value(); });
    HostBridge::registerStaticMethod(kActivity, "b", "()V",
                                     [](const ValueVector&) { return Value(); });
    // Only the entry with the exact key goes; b shares its class and signature and stays.
    HostBridge::unregisterStaticMethod(kActivity, "a", "()V");
    EXPECT_FALSE(HostBridge::hasStaticMethod(kActivity, "a", "()V"));
    EXPECT_TRUE(HostBridge::hasStaticMethod(kActivity, "b", "()V"));
    HostBridge::clear();
    EXPECT_FALSE(HostBridge::hasStaticMethod(kActivity, "b", "()V"));
}

} // namespace
