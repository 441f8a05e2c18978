#include <set>

#include "effects/EffectsFixture.h"
#include "effects/water/WaterParticle.h"

namespace {

class WaterParticleTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        WritePicture("drop.tga", 4, 4);
        for (WaterParticle& slot : WaterParticle::cache)
            slot.pool_state = BaseParticle::kHeap;
        StartLevel();
    }
};

TEST_F(WaterParticleTest, APoolSlotKeepsItsValuesUntilInitAndAFullPoolFallsBackToTheHeap)
{
    std::set<WaterParticle*> taken;
    WaterParticle* first = WaterParticle::Alloc();
    first->Init(1.5f, 2.5f, "drop.tga", Vector2(1, 1), 3, Vector2(), Vector2(), 1.0f, 1, 1, 1, 1, 2);
    taken.insert(first);
    for (int i = 1; i < WaterParticle::kPoolSize; ++i)
        taken.insert(WaterParticle::Alloc());
    EXPECT_EQ(taken.size(), 128u);
    WaterParticle* extra = WaterParticle::Alloc();
    EXPECT_EQ(extra->pool_state, BaseParticle::kHeap);
    EXPECT_EQ(taken.count(extra), 0u);
    delete extra;

    manager->Add(first);
    manager->Clear();
    WaterParticle* again = WaterParticle::Alloc();
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->pool_state, BaseParticle::kPoolUsed);
    EXPECT_EQ(again->keep1, 1.5f);
    EXPECT_EQ(again->keep2, 2.5f);
    EXPECT_EQ(again->z, 3);
    for (WaterParticle* p : taken)
        p->pool_state = BaseParticle::kPoolFree;
}

TEST_F(WaterParticleTest, ADropMovesAndBlendsFromItsStartToItsEnd)
{
    WaterParticle* p = WaterParticle::Alloc();
    p->Init(0, 0, "drop.tga", Vector2(32, 32), 0, Vector2(32, 0), Vector2(0, -32), 1.0f, 2.0f, 0.0f, 1.0f, 3.0f, 2);
    ASSERT_NE(p->sprite.texture, nullptr);
    EXPECT_TRUE(p->sprite.texture->keep);
    EXPECT_EQ(p->sprite.blend, 2u);
    p->Update();
    // The position moves with the velocity before the velocity changes.
    EXPECT_EQ(p->position, Vector2(33, 32));
    EXPECT_EQ(p->velocity, Vector2(32, -1));
    for (int i = 1; i < 16; ++i)
        p->Update();
    // Half way: alpha 1 (clamped from lerp 2 .. 0), scale 2, so 8 units across.
    ASSERT_NEAR(p->life, 0.5f, 1e-5f);
    p->Draw();
    const int x = static_cast<int>(p->position.x);
    const int y = static_cast<int>(p->position.y);
    EXPECT_EQ(Red(x + 3, y), 255);
    EXPECT_EQ(Red(x + 5, y), 0);
    for (int i = 0; i < 16; ++i)
        p->Update();
    EXPECT_TRUE(p->IsEndOfLife());
    manager->Add(p);
    manager->Clear();
}

TEST_F(WaterParticleTest, ADropBornWithoutLifeDrawsAsAtItsEnd)
{
    WaterParticle* p = WaterParticle::Alloc();
    p->Init(0, 0, "drop.tga", Vector2(32, 32), 0, Vector2(), Vector2(), 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 2);
    EXPECT_TRUE(p->IsEndOfLife());
    p->Draw();
    EXPECT_EQ(Red(32, 32), 255);
    manager->Add(p);
    manager->Clear();
}

} // namespace
