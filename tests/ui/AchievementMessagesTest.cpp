// The achievement service: messages are queued only for keys the text
// table holds, each with one save; the baselines follow the player data.
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "text/Lexicon.h"
#include "text/XMLPlug.h"
#include "ui/ADManager.h"

namespace {

// The window stack's fixture with the English text table.
class AchievementMessagesTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        XMLPlug::Instance()->setFontEN();
        lexicon = std::make_unique<Lexicon>("");
    }

    void TearDown() override
    {
        lexicon.reset();
        UiTest::TearDown();
    }

    std::unique_ptr<Lexicon> lexicon;
};

TEST_F(AchievementMessagesTest, OnlyAKeyTheTextTableHoldsQueuesAMessageAndSavesOnce)
{
    ADManager* messages = ADManager::Instance();
    ASSERT_NE(messages, nullptr);
    const size_t queued = messages->messages.size();
    // Every save counts the record's version up by one.
    const int version = players->version;

    messages->AddMsg("NoSuchAchievementKey");
    EXPECT_EQ(messages->messages.size(), queued);
    EXPECT_EQ(players->version, version);

    messages->AddMsg("LC_Score");
    ASSERT_EQ(messages->messages.size(), queued + 1);
    EXPECT_EQ(messages->messages.back().key, "LC_Score");
    EXPECT_EQ(messages->messages.back().time, 1.0f);
    EXPECT_EQ(players->version, version + 1);
}

TEST_F(AchievementMessagesTest, TheBaselinesAreReadAgainFromThePlayerData)
{
    ADManager* messages = ADManager::Instance();
    players->coins_collected = 321;
    players->enemies_defeated = 45;
    players->max_level = 7;
    EXPECT_NE(messages->oldCoins, 321);
    messages->UpdateOld();
    EXPECT_EQ(messages->oldCoins, 321);
    EXPECT_EQ(messages->oldKills, 45);
    EXPECT_EQ(messages->oldMaxLevel, 7);
}

}  // namespace
