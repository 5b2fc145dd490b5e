// The focus ring of the popups: Tab and the arrows walk the visible buttons in reading order,
// the ring sits on the focused one, and Enter or Space presses it as a tap does, a switch
// handing the ring to its other half.
#include "Classes/screens/FocusRing.h"

#include "Classes/screens/QuestionPopup.h"
#include "Classes/screens/SettingPopup.h"
#include "Classes/services/Audio.h"
#include "Classes/services/AudioIds.h"
#include "engine/scene/ControlButton.h"
#include "tests/screens/StartedPopupFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Key = engine::EventKeyboard::KeyCode;

// Keys go in through the runner as a player's would, and the tests read the result from the
// popup's ring, its buttons and the audio state. walk gives one name per key, so an expected list
// reads as the path of the ring.
class FocusRingTest : public popup_test::StartedPopupFixture {
protected:
    void key(Key code) {
        runner.keyPressed(code);
        runner.keyReleased(code);
        runner.step();
    }
    // The name of the focused button after each of the keys.
    std::vector<std::string> walk(const pellora::CustomDialog& popup,
                                  const std::vector<Key>& keys) {
        std::vector<std::string> names;
        for (Key code : keys) {
            key(code);
            const engine::ControlButton* focused = popup.getFocusRing().focused();
            // With nothing focused the entry is "none", which keeps the list in step with the
            // keys.
            names.push_back(focused ? focused->getName() : "none");
        }
        return names;
    }
};

TEST_F(FocusRingTest, TabAndTheArrowsWalkThePausePopupInReadingOrder) {
    // The switches show the half that matches the setting, and the names expected below are those
    // of the On halves.
    pellora::Audio::getInstance()->setSoundEnable(true);
    pellora::Audio::getInstance()->setMusicEnable(true);
    pellora::SettingPopup* popup = pellora::SettingPopup::node();
    ASSERT_NE(popup, nullptr);
    popup->show(0);
    runner.step(kSlideFrames);
    EXPECT_EQ(popup->getFocusRing().focused(), nullptr) << "no ring before a key";
    // Ten buttons are visible, so the eleventh Tab wraps round to the first.
    const std::vector<Key> keys(11, Key::KEY_TAB);
    EXPECT_EQ(walk(*popup, keys),
              (std::vector<std::string>{"btnSoundOn", "btnMusicOn", "btnShare", "btnMoreGame",
                                        "btnRate", "btnLeaderboard", "btnHoverOn", "btnMenu",
                                        "btnRetry", "btnPlay", "btnSoundOn"}));
    // Starting from btnSoundOn, Left wraps back to btnPlay and Up steps back to btnRetry; Right
    // and Down then go forward again, past the end to btnSoundOn. The arrows follow the same
    // single line as Tab, not the buttons' positions.
    EXPECT_EQ(walk(*popup, {Key::KEY_LEFT_ARROW, Key::KEY_UP_ARROW, Key::KEY_RIGHT_ARROW,
                            Key::KEY_DOWN_ARROW}),
              (std::vector<std::string>{"btnPlay", "btnRetry", "btnPlay", "btnSoundOn"}));
    ASSERT_NE(runner.findNode(pellora::FocusRing::kRingName), nullptr);
    // The ring is a child of the button it marks.
    EXPECT_EQ(runner.findNode(pellora::FocusRing::kRingName)->getParent(),
              popup->getSoundOnButton());
    // Enter presses the switch: sound goes off, and the ring moves to the switch's other half.
    key(Key::KEY_ENTER);
    EXPECT_FALSE(pellora::Audio::getInstance()->isSoundEnable());
    EXPECT_EQ(popup->getFocusRing().focused(), popup->getSoundOffButton());
    // This works only because the ring moved: Space presses the Off half, which turns sound on
    // again and hands the ring back.
    key(Key::KEY_SPACE);
    EXPECT_TRUE(pellora::Audio::getInstance()->isSoundEnable());
    EXPECT_EQ(popup->getFocusRing().focused(), popup->getSoundOnButton());
}

TEST_F(FocusRingTest, EnterPressesTheFocusedAnswerWithItsClick) {
    pellora::Audio::getInstance()->setSoundEnable(true);
    pellora::QuestionPopup* popup = pellora::QuestionPopup::node();
    ASSERT_NE(popup, nullptr);
    std::vector<pellora::QuestionPopup::Result> answers;
    popup->setMessage("QUIT GAME?");
    for (auto result : {pellora::QuestionPopup::Result::Yes, pellora::QuestionPopup::Result::No}) {
        // result is captured by value, since the loop variable is gone by the time an answer is
        // pressed; answers outlives the presses and is taken by reference.
        popup->addAction(result, [&answers, result](pellora::CustomDialog* dialog) {
            answers.push_back(result);
            dialog->hide();
        });
    }
    popup->show(0);
    runner.step(kSlideFrames);
    // Counted before the keys, so clicks played earlier do not matter and only the difference is
    // checked.
    const int clicks = runner.audio().effectsPlayed(
        pellora::Audio::getFilePathForSoundId(pellora::SoundId::Click));
    key(Key::KEY_TAB);
    // The first Tab lands on the first answer in reading order, the second on No.
    key(Key::KEY_TAB);
    key(Key::KEY_ENTER);
    runner.step();
    // A single entry shows that the press and release of Enter count as one press, and that the
    // answer passed over was not triggered.
    EXPECT_EQ(answers,
              (std::vector<pellora::QuestionPopup::Result>{pellora::QuestionPopup::Result::No}));
    EXPECT_EQ(runner.audio().effectsPlayed(
                  pellora::Audio::getFilePathForSoundId(pellora::SoundId::Click)),
              clicks + 1);
}

} // namespace
