#include <cmath>
#include <vector>

#include "effects/particles/ParticleManager.h"
#include "objects/containers/BombBox.h"
#include "objects/containers/BoxWorld.h"
#include "objects/containers/DestrBox.h"
#include "objects/containers/HeartsBox.h"
#include "support/VectorNear.h"

namespace {

constexpr float kRunningOut = 1e-6f;
// Side by side: the pictures touch.
constexpr float kSideBySide = 64.0f;

class BreakingBoxTest : public BoxWorld {
protected:
    // The frame of the first blast the object raised, or -1.
    int BlastFrameOf(const GameObject* source) const
    {
        for (const Blast& b : blasts)
            if (b.source == source)
                return b.frame;
        return -1;
    }

    int BlastsOf(const GameObject* source) const
    {
        int n = 0;
        for (const Blast& b : blasts)
            n += b.source == source ? 1 : 0;
        return n;
    }

    size_t Particles() const { return ParticleManager::Instance()->GetParticles().size(); }

    // A blast raised from outside the world's objects.
    void Explode(const Vector2& centre, float radius) { game->explosion.Raise(nullptr, centre, radius); }
};

TEST_F(BreakingBoxTest, ALitBombBoxExplodesTheUpdateAfterItsFuseAndItsNeighbourFollows)
{
    LoadRow({"box_bomb_fuse.tga"}, {Put("box_bomb_fuse.tga", "box.tga",
                                        Vector2(BoxX(0) + kSideBySide, kGround + kHeadHeight), "", 2)});
    auto* first = dynamic_cast<BombBox*>(BoxAt(BoxX(0)));
    auto* second = dynamic_cast<BombBox*>(BoxAt(BoxX(0) + kSideBySide));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_LE(HeadHit(first), 60);
    const int hit = frame;
    EXPECT_FLOAT_EQ(first->GetFuse(), 1.0f - kDt);
    // A second head contact changes nothing.
    hero->OnJumpTouchBeg();
    const int ranOut = StepsUntil([first] { return first->GetFuse() <= kRunningOut; }, 90) + hit;
    EXPECT_NEAR((ranOut - hit) * kDt, 1.0f, kDt);
    EXPECT_EQ(BlastFrameOf(first), -1);
    Step();
    ASSERT_EQ(BlastFrameOf(first), ranOut + 1);
    EXPECT_FALSE(first->alive);
    const Blast& blast = blasts.front();
    EXPECT_EQ(blast.radius, 120.0f);
    ExpectNear(blast.centre, first->GetSpriteBox().GetCentre());
    // The neighbour is armed by its distance / 150 (and may have counted
    // this frame down already); the first box's own blast leaves it alone.
    EXPECT_NEAR(second->GetChainDelay(), kSideBySide / 150.0f, kDt + 1e-4f);
    const int exploded = ranOut + 1;
    StepsUntil([this, second] { return BlastFrameOf(second) >= 0; }, 60);
    EXPECT_NEAR((BlastFrameOf(second) - exploded) * kDt, kSideBySide / 150.0f + kDt, 1.5f * kDt);
    Steps(5);
    EXPECT_EQ(BlastsOf(first), 1);
}

TEST_F(BreakingBoxTest, ABlastArmsABombBoxByItsDistanceAndASecondBlastKeepsTheDelay)
{
    LoadRow({"box_bomb_fuse.tga"});
    auto* box = dynamic_cast<BombBox*>(BoxAt(BoxX(0)));
    ASSERT_NE(box, nullptr);
    const Vector2 centre = box->GetSpriteBox().GetCentre();
    // 300 units away, its circle just reaching the box.
    Explode(centre + Vector2(300.0f, 0.0f), 280.0f);
    EXPECT_FLOAT_EQ(box->GetChainDelay(), 2.0f);
    EXPECT_EQ(box->GetFuse(), -1.0f);
    Steps(30);
    Explode(centre + Vector2(50.0f, 0.0f), 100.0f);
    EXPECT_NEAR(box->GetChainDelay(), 2.0f - 30 * kDt, 1e-4f);
    StepsUntil([this, box] { return BlastFrameOf(box) >= 0; }, 200);
    // It goes off in the update after the delay ran out.
    EXPECT_NEAR(BlastFrameOf(box) * kDt, 2.0f + kDt, 1.5f * kDt);
}

TEST_F(BreakingBoxTest, ABreakableBoxShattersOnceWhateverReachesItInThatFrame)
{
    LoadRow({"box_destr.tga", "box_heart.tga"});
    auto* box = dynamic_cast<DestrBox*>(BoxAt(BoxX(0)));
    auto* hearts = dynamic_cast<HeartsBox*>(BoxAt(BoxX(1)));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(hearts, nullptr);
    const Vector2 centre = box->GetSpriteBox().GetCentre();
    Steps(2);
    const size_t before = Particles();
    // A stone touches it: it shatters at its next update.
    box->OnStoneCD(centre);
    EXPECT_TRUE(box->IsHitPending());
    Step();
    ASSERT_FALSE(box->alive);
    const size_t shattered = Particles();
    EXPECT_GT(shattered, before);
    // Still in the world until the next frame: a stone, a head hit and a
    // blast in the same frame change nothing.
    box->OnStoneCD(centre);
    box->OnHeadCD(centre);
    Explode(centre, 200.0f);
    EXPECT_FALSE(box->IsHitPending());
    EXPECT_EQ(Particles(), shattered);
    // The blast that reached the pick-up box left it as it was.
    EXPECT_FALSE(hearts->IsOpened());
    EXPECT_FALSE(hearts->IsEmptied());
}

TEST_F(BreakingBoxTest, ABlastShattersABreakableBoxAndAHeadHitDoesToo)
{
    LoadRow({"box_destr.tga", "box_destr.tga"});
    BaseBox* blasted = BoxAt(BoxX(0));
    BaseBox* hit = BoxAt(BoxX(1));
    ASSERT_NE(blasted, nullptr);
    ASSERT_NE(hit, nullptr);
    const size_t before = Particles();
    Explode(blasted->GetSpriteBox().GetCentre() + Vector2(0.0f, 50.0f), 60.0f);
    EXPECT_FALSE(blasted->alive);
    EXPECT_GT(Particles(), before);
    EXPECT_LE(HeadHit(hit), 60);
    EXPECT_FALSE(hit->alive);
}

}  // namespace
