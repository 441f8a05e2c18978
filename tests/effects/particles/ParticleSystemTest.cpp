/*
 * Checks the effect player together with the particle manager. Effect files must be written before
 * StartLevel, because the player reads them there; PlayPS and PlayPS2 then start emitters and
 * return their ids. The player's Update advances the emitters and puts new particles into the
 * manager, whose own Update moves, ages and removes them. The two stay linked by the emitter id: a
 * particle looks its emitter up by it, and the emitter counts its live particles.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effects/EffectsFixture.h"
#include "effects/particles/PsParticle.h"

namespace {

class ParticleSystemTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        WritePicture("dot.tga", 4, 4);
    }

    // Frames of the level: the player's update, then the manager's.
    void Frames(int n)
    {
        // The order matters to the counts: particles born in a frame also get their first update
        // in that frame.
        for (int i = 0; i < n; ++i) {
            system->Update();
            manager->Update();
        }
    }

    const PsParticle& Particle(size_t i) const
    {
        // Both steps fail loudly: at throws on an index past the end, and the cast to a reference
        // throws if the particle is of another kind.
        return dynamic_cast<const PsParticle&>(*manager->GetParticles().at(i));
    }
};

TEST_F(ParticleSystemTest, AnEndlessEmitterSpawnsHalfItsRateFromTheFirstUpdate)
{
    // Half of 32 is 16 a second, one birth for every two steps of 1/32 s. PlayPS already makes the
    // first advance, so the first Update is the second one and brings the first particle.
    WriteEffect("fontan.psx", Steady(32, -1.0f));
    StartLevel();
    const int id = system->PlayPS("fontan.psx", "dot.tga", Vector2(10, 10), 0, 0.0f);
    std::vector<int> counts{system->GetParticlesCount(id)};
    for (int i = 0; i < 4; ++i) {
        // Only the player is updated here, so no particle ages and the counts show births alone.
        system->Update();
        counts.push_back(system->GetParticlesCount(id));
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 2}));
    EXPECT_EQ(manager->GetParticles().size(), 2u);
    EXPECT_TRUE(system->IsGeneratePS(id));
}

TEST_F(ParticleSystemTest, IdsCountUpAndAnUnknownNameUsesNone)
{
    WriteEffect("fontan.psx", Steady(32, -1.0f));
    WriteEffect("heart.psx", Steady(32, -1.0f));
    StartLevel();
    // Calls in a braced list run from left to right, so the ids follow the order written here.
    // Both forms of play draw on one counter, and a failed call returns 0 without using up a
    // number. The ship_snow.psx call fails because no such file was written.
    const std::vector<int> ids{system->PlayPS("fontan.psx", "dot.tga", Vector2(), 0, 0.0f),
                               system->PlayPS("no_such.psx", "dot.tga", Vector2(), 0, 0.0f),
                               system->PlayPS("heart.psx", "dot.tga", Vector2(), 0, 0.0f, 0.0f),
                               system->PlayPS2("ship_snow.psx", "dot.tga", Vector2(), 0, 0.0f, 1.0f, 1.0f),
                               system->PlayPS2("fontan.psx", "dot.tga", Vector2(), 0, 0.0f, 1.0f, 1.0f)};
    EXPECT_EQ(ids, (std::vector<int>{1, 0, 2, 0, 3}));
    EXPECT_EQ(system->GetEmitters().size(), 3u);
}

TEST_F(ParticleSystemTest, OnlyTheBuiltInEffectsWhoseFilesExistAreLoaded)
{
    EXPECT_EQ(ParticleSystem::EffectNames().front(), "water_bomb_explore_bubble.psx");
    EXPECT_EQ(ParticleSystem::EffectNames().back(), "bag_effect.psx");
    WriteEffect("bag_effect.psx", Steady(2, 1.0f));
    WriteEffect("fontan.psx", Steady(4, 1.0f));
    WriteEffect("not_built_in.psx", Steady(4, 1.0f));
    StartLevel();
    ASSERT_EQ(system->GetEffects().size(), 2u);
    // In the built-in order, not the order the files were written.
    EXPECT_EQ(system->GetEffects()[0].first, "fontan.psx");
    EXPECT_EQ(system->GetEffects()[0].second.rate, 4);
    EXPECT_EQ(system->GetEffects()[1].first, "bag_effect.psx");
    // A file on disk is not enough: a name outside the built-in list is never read, so playing it
    // fails like an unknown one.
    EXPECT_EQ(system->PlayPS("not_built_in.psx", "dot.tga", Vector2(), 0, 0.0f), 0);
}

TEST_F(ParticleSystemTest, KeptEffectsServeLaterLevelsUntilKeepingEnds)
{
    // Keeping is a setting of the class, not of one player, so it outlives this test. The
    // destructor turns it off even when an ASSERT returns early; otherwise later tests would be
    // given this test's effects.
    struct Keeping {
        Keeping() { ParticleSystem::KeepEffects(true); }
        ~Keeping() { ParticleSystem::KeepEffects(false); }
    } keeping;
    WriteEffect("fontan.psx", Steady(4, 1.0f));
    StartLevel();
    // Changed and added files are not seen while the first read is kept.
    WriteEffect("fontan.psx", Steady(8, 1.0f));
    WriteEffect("heart.psx", Steady(8, 1.0f));
    StartLevel();
    ASSERT_EQ(system->GetEffects().size(), 1u);
    EXPECT_EQ(system->GetEffects()[0].second.rate, 4);
    EXPECT_GT(system->PlayPS("fontan.psx", "dot.tga", Vector2(), 0, 0.0f), 0);
    // Here heart.psx exists on disk but was added after the kept read, so it counts as unknown.
    EXPECT_EQ(system->PlayPS("heart.psx", "dot.tga", Vector2(), 0, 0.0f), 0);
    // Keeping again drops what was kept: the files are read anew.
    ParticleSystem::KeepEffects(true);
    StartLevel();
    ASSERT_EQ(system->GetEffects().size(), 2u);
    EXPECT_EQ(system->GetEffects()[1].second.rate, 8);
    ParticleSystem::KeepEffects(false);
    WriteEffect("fontan.psx", Steady(16, 1.0f));
    StartLevel();
    // The built-in order puts heart.psx first, so fontan.psx is now at index 1. Its new rate shows
    // that with keeping off, starting a level reads the files again.
    EXPECT_EQ(system->GetEffects()[1].second.rate, 16);
}

TEST_F(ParticleSystemTest, WithoutEffectsEveryCallIsHarmless)
{
    // No effect file was written, so PlayPS returns 0. Callers may hand that 0 on to the other
    // calls: no emitter has it as its id, and each call must then do nothing or answer with false,
    // zero or an empty offset.
    StartLevel();
    EXPECT_EQ(system->PlayPS("fontan.psx", "dot.tga", Vector2(), 0, 0.0f), 0);
    system->MovePS(0, Vector2(5, 5));
    system->MovePS2(0, Vector2(5, 5));
    system->DeletePS(0);
    system->DecRefCountForPS(0);
    EXPECT_FALSE(system->IsGeneratePS(0));
    EXPECT_FALSE(system->IsExistPS(0));
    EXPECT_EQ(system->GetParticlesCount(0), 0);
    EXPECT_EQ(system->GetOfs(0), Vector2());
}

TEST_F(ParticleSystemTest, AShortEffectStopsSpawningAndGoesWithItsLastParticle)
{
    // Births fall due at 0.05, 0.15, 0.25, 0.35 and 0.45 s; the next, at 0.55 s, would lie past
    // the duration of 0.5 s. That makes five.
    ParticleSystemInfo info = Steady(20, 0.5f);
    info.life_min = info.life_max = 0.25f;
    WriteEffect("heart.psx", info);
    StartLevel();
    const int id = system->PlayPS("heart.psx", "dot.tga", Vector2(), 0, 0.0f);
    int spawned = 0;
    int frames = 0;
    bool stoppedSpawningFirst = false;
    // The limit of 100 frames, about 3 s, ends the loop if the emitter should never go away.
    while (system->FindPS(id) && frames < 100) {
        // Births are measured around the player's update alone. The manager's update lowers the
        // same count when particles die, so a difference over the whole frame would miss some.
        const int before = system->GetParticlesCount(id);
        system->Update();
        spawned += system->GetParticlesCount(id) - before;
        manager->Update();
        ++frames;
        if (!system->IsGeneratePS(id) && system->GetParticlesCount(id) > 0)
            stoppedSpawningFirst = true;
    }
    // 10 a second for half a second, the first after 1 / 20 s.
    EXPECT_EQ(spawned, 5);
    EXPECT_TRUE(stoppedSpawningFirst);
    EXPECT_FALSE(system->IsExistPS(id));
    EXPECT_TRUE(manager->GetParticles().empty());
    // Lifetime 0.5 s, then at most 0.25 s for the last particle born.
    EXPECT_GT(frames * kStep, 0.5f);
    // In frames of 1/32 s the emitter must be gone after 17 to 24 of them.
    EXPECT_LE(frames * kStep, 0.75f);
}

TEST_F(ParticleSystemTest, EveryStartAdvancesEveryEmitterOnceMore)
{
    WriteEffect("fontan.psx", Steady(32, -1.0f));
    StartLevel();
    // There is no Update in this test; all advances come from the starts. A start also advances
    // the emitter it has just made, so the three emitters end with three, two and one advances.
    const int first = system->PlayPS("fontan.psx", "dot.tga", Vector2(), 0, 0.0f);
    system->PlayPS("fontan.psx", "dot.tga", Vector2(), 0, 0.0f);
    system->PlayPS("fontan.psx", "dot.tga", Vector2(), 0, 0.0f);
    // Three advances of 1/32 s at rate 32: the first spawns on its second.
    EXPECT_EQ(system->GetParticlesCount(first), 1);
    EXPECT_EQ(system->GetParticlesCount(first + 1), 1);
    EXPECT_EQ(system->GetParticlesCount(first + 2), 0);
}

TEST_F(ParticleSystemTest, DeletingAnEmitterEndsItsParticlesAtTheirNextUpdate)
{
    // Rate 64 means 32 births a second, one for each step, so both emitters have live particles
    // when one is deleted.
    WriteEffect("fontan.psx", Steady(64, -1.0f));
    StartLevel();
    const int kept = system->PlayPS("fontan.psx", "dot.tga", Vector2(), 0, 0.0f);
    const int gone = system->PlayPS("fontan.psx", "dot.tga", Vector2(), 0, 0.0f);
    Frames(4);
    const int keptCount = system->GetParticlesCount(kept);
    ASSERT_GT(system->GetParticlesCount(gone), 0);
    // Deleting removes the emitter only. Its particles stay in the manager until their own update
    // fails to find the emitter, hence the manager's update before the list is checked.
    system->DeletePS(gone);
    EXPECT_FALSE(system->IsExistPS(gone));
    manager->Update();
    EXPECT_EQ(static_cast<int>(manager->GetParticles().size()), keptCount);
    for (BaseParticle* p : manager->GetParticles())
        EXPECT_EQ(dynamic_cast<PsParticle&>(*p).emitter_id, kept);
    EXPECT_EQ(system->GetParticlesCount(kept), keptCount);
}

TEST_F(ParticleSystemTest, MovingShiftsTheDrawingOrTheBirthPoint)
{
    WriteEffect("fontan.psx", Steady(32, -1.0f));
    StartLevel();
    const int shifted = system->PlayPS("fontan.psx", "dot.tga", Vector2(20, 20), 0, 0.0f);
    const int moved = system->PlayPS("fontan.psx", "dot.tga", Vector2(20, 40), 1, 0.0f);
    Frames(1);
    // MovePS keeps the origin and records the distance from it, (30, 20) less (20, 20), as an
    // offset used when drawing. MovePS2 changes the origin for later births and leaves the offset
    // at zero.
    system->MovePS(shifted, Vector2(30, 20));
    system->MovePS2(moved, Vector2(40, 40));
    EXPECT_EQ(system->GetOfs(shifted), Vector2(10, 0));
    EXPECT_EQ(system->GetOfs(moved), Vector2());
    Frames(2);
    // Old and new particles of the shifted emitter are drawn 10 units over;
    // the moved one leaves its old particles and spawns at the new point.
    std::vector<Vector2> born;
    for (size_t i = 0; i < manager->GetParticles().size(); ++i)
        if (Particle(i).emitter_id == moved)
            born.push_back(Particle(i).position);
    // The moved emitter has made four advances: its own start, one frame before the move and two
    // after it. It spawns on the second and the fourth, so there is one particle from each side of
    // the move.
    ASSERT_EQ(born.size(), 2u);
    EXPECT_EQ(born[0], Vector2(20, 40));
    EXPECT_EQ(born[1], Vector2(40, 40));

    manager->Draw(0);
    EXPECT_EQ(Red(30, 20), 255);
    // Nothing is left at the old place: the offset reaches particles born before the move too.
    EXPECT_EQ(Red(20, 20), 0);
}

TEST_F(ParticleSystemTest, TheRecordsKindChoosesAdditiveOrAlphaBlending)
{
    ParticleSystemInfo additive = Steady(32, -1.0f);
    additive.kind = ParticleSystemInfo::kAdditive;
    // The two end colours are made equal so that a particle keeps its colour for life; the
    // expected brightness then depends on the number of particles, not on their age.
    for (float* colour : {additive.color_a, additive.color_b})
        for (int c = 0; c < 4; ++c)
            colour[c] = 0.5f;
    // Copied after the colours are set, so the two records differ in their kind alone.
    ParticleSystemInfo blended = additive;
    blended.kind = 3;
    WriteEffect("fontan.psx", additive);
    WriteEffect("heart.psx", blended);
    StartLevel();
    const int lit = system->PlayPS("fontan.psx", "dot.tga", Vector2(16, 32), 0, 0.0f);
    const int dim = system->PlayPS("heart.psx", "dot.tga", Vector2(48, 32), 0, 0.0f);
    Frames(4);
    const int nLit = system->GetParticlesCount(lit);
    const int nDim = system->GetParticlesCount(dim);
    ASSERT_GE(nLit, 2);
    ASSERT_GE(nDim, 2);
    for (size_t i = 0; i < manager->GetParticles().size(); ++i)
        EXPECT_EQ(Particle(i).sprite.blend, Particle(i).emitter_id == lit ? 1u : 2u);
    // Half-bright grey at half alpha over black: additive light piles up
    // by a quarter each, alpha blending halves the distance to a half.
    manager->Draw(0);
    // For example, three additive particles give 0.75 x 255, about 191, and from four on the sum
    // is capped at 255.
    EXPECT_NEAR(Red(16, 32), std::min(255.0, nLit * 0.25 * 255), 3);
    // Two blended ones give a quarter and then three eighths of full brightness, about 96; however
    // many follow, the result stays below one half.
    EXPECT_NEAR(Red(48, 32), 0.5 * 255 * (1 - std::pow(0.5, nDim)), 3);
}

TEST_F(ParticleSystemTest, RateAndSizeFactorsScaleTheEmittersCopy)
{
    // The size argument 1 makes both sizes half as large again, 2 to 3 and 4 to 6, and the last
    // factor of PlayPS2 multiplies that, giving 6 and 12. The form with two axes takes its numbers
    // as the birth area and leaves the sizes alone.
    ParticleSystemInfo info = Steady(100, -1.0f);
    info.size_start = 2.0f;
    info.size_end = 4.0f;
    WriteEffect("fontan.psx", info);
    StartLevel();
    struct Case {
        const char* form;
        int id;
        int rate;
        float size_start;
        float size_end;
    };
    // All six emitters start from the same loaded record, so a factor written into that record
    // instead of the emitter's copy would show up in the cases after it. The rate is cut, not
    // rounded: 100 x 0.555 gives 55.
    const Case cases[] = {
        {"PlayPS", system->PlayPS("fontan.psx", "dot.tga", Vector2(), 0, 1.0f), 100, 3.0f, 6.0f},
        {"PlayPS by axis", system->PlayPS("fontan.psx", "dot.tga", Vector2(), 0, 1.0f, 2.0f), 100, 2.0f, 4.0f},
        {"PlayPS2", system->PlayPS2("fontan.psx", "dot.tga", Vector2(), 0, 1.0f, 0.555f, 2.0f), 55, 6.0f, 12.0f},
        // Factors that would overflow or turn the rate round are held in range.
        {"PlayPS2 huge", system->PlayPS2("fontan.psx", "dot.tga", Vector2(), 0, 1.0f, 1e30f, 1.0f),
         ParticleSystemInfo::kMaxRate, 3.0f, 6.0f},
        {"PlayPS2 negative", system->PlayPS2("fontan.psx", "dot.tga", Vector2(), 0, 1.0f, -3.0f, 1.0f), 0, 3.0f,
         6.0f},
        {"PlayPS2 NaN", system->PlayPS2("fontan.psx", "dot.tga", Vector2(), 0, 1.0f, std::nanf(""), 1.0f), 0,
         3.0f, 6.0f},
    };
    for (const Case& c : cases) {
        const ParticleSystem::PSData* emitter = system->FindPS(c.id);
        ASSERT_NE(emitter, nullptr) << c.form;
        EXPECT_EQ(emitter->info.rate, c.rate) << c.form;
        EXPECT_FLOAT_EQ(emitter->info.size_start, c.size_start) << c.form;
        EXPECT_FLOAT_EQ(emitter->info.size_end, c.size_end) << c.form;
    }
    // Id 2 is the second row, the form by axis, since the rows are evaluated in order and ids
    // start at 1.
    EXPECT_EQ(system->FindPS(2)->area_x, 1.0f);
    EXPECT_EQ(system->FindPS(2)->area_y, 2.0f);
}

TEST_F(ParticleSystemTest, TheLiveCountNeverFallsBelowZero)
{
    WriteEffect("fontan.psx", Steady(32, -1.0f));
    StartLevel();
    const int id = system->PlayPS("fontan.psx", "dot.tga", Vector2(), 0, 0.0f);
    Frames(1);
    ASSERT_EQ(system->GetParticlesCount(id), 1);
    // The first call takes the count from 1 to 0 and the second must leave it there, although the
    // particle itself is still in the manager.
    system->DecRefCountForPS(id);
    system->DecRefCountForPS(id);
    EXPECT_EQ(system->GetParticlesCount(id), 0);
    // Its particle still ends without taking the count below zero.
    manager->Clear();
    EXPECT_EQ(system->GetParticlesCount(id), 0);
}

} // namespace
