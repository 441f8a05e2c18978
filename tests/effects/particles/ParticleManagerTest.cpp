/*
 * Checks how the manager updates, draws and releases its particles. Journal particles write each
 * call and their own deletion into one shared list of strings, so a test can compare the exact
 * order of events. Heap particles belong to the manager once added, while pool particles only have
 * their state changed; the tests use local variables for these, which a wrong delete would break.
 * Such a test clears or ends the manager before its locals go out of scope.
 */
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "effects/EffectsFixture.h"
#include "effects/particles/BaseParticle.h"
#include "physics/PhysicsObject.h"

namespace {

// A particle that writes what happens to it into a shared journal.
class JournalParticle : public BaseParticle {
public:
    // The journal is held by reference and written to even by the destructor, so it has to outlive
    // the particle.
    JournalParticle(std::vector<std::string>& journal_, std::string name_, int life_, int z_ = 0)
        : journal(journal_), name(std::move(name_)), life(life_)
    {
        z = z_;
    }
    ~JournalParticle() override { journal.push_back("delete " + name); }

    // Life falls with each update and not with time, so a life of 1 ends in the first update. The
    // spawn is added while the manager is still going through its list, and the pointer is cleared
    // so that it is added only once.
    void Update() override
    {
        journal.push_back("update " + name);
        --life;
        if (spawn) {
            ParticleManager::Instance()->Add(spawn);
            spawn = nullptr;
        }
    }
    void Draw() override { journal.push_back("draw " + name); }
    bool IsEndOfLife() override { return life <= 0; }

    std::vector<std::string>& journal;
    std::string name;
    int life;
    // Added to the manager during the first update.
    BaseParticle* spawn = nullptr;
};

// A particle that is also a physics object.
class PhysicsParticle : public BaseParticle, public PhysicsObject {
public:
    // Never ends by itself, so the number of physics particles changes only when a test adds one.
    PhysicsParticle() : PhysicsObject(true) {}
    void Update() override {}
    void Draw() override {}
    bool IsEndOfLife() override { return false; }
    Box2 GetCameraBox() const override { return Box2(); }
};

class ParticleManagerTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        StartLevel();
    }

    std::vector<std::string> journal;
};

TEST_F(ParticleManagerTest, TheManagerIsTheLevelsWhileItLives)
{
    EXPECT_EQ(ParticleManager::Instance(), manager.get());
    EXPECT_EQ(manager->GetClassName(), "ParticleManager");
    // Ending the level clears the shared pointer too, so other code can tell from a null Instance
    // that there is no manager.
    manager.reset();
    EXPECT_EQ(ParticleManager::Instance(), nullptr);
}

TEST_F(ParticleManagerTest, UpdateReleasesEndedParticlesInPlaceAndUpdatesNewOnesAtOnce)
{
    auto* once = new JournalParticle(journal, "once", 1);
    auto* twice = new JournalParticle(journal, "twice", 2);
    // The child joins the end of the list during the update of twice. The same pass reaches it
    // after long, and with a life of 1 it is also released there.
    twice->spawn = new JournalParticle(journal, "child", 1);
    manager->Add(once);
    manager->Add(twice);
    manager->Add(new JournalParticle(journal, "long", 5));
    manager->Update();
    // An ended particle is deleted right after its own update, before the next one is updated, and
    // the order of the others does not change.
    EXPECT_EQ(journal, (std::vector<std::string>{"update once", "delete once", "update twice", "update long",
                                                 "update child", "delete child"}));
    journal.clear();
    manager->Draw(0);
    manager->Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"draw twice", "draw long", "update twice", "delete twice",
                                                 "update long"}));
    EXPECT_EQ(manager->GetParticles().size(), 1u);
}

TEST_F(ParticleManagerTest, DrawShowsOnlyTheParticlesOfTheLevelAsked)
{
    // The names are the indexes, so the journal shows which particle was drawn. The two on level 3
    // come out in the order they were added.
    const int levels[] = {-16, 3, 17, 3, 16};
    for (size_t i = 0; i < std::size(levels); ++i)
        manager->Add(new JournalParticle(journal, std::to_string(i), 10, levels[i]));
    struct Case {
        int z;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {{3, {"draw 1", "draw 3"}}, {17, {"draw 2"}}, {-16, {"draw 0"}}, {0, {}}, {16, {"draw 4"}}};
    for (const Case& c : cases) {
        journal.clear();
        manager->Draw(c.z);
        EXPECT_EQ(journal, c.drawn) << "z " << c.z;
    }
}

TEST_F(ParticleManagerTest, ReleasingDeletesHeapParticlesAndFreesPoolSlots)
{
    // Pool particles are not the manager's memory: they only change state.
    JournalParticle pooled(journal, "pooled", 1);
    JournalParticle stored(journal, "stored", 10);
    pooled.pool_state = BaseParticle::kPoolUsed;
    stored.pool_state = BaseParticle::kPoolUsed;
    manager->Add(&pooled);
    manager->Add(&stored);
    manager->Add(new JournalParticle(journal, "heap", 10));
    // One update ends pooled, whose life is 1, and leaves stored with 9, so the two states differ
    // until Clear.
    manager->Update();
    EXPECT_EQ(pooled.pool_state, BaseParticle::kPoolFree);
    EXPECT_EQ(stored.pool_state, BaseParticle::kPoolUsed);
    journal.clear();
    manager->Clear();
    // The journal was emptied before Clear, so it would also show a delete of either pool
    // particle.
    EXPECT_EQ(journal, (std::vector<std::string>{"delete heap"}));
    EXPECT_EQ(stored.pool_state, BaseParticle::kPoolFree);
    EXPECT_TRUE(manager->GetParticles().empty());
}

TEST_F(ParticleManagerTest, TheEndOfTheLevelReleasesEveryParticle)
{
    JournalParticle pooled(journal, "pooled", 10);
    pooled.pool_state = BaseParticle::kPoolUsed;
    manager->Add(&pooled);
    manager->Add(new JournalParticle(journal, "heap", 10));
    // Destroying the manager releases like Clear: the heap particle is deleted and the slot is
    // marked free.
    manager.reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"delete heap"}));
    EXPECT_EQ(pooled.pool_state, BaseParticle::kPoolFree);
}

TEST_F(ParticleManagerTest, MoreThanTwentyPhysicsParticlesAreMany)
{
    for (int i = 0; i < 5; ++i)
        manager->Add(new JournalParticle(journal, "plain", 10));
    for (int i = 0; i < 20; ++i)
        manager->Add(new PhysicsParticle());
    // 25 particles are in the list, but the five plain ones do not count. The 20 physics particles
    // are exactly at the limit, and the 21st passes it.
    EXPECT_FALSE(manager->ManyPhysicsPariscles());
    manager->Add(new PhysicsParticle());
    EXPECT_TRUE(manager->ManyPhysicsPariscles());
}

} // namespace
