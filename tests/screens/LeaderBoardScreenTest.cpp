// The ranking in the game's own scene: thirty made-up players in rank order with medals for
// the first three, the own row with "player_" and the install's first five characters (the same
// after a restart) and the best challenge score, and the delayed show that the back key calls
// off before the screen appears.
#include "screens/LeaderBoardScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "gameflow/GameSceneFixture.h"
#include "gameflow/Leaderboard.h"
#include "screens/UserRankingItem.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille::testing {
namespace {

// Plays the ranking screen through whole frames of a running game. OpenRanking stores a player
// record, starts the game on it, shows the ranking and keeps a pointer to the screen. The tests
// then step time forward and read the rows through the list handler and the visibility through the
// canvas group's alpha. Time matters throughout, because the show waits for a delay and then fades
// in, so what a test may expect depends on how long it has stepped.
class LeaderBoardScreenTest : public ::testing::Test, public GameScene {
 protected:
  void OpenRanking(int bestScore = 0) {
    DataInGame record;
    record.tutorial = false;
    record.bestScoreChallenge = bestScore;
    record.currentScoreChallenge = bestScore;
    store.SetString("DataInGame", JsonRecord::ToJson(record));
    Start("challenge");
    ScreenManager::Instance()->Show(ScreenIds::RANKING);
    // One frame is enough to get the show under way but not to end its delay, so callers start
    // with the screen still transparent.
    Frame();
    ranking = dynamic_cast<LeaderBoardScreen*>(
        ScreenManager::Instance()->GetScreenById(ScreenIds::RANKING));
    ASSERT_NE(ranking, nullptr);
  }
  // Gives null when the list has no row for the index at the moment, as for row 0 after a long
  // scroll, so check the result before use.
  UserRankingItem* Row(int index) {
    return dynamic_cast<UserRankingItem*>(ranking->expandableListHandler->ItemAt(index));
  }
  float Alpha() { return ranking->GetCanvasGroup().alpha; }

  LeaderBoardScreen* ranking = nullptr;
};

TEST_F(LeaderBoardScreenTest, ThirtyPlayersInRankOrderWithFiveLetterNames) {
  Start("challenge");
  const std::vector<UserInfor> users = game().GetUserInfors();
  ASSERT_EQ(users.size(), 30u);
  for (size_t k = 0; k < users.size(); ++k) {
    // The expected score falls by 20000 a place, from 600000 for k = 0 to 20000 for k = 29. The
    // allowed band of 2000 either way is narrower than that gap: 598000 to 601999 for the first
    // and 578000 to 581999 for the second. Bands never overlap, so rank order is also score order.
    const int step = 600000 - 20000 * static_cast<int>(k);
    EXPECT_EQ(users[k].rank, static_cast<int>(k) + 1);
    EXPECT_GE(users[k].score, step - 2000);
    EXPECT_LT(users[k].score, step + 2000);
    // Seven characters of "player_" and five letters.
    ASSERT_EQ(users[k].name.size(), 12u);
    EXPECT_EQ(users[k].name.substr(0, 7), "player_");
    for (char c : users[k].name.substr(7))
      EXPECT_TRUE(c >= 'a' && c <= 'z') << users[k].name;
  }
  // A seeded run makes the same players again.
  Start("challenge");
  // The list was copied before the second start, so this compares two separate runs.
  EXPECT_EQ(game().GetUserInfors()[7].name, users[7].name);
  EXPECT_EQ(game().GetUserInfors()[7].score, users[7].score);
}

TEST_F(LeaderBoardScreenTest, MedalsForTheFirstThreeAndNumbersBelow) {
  OpenRanking();
  StepSeconds(0.8f);
  for (int index = 0; index < 5; ++index) {
    UserRankingItem* row = Row(index);
    ASSERT_NE(row, nullptr) << index;
    // Indices 0 to 2 carry the sprites medal_1 to medal_3, and indices 3 and 4 show the texts "4"
    // and "5". Medal and number exclude each other.
    const bool medal = index < 3;
    EXPECT_EQ(row->medalIcon->gameObject().activeSelf(), medal) << index;
    EXPECT_EQ(row->rankText->gameObject().activeSelf(), !medal) << index;
    if (medal) {
      EXPECT_EQ(row->medalIcon->sprite, Resources::GetSprite("medal_" + std::to_string(index + 1)));
    } else {
      EXPECT_EQ(row->rankText->text(), std::to_string(index + 1));
    }
    EXPECT_EQ(row->userNameText->text(), game().GetUserInfors()[static_cast<size_t>(index)].name);
  }
}

TEST_F(LeaderBoardScreenTest, TheOwnRowHasNoPlaceTheInstallNameAndTheBestScoreAfterARestart) {
  OpenRanking(4321);
  StepSeconds(0.6f);  // the delay and the fade
  // Worked out from the identifier instead of written down, so the test holds for whatever
  // identifier the install has.
  const std::string name = "player_" + Application::installIdentifier().substr(0, 5);
  const UserRankingItem& own = *ranking->myRank;
  EXPECT_FALSE(own.medalIcon->gameObject().activeSelf());
  EXPECT_TRUE(own.rankText->gameObject().activeSelf());
  // The rank label stays active but empty, so the row shows neither a medal nor a number.
  EXPECT_EQ(own.rankText->text(), "");
  EXPECT_EQ(own.userNameText->text(), name);
  EXPECT_EQ(own.scoreText->text(), "4321");
  EXPECT_EQ(Alpha(), 1.0f);

  ScreenManager::Instance()->Show(ScreenIds::MENU);
  OpenRanking(4321);  // a restart on the same store
  StepSeconds(0.3f);
  // Read through ranking again, which the second OpenRanking has set anew, and not through the
  // earlier reference.
  EXPECT_EQ(ranking->myRank->userNameText->text(), name);
}

TEST_F(LeaderBoardScreenTest, TheScreenAppearsOnlyAfterItsDelay) {
  OpenRanking();
  StepSeconds(0.15f);
  // After about 0.15 seconds the delay is still running, and by about 0.55 seconds both the delay
  // and the fade must be over.
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_TRUE(ranking->IsShowPending());
  StepSeconds(0.4f);
  EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(LeaderBoardScreenTest, TheBackKeyWithinTheDelayCallsTheShowOff) {
  OpenRanking(99);
  StepFrames(3);
  Frame({{PlatformEvent::Type::Back}});
  EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), ScreenIds::MENU);
  // Each frame is checked by itself, so even one frame of a brief flash fails the test.
  for (int i = 0; i < 60; ++i) {
    Frame();
    ASSERT_EQ(Alpha(), 0.0f) << "frame " << i;  // never seen, not even fading out
  }
  EXPECT_EQ(ranking->myRank->dataUser, nullptr);  // the delayed fill never ran
  EXPECT_FALSE(ranking->IsShowPending());
}

TEST_F(LeaderBoardScreenTest, ShownAgainTheListGlidesBackToTheTop) {
  OpenRanking();
  StepSeconds(0.5f);
  ranking->scrollRect->ScrollTo(1500, 0);
  // The list needs a frame after the scroll to recycle its rows.
  Frame();
  EXPECT_EQ(Row(0), nullptr);  // recycled away
  ScreenManager::Instance()->Show(ScreenIds::MENU);
  StepSeconds(0.5f);
  ScreenManager::Instance()->Show(ScreenIds::RANKING);
  StepSeconds(1.0f);
  // An exact zero: the glide has to end at the top, not merely near it.
  EXPECT_EQ(ranking->scrollRect->ScrollOffset(), 0.0f);
  ASSERT_NE(Row(0), nullptr);
  EXPECT_TRUE(Row(0)->medalIcon->gameObject().activeSelf());
}

}  // namespace
}  // namespace quadrille::testing
