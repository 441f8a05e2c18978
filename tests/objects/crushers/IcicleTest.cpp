#include <cmath>
#include <string>
#include <vector>

#include "objects/CrusherWorld.h"
#include "objects/crushers/Sasul.h"
#include "tools/Manifest.h"
#include "ui/GameInterface.h"

namespace {

constexpr float kHeroX = 1000.0f;
// The icicle's position is the centre of its picture.
Vector2 HalfPicture()
{
    const Manifest::PictureRow* row = Manifest::FindPicture("sasul1.tga");
    return Vector2(static_cast<float>(row->width), static_cast<float>(row->height)) * 0.5f;
}

class IcicleTest : public CrusherWorld {
protected:
    // An icicle whose picture centre lies at the offset from the hero's centre.
    LevelWriter::Object IcicleAt(const Vector2& offset) const
    {
        return One("sasul1.tga", Vector2(kHeroX, kHeroCentreY) + offset - HalfPicture());
    }

    Sasul* Near(float x) const
    {
        for (Sasul* icicle : All<Sasul>("Sasul"))
            if (std::fabs(icicle->GetAABB().min.x + HalfPicture().x - x) < 1.0f)
                return icicle;
        return nullptr;
    }

    // The hero standing on the ground: its body is 114 high.
    static constexpr float kHeroCentreY = kGround + 57.0f;
};

TEST_F(IcicleTest, TheHeroNearBelowSetsItOff)
{
    const struct {
        Vector2 offset;
        bool falls;
    } cases[] = {
        {Vector2(150.0f, 400.0f), true},
        {Vector2(-170.0f, 400.0f), false},
        {Vector2(-330.0f, 520.0f), false},
        {Vector2(330.0f, 100.0f), false},
    };
    std::vector<LevelWriter::Object> icicles;
    for (const auto& c : cases)
        icicles.push_back(IcicleAt(c.offset));
    Load(Level(kHeroX, icicles));
    // 520 above the hero's centre lies beyond the view that follows the
    // hero: that icicle is taken as seen before.
    Near(kHeroX - 330.0f)->seen = true;
    Steps(5);
    EXPECT_NEAR(HeroCentre().y, kHeroCentreY, 2.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset.x);
        Sasul* icicle = Near(kHeroX + c.offset.x);
        ASSERT_NE(icicle, nullptr);
        // It has been on screen.
        EXPECT_TRUE(icicle->seen);
        EXPECT_EQ(icicle->GetShakeTimer() != -1.0f, c.falls);
    }
    // It trembles a sixth of a second, then lets go.
    Sasul* falling = Near(kHeroX + 150.0f);
    EXPECT_FALSE(falling->IsReleased());
    Steps(8);
    EXPECT_TRUE(falling->IsReleased());
    EXPECT_EQ(FramesOf("SasulBeg").size(), 1u);
    // On the ground it shatters without hurting anybody.
    const int hearts = GameInterface::Instance()->hearts;
    StepsUntil([this] { return All<Sasul>("Sasul").size() < 4u; }, 120);
    EXPECT_EQ(All<Sasul>("Sasul").size(), 3u);
    EXPECT_EQ(FramesOf("SasulEnd").size(), 1u);
    EXPECT_EQ(GameInterface::Instance()->hearts, hearts);
    Steps(60);
    EXPECT_EQ(FramesOf("SasulEnd").size(), 1u);
    for (Sasul* icicle : All<Sasul>("Sasul"))
        EXPECT_FALSE(icicle->IsReleased());
}

TEST_F(IcicleTest, AnIcicleUnseenNeverFalls)
{
    // Far above the view, straight over the hero.
    Load(Level(kHeroX, {IcicleAt(Vector2(0.0f, 1200.0f))}));
    Steps(60);
    Sasul* high = All<Sasul>("Sasul").front();
    EXPECT_FALSE(high->seen);
    EXPECT_EQ(high->GetShakeTimer(), -1.0f);
    EXPECT_FALSE(high->IsReleased());
}

TEST_F(IcicleTest, AnIcicleFallingOnTheHeroHurtsOnce)
{
    Load(Level(kHeroX, {IcicleAt(Vector2(0.0f, 300.0f))}));
    GameInterface* hud = GameInterface::Instance();
    hud->hearts = 3;
    StepsUntil([this] { return All<Sasul>("Sasul").empty(); }, 120);
    EXPECT_TRUE(All<Sasul>("Sasul").empty());
    EXPECT_EQ(hud->hearts, 2);
    EXPECT_EQ(FramesOf("SasulEnd").size(), 1u);
}

TEST_F(IcicleTest, AnIcicleLandingOnAnEnemyRaisesOneSmallBlastAtItsCentre)
{
    // The snail stands a little to the hero's side, the icicle over it.
    const float side = 110.0f;
    Load(Level(kHeroX, {IcicleAt(Vector2(side, 260.0f)), SnailAt(kHeroX + side - 32.0f)}));
    hero->immune = true;
    std::vector<Vector2> snailCentres;
    StepsUntil(
        [this, &snailCentres] {
            if (const Snail* snail = TheSnail())
                snailCentres.push_back(snail->GetAABB().GetCentre());
            return All<Sasul>("Sasul").empty();
        },
        120);
    ASSERT_TRUE(All<Sasul>("Sasul").empty());
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts.front().radius, 10.0f);
    ASSERT_FALSE(snailCentres.empty());
    EXPECT_LT((blasts.front().centre - snailCentres.back()).Length(), 10.0f);
}

}  // namespace
