// The game's ten events carry the instance numbers 0 to 9 in their fixed order.
#include "Classes/shell/GameEvents.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// An event's dispatch name is its instance number followed directly by its key, so moving, adding
// or removing an event before another changes the name that one is sent under. This pins number,
// key and name together for each of the ten.
TEST(GameEvents, AreNumberedZeroToNineInTheirOrder) {
    namespace event = pellora::event;
    // The position in this list is the expected instance number, so NewLevel at index 6 must carry
    // 6.
    const qv::detail::QVEventBase* const inOrder[] = {&event::SHOOT_ITEM_TIME_EVENT,
                                                      &event::COMPRESSOR_DOWN_EVENT,
                                                      &event::FINISH_SHOOTING_EVENT,
                                                      &event::LEVEL_CLEAR_EVENT,
                                                      &event::LEVEL_FAIL_EVENT,
                                                      &event::SHOW_LEVEL_FAIL_SPR,
                                                      &event::NewLevel,
                                                      &event::AddScore,
                                                      &event::PushUp,
                                                      &event::SkipLevel};
    // Runs parallel to the list above; a change to one needs the same change at the same index in
    // the other.
    const char* const keys[] = {"SHOOT_ITEM_TIME_EVENT",
                                "COMPRESSOR_DOWN_EVENT",
                                "FINISH_SHOOTING_EVENT",
                                "LEVEL_CLEAR_EVENT",
                                "LEVEL_FAIL_EVENT",
                                "SHOW_LEVEL_FAIL_SPR",
                                "NewLevel",
                                "AddScore",
                                "PushUp",
                                "SkipLevel"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(inOrder[i]->getInstanceNumber(), i);
        EXPECT_EQ(inOrder[i]->getKey(), keys[i]);
        // For index 6 this gives "6NewLevel", with no separator.
        EXPECT_EQ(inOrder[i]->getDispatchName(), std::to_string(i) + keys[i]);
    }
}

} // namespace
