// The member table every screen binds its layout members with: a plain node field takes any
// node, a field of a kind takes only a node of that kind (else none, and the screen is told to
// log), a name outside the table is not taken, and every member the layout offered, of any
// kind, counts as there when the missing ones are reported.
#include "Classes/screens/LayoutMembers.h"

#include "Classes/board/EggSprite.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "platform/headless/HeadlessRunner.h"
#include "tests/services/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using pellora::LayoutMembers;
using Binding = LayoutMembers::Binding;

TEST(LayoutMembers, EachFieldTakesItsKindAndMissingMembersAreReportedOnce) {
    platform_headless::HeadlessRunner runner;
    engine::RefPtr<engine::Node> plain = engine::Node::create();
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
    engine::Node* holder = nullptr;
    engine::Sprite* picture = nullptr;
    engine::RefPtr<pellora::EggSprite> egg;
    LayoutMembers members;
    const auto bind = [&](const char* name, engine::Node* node) {
        return members.bindAs(name, node, {{"holder", holder}, {"picture", picture}, {"egg", egg}});
    };
    const struct {
        const char* member;
        engine::Node* node;
        Binding expected;
    } cases[] = {
        {"holder", sprite.get(), Binding::Bound},     // a plain node field takes any node
        {"picture", sprite.get(), Binding::Bound},    // of its kind
        {"egg", sprite.get(), Binding::WrongKind},    // a sprite is not an egg
        {"picture", plain.get(), Binding::WrongKind}, // a plain node is not a sprite
        {"other", sprite.get(), Binding::NotAMember},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bind(c.member, c.node), c.expected) << c.member;
    }
    EXPECT_EQ(holder, sprite.get());
    EXPECT_EQ(picture, nullptr) << "the wrong kind leaves the field as none";
    EXPECT_EQ(egg, nullptr);

    pellora_test::LogCapture log;
    members.reportMissing("Screen.layout", {"holder", "picture", "egg", "frame", "other"});
    EXPECT_EQ(log.text(), "layout: Screen.layout: member \"frame\" is missing; the screen goes "
                          "without it\n"
                          "layout: Screen.layout: member \"other\" is missing; the screen goes "
                          "without it\n")
        << "offered members count as there whatever their kind; a name outside the table was "
           "never offered";
}

} // namespace
