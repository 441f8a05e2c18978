/*
 * Drives the score counter through hand-made updates and checks its two numbers: the absolute
 * score, which awards raise at once, and the visible one, which runs after it update by update.
 * Awards given with a place also leave a label that rises and expires, and updates copy the
 * absolute score into the run score until the results window has been shown.
 */
#include <gtest/gtest.h>

#include "ui/LevelUiFixture.h"
#include "ui/Menu.h"

namespace {

class ScoreCounterTest : public LevelUiTest {
protected:
    void Updates(int n, float dt = kStep)
    {
        for (int i = 0; i < n; ++i) {
            GameEngine::SetDeltaTime(dt);
            score->Update();
        }
    }
};

TEST_F(ScoreCounterTest, TheShownScoreClimbsByATenthOfTheGapAndAtLeastFive)
{
    score->Set(0);
    score->Add(1000u);
    std::vector<unsigned> shown;
    for (int i = 0; i < 3; ++i) {
        Updates(1);
        shown.push_back(score->GetVisible());
    }
    // Gaps of 1000, 900 and 810 give steps of 100, 90 and 81: the tenth is taken of what is still
    // missing, so the climb slows down.
    EXPECT_EQ(shown, (std::vector<unsigned>{100, 190, 271}));
    struct Case {
        unsigned gap;
        unsigned step;
    };
    // A tenth of 7 or of 49 is below five: the step is five, not four.
    for (const Case& c : {Case{59, 5}, Case{60, 6}, Case{3, 3}, Case{7, 5}, Case{49, 5}}) {
        SCOPED_TRACE(c.gap);
        score->Set(500);
        score->Add(c.gap);
        Updates(1);
        // A tenth of 59 is cut to 5, and a gap of 3 is closed in one step, not overshot.
        EXPECT_EQ(score->GetVisible(), 500 + c.step);
    }
}

TEST_F(ScoreCounterTest, LabelsAreSizedByTheirAwardAndLiveAsLong)
{
    struct Case {
        unsigned points;
        float size;
    };
    for (const Case& c : {Case{300, 1.0f}, Case{301, 1.33f}, Case{600, 1.33f}, Case{601, 1.5f}, Case{899, 1.5f},
                          Case{900, 1.66f}}) {
        SCOPED_TRACE(c.points);
        const float before = score->absolute;
        score->Add(Vector2(10.0f, 20.0f), c.points);
        ASSERT_FALSE(score->labels.empty());
        EXPECT_FLOAT_EQ(score->labels.back().size, c.size);
        EXPECT_EQ(score->labels.back().text, "+" + std::to_string(c.points));
        EXPECT_FALSE(score->labels.back().hidden);
        EXPECT_FLOAT_EQ(score->absolute, before + static_cast<float>(c.points));
    }
    score->labels.clear();
    score->Add(Vector2(0.0f, 0.0f), 900u);
    int updates = 0;
    float top = 0.0f;
    while (!score->labels.empty() && updates < 200) {
        // Read before the update, because the label is gone after its last one: 1.66 seconds at
        // 100 units each end near 166.
        top = score->labels.front().pos.y;
        Updates(1, 1.0f / 60.0f);
        ++updates;
    }
    EXPECT_NEAR(updates / 60.0f, 1.66f, 2.0f / 60.0f);
    EXPECT_NEAR(top, 166.0f, 2.0f);
}

TEST_F(ScoreCounterTest, QuietAwardsAndLivesLeaveTheExpectedLabels)
{
    score->Set(100);
    score->AddAmb(Vector2(0.0f, 0.0f), 950u);
    EXPECT_TRUE(score->labels.back().hidden);
    // As a placed award 950 points would give 1.66; the quiet one stays at 1.0.
    EXPECT_EQ(score->labels.back().size, 1.0f);
    EXPECT_EQ(score->GetAbsolute(), 1050u);
    score->AddLife(Vector2(0.0f, 0.0f));
    EXPECT_EQ(score->labels.back().text, "+Life");
    EXPECT_EQ(score->GetAbsolute(), 1050u);
    score->Add(2000u);
    EXPECT_EQ(score->labels.size(), 2u) << "points without a place leave no label";
    score->Draw();
    score->Reset();
    EXPECT_EQ(score->GetAbsolute(), 0u);
    EXPECT_EQ(score->GetVisible(), 0u);
}

TEST_F(ScoreCounterTest, ASetScoreShowsAtOnceWithoutALabel)
{
    score->labels.clear();
    score->Set(500);
    Updates(1);
    EXPECT_EQ(score->GetAbsolute(), 500u);
    // A climb would show 50 here after one update.
    EXPECT_EQ(score->GetVisible(), 500u);
    EXPECT_TRUE(score->labels.empty());
}

TEST_F(ScoreCounterTest, TheScoreIsTheRunScoreUntilTheResultsAreShown)
{
    players->score = 321;
    score->Set(0);
    Updates(1);
    EXPECT_EQ(players->score, 321) << "a score of 0 leaves the run score alone";
    score->Add(Vector2(0.0f, 0.0f), 700u);
    Updates(1);
    // The visible score has climbed to 70 by now, so it is the absolute score that is copied.
    EXPECT_EQ(players->score, 700);
    menu->ShowWindow("LevelCompleteWindow");
    score->Add(5000u);
    Updates(1);
    menu->HideWinodw("LevelCompleteWindow");
    // Hiding the results does not start the copying again.
    score->Add(1000u);
    Updates(1);
    EXPECT_EQ(players->score, 700) << "the results' score stands";
}

}  // namespace
