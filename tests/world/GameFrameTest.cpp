/*
 * Runs Game::Update and Game::Draw on recording objects and checks which of them are updated,
 * drawn, deactivated or deleted, and in which frame. Add hands a new Probe to the world, which
 * owns it from then on; the probe counts its calls and writes its updates to the shared order
 * list. Frame sets the step and runs one update. Boxes are placed relative to the view that SetUp
 * takes from the camera.
 */
#include "world/Game.h"

#include <memory>

#include <gtest/gtest.h>

#include "app/events/CMethodDelegate.h"
#include "app/engine/GameEngine.h"
#include "world/Camera.h"
#include "world/GameObject.h"
#include "support/LevelFolderTest.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A level object that records what the world does with it.
class Probe : public GameObject {
public:
    Probe(const Box2& box, std::vector<Probe*>* log = nullptr) : box(box), log(log) {}
    ~Probe() override
    {
        // The flag lives outside the probe, because the object's own fields can no longer be read
        // once the world has deleted it.
        if (deleted)
            *deleted = true;
    }

    void Update() override
    {
        ++updates;
        if (log)
            log->push_back(this);
        if (on_update)
            on_update();
    }
    void UpdatePaused() override { ++paused_updates; }
    void Draw() override { ++draws; }
    void RemCam() override { ++removals; }
    int GetZLevel() const override { return z; }
    int GetDrawZlevel() const override { return draw_z; }
    int GetUpdateLevel() const override { return level; }
    Box2 GetCameraBox() const override
    {
        ++box_calls;
        return box;
    }

    Box2 box;
    std::vector<Probe*>* log;
    std::function<void()> on_update;
    bool* deleted = nullptr;
    int z = 0;
    int draw_z = 0;
    int level = 1;
    int updates = 0;
    int paused_updates = 0;
    int draws = 0;
    int removals = 0;
    mutable int box_calls = 0;
};

// A world with a camera at the origin and no other manager: no rooms, so
// only the activation box keeps objects active.
class GameFrameTest : public LevelFolderTest {
protected:
    void SetUp() override
    {
        LevelFolderTest::SetUp();
        game = std::make_unique<Game>();
        game->managers.addManager(new Camera(Box2(Vector2(20000, 4000), Vector2(0, 0))));
        view = Camera::Instance()->GetBox();
    }

    void TearDown() override
    {
        game.reset();
        LevelFolderTest::TearDown();
    }

    void Frame()
    {
        GameEngine::SetDeltaTime(kDt);
        game->Update();
    }

    Probe* Add(const Box2& box)
    {
        Probe* probe = new Probe(box, &order);
        game->Add(probe);
        return probe;
    }

    // A box of 20 x 20 units whose left edge lies dx right of the view.
    Box2 RightOfView(float dx) const
    {
        const Vector2 min(view.max.x + dx, view.GetCentre().y);
        return Box2(min + Vector2(20, 20), min);
    }

    Box2 InView() const { return Box2(view.GetCentre() + Vector2(10, 10), view.GetCentre()); }

    std::unique_ptr<Game> game;
    Box2 view;
    std::vector<Probe*> order;
};

TEST_F(GameFrameTest, ThePauseFlagStopsTheWorldInTheTenthFrame)
{
    Probe* probe = Add(InView());
    game->pause = true;
    std::vector<int> updated;
    for (int frame = 1; frame <= 12; ++frame) {
        const int before = probe->updates;
        Frame();
        if (probe->updates > before)
            updated.push_back(frame);
    }
    // The flag lets nine frames run and stops the world from the tenth, so frames 10 to 12 arrive
    // as three paused updates. The level clock is still at 0 although nine frames updated the
    // probe.
    EXPECT_EQ(updated, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(probe->paused_updates, 3);
    EXPECT_EQ(game->time_scale, 0.0f);
    EXPECT_EQ(game->level_time, 0.0f);
}

TEST_F(GameFrameTest, AFreezeStopsExactlyOnePassAndRunsTheRest)
{
    struct Counter {
        void Tick() { ++ticks; }
        int ticks = 0;
    } counter;
    game->per_frame.Add(new CMethodDelegate0<Counter, void>(&counter, &Counter::Tick));
    Probe* probe = Add(InView());
    // Set during the pass, the freeze cancels the rest of that same pass: per_frame is not raised
    // and the flag is cleared. Set before a frame, as further down, it turns that frame's update
    // into a paused one.
    probe->on_update = [this, probe] {
        if (probe->updates == 1)
            game->freeze = true;
    };
    Frame();
    EXPECT_EQ(counter.ticks, 0);
    EXPECT_FALSE(game->freeze);
    Frame();
    EXPECT_EQ(counter.ticks, 1);
    game->freeze = true;
    Frame();
    EXPECT_EQ(probe->updates, 2);
    EXPECT_EQ(probe->paused_updates, 1);
}

TEST_F(GameFrameTest, TheRoundRobinTests1100ObjectsAFrame)
{
    // Far out of reach: every object leaves the active set in its first frame.
    std::vector<Probe*> few;
    for (int i = 0; i < 5; ++i)
        few.push_back(Add(RightOfView(5000.0f + 100.0f * static_cast<float>(i))));
    Frame();
    for (Probe* p : few) {
        // The first frame may read the boxes too while it deactivates the probes, so the count
        // starts again here.
        p->box_calls = 0;
        EXPECT_EQ(p->removals, 1);
    }
    Frame();
    // 1100 tests shared by 5 objects are 220 each: a short list is walked many times within one
    // frame.
    for (Probe* p : few)
        EXPECT_EQ(p->box_calls, 220);
    EXPECT_TRUE(game->GetActiveObjects().empty());
}

TEST_F(GameFrameTest, ALargeLevelIsSweptEveryFewFrames)
{
    std::vector<Probe*> many;
    for (int i = 0; i < 3000; ++i)
        many.push_back(Add(RightOfView(5000.0f)));
    Frame();
    for (Probe* p : many)
        p->box_calls = 0;
    // With 3000 objects, 1100 tests do not complete a round, so no probe is tested twice in a
    // frame; three frames make 3300 tests and reach each probe at least once.
    for (int frame = 0; frame < 3; ++frame) {
        std::vector<int> before;
        for (Probe* p : many)
            before.push_back(p->box_calls);
        Frame();
        for (size_t i = 0; i < many.size(); ++i)
            ASSERT_LE(many[i]->box_calls - before[i], 1) << i;
    }
    for (Probe* p : many)
        ASSERT_GE(p->box_calls, 1);
}

TEST_F(GameFrameTest, ActivationReachesTwoHundredUnitsBesideTheView)
{
    Probe* near = Add(RightOfView(150.0f));
    Probe* far = Add(RightOfView(350.0f));
    Frame();
    EXPECT_EQ(game->GetActiveObjects().count(near), 1u);
    EXPECT_EQ(game->GetActiveObjects().count(far), 0u);
    // It lies near enough to stay active, yet outside the view, and is not updated.
    EXPECT_EQ(near->updates, 0);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(game->GetActiveObjects().count(far), 0u);
    EXPECT_EQ(far->removals, 1);
}

TEST_F(GameFrameTest, UpdatesRunByUpdateLevelAndLevelThreeIsOnlyDrawn)
{
    Probe* late = Add(InView());
    late->level = 2;
    Probe* never = Add(InView());
    never->level = 3;
    Probe* first = Add(InView());
    first->level = 0;
    Probe* middle = Add(InView());
    Frame();
    // The probes were added with levels 2, 3, 0 and 1, so this order cannot come from insertion.
    EXPECT_EQ(order, (std::vector<Probe*>{first, middle, late}));
    game->Draw();
    EXPECT_EQ(never->draws, 1);
    EXPECT_EQ(never->updates, 0);
}

TEST_F(GameFrameTest, MultiLevelObjectsAreDrawnInTheirOwnZLevelOnly)
{
    Probe* multi = Add(InView());
    multi->draw_z = Game::kMultiZ;
    multi->z = 4;
    Probe* listed = Add(InView());
    listed->draw_z = -15;
    Frame();
    game->Draw();
    // A kMultiZ object sits in one list of its own and is drawn when the pass reaches its
    // GetZLevel, here 4, hence once and not once per level.
    EXPECT_EQ(multi->draws, 1);
    EXPECT_EQ(listed->draws, 1);
    EXPECT_EQ(game->GetDrawList(Game::kMultiZ).size(), 1u);
    EXPECT_EQ(game->GetDrawList(-15).size(), 1u);
    EXPECT_TRUE(multi->drawn && multi->seen && multi->in_view);
}

TEST_F(GameFrameTest, ARerunAsksForOneSecondPassAtTenMilliseconds)
{
    Probe* probe = Add(InView());
    probe->on_update = [this] { game->rerun = true; };
    Frame();
    // The probe asks again during the second pass, yet the count stops at 2: a rerun cannot
    // request another, and the request does not reach the next frame.
    EXPECT_EQ(probe->updates, 2);
    EXPECT_FLOAT_EQ(GameEngine::GetDeltaTime(), 0.01f);
    probe->on_update = nullptr;
    Frame();
    EXPECT_EQ(probe->updates, 3);
    EXPECT_FALSE(game->rerun);
}

TEST_F(GameFrameTest, DeadActiveObjectsAreDeletedInTheNextPass)
{
    bool deleted = false;
    Probe* probe = Add(InView());
    probe->deleted = &deleted;
    Frame();
    probe->alive = false;
    Frame();
    // Once the flag is set probe dangles, so the remaining checks look at the world's lists.
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(game->GetAllObjects().empty());
    EXPECT_TRUE(game->GetUpdateList().empty());
}

} // namespace
