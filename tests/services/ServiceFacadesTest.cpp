// The games, social and share facades forward what the game passes, unchanged.
#include "Classes/services/FacebookHandler.h"
#include "Classes/services/ListenerShare.h"
#include "Classes/services/PlayServiceHandler.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

namespace {

using pellora::FacebookHandler;
using pellora::ListenerShare;
using pellora::PlayServiceHandler;
using Lines = std::vector<std::string>;

class ShareTest : public pellora_test::ServicesFixture {};

TEST_F(ShareTest, TheFourTextsGoUnchangedWithTheSystemSheetAndTheDialog) {
    ListenerShare* share = ListenerShare::getInstance();
    // Cleared after getInstance(), because the comparison below takes the whole log: a line
    // recorded while the fixture or the facade was set up would make it fail.
    fakes.log->clear();
    share->share("https://pellora.example/store/bubble", "#Pellora", "", "");
    share->share("say \"hi\"\n", "", "/tmp/p.png", "https://l.example/?a=1&b=2");
    // The game passes four texts and the facade adds the last two arguments, 3 and true. The
    // expected lines are raw strings because the log writes texts escaped: the real quotes and
    // newline of the second call appear in it as \" and \n. Empty texts are still passed on, as
    // "".
    EXPECT_EQ(
        fakes.log->lines(),
        (Lines{
            R"(Share.share("https://pellora.example/store/bubble", "#Pellora", "", "", 3, true))",
            R"(Share.share("say \"hi\"\n", "", "/tmp/p.png", "https://l.example/?a=1&b=2", 3, true))"}));
}

class PlayServiceTest : public pellora_test::ServicesFixture {};

TEST_F(PlayServiceTest, EveryOperationForwardsAndSignInWhileSignedInShowsNoDialog) {
    PlayServiceHandler* games = PlayServiceHandler::getInstance();
    fakes.log->clear();
    games->submitScore("Endless", 1234);
    games->showLeaderboard("Level");
    games->unlockAchievement("first");
    games->incrementAchievement("steps", 2);
    games->showAchievements();
    EXPECT_FALSE(games->isConnected());
    EXPECT_FALSE(games->isLogin());
    // The log is compared in order and in full, so a call forwarded twice or an extra query would
    // fail here. The two questions leave lines as well, and isLogin() arrives at the plugin under
    // the name isSignedIn.
    EXPECT_EQ(
        fakes.log->lines(),
        (Lines{R"(Games.submitScore("Endless", 1234))", R"(Games.showLeaderboard("Level"))",
               R"(Games.unlockAchievement("first"))", R"(Games.incrementAchievement("steps", 2))",
               "Games.showAchievements()", "Games.isConnected()", "Games.isSignedIn()"}));

    // A win's submission: if signed in, signin() then the score. No dialog comes up.
    fakes.games->setSignedIn(true);
    if (games->isLogin()) {
        games->signin();
        games->submitScore("Level", 13);
    }
    // signin() ran while the fake was signed in, so the dialog count is still 0. After signout()
    // the same call has to ask the player, which brings it to 1.
    EXPECT_EQ(fakes.games->signInDialogs(), 0);
    games->signout();
    games->signin();
    EXPECT_EQ(fakes.games->signInDialogs(), 1);
}

TEST_F(PlayServiceTest, SocialForwardsItsFourOperationsAndOffersNoInvites) {
    FacebookHandler* social = FacebookHandler::getInstance();
    fakes.log->clear();
    fakes.social->setLoggedIn(true);
    EXPECT_TRUE(social->isLogin());
    social->login();
    social->fetchFriends();
    // Six calls are made from here back to isLogin() and on to logout(), yet four lines are
    // expected: sendInvite() and fetchInvitableFriends() reach no plugin and leave nothing in the
    // log.
    social->sendInvite("join me");
    social->fetchInvitableFriends();
    social->logout();
    EXPECT_EQ(fakes.log->lines(), (Lines{"Social.isLoggedIn()", "Social.login()",
                                         "Social.fetchFriends()", "Social.logout()"}));
}

} // namespace
