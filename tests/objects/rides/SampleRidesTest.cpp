/*
 * Loads levels of the sample pack by name and checks the rides placed in them: first how many
 * there are and in what state, then how they behave once frames run. Rides are gathered by class
 * name and cast to their type, and they belong to the loaded level. The rail checks compare a
 * ride's height with the rail interpolated under its own x.
 */
#include <algorithm>
#include <string>

#include "effects/decoration/Relsa.h"
#include "objects/rides/AngularJumper.h"
#include "objects/rides/BidirElevator.h"
#include "objects/rides/BigElevatorV.h"
#include "objects/rides/BokJumper.h"
#include "objects/rides/BokJumper2.h"
#include "objects/rides/DirJumper.h"
#include "objects/rides/Karusel.h"
#include "objects/rides/Matras.h"
#include "objects/rides/PathElevator.h"
#include "objects/rides/Telezka.h"
#include "objects/rides/WaterPatchedLog.h"
#include "physics/PhysicsLineObjectStatic.h"
#include "support/HeroWorld.h"
#include "tools/LevelAssets.h"

namespace {

class SampleRidesTest : public HeroWorld {
protected:
    // LoadLevel takes an index, so the name is turned into its place in the pack's list. An
    // unknown name fails here and loads nothing.
    void Enter(const std::string& name)
    {
        const std::vector<std::string> names = LevelAssets::LevelNames();
        const auto found = std::find(names.begin(), names.end(), name);
        ASSERT_NE(found, names.end());
        LoadLevel(static_cast<int>(found - names.begin()));
    }

    // An object whose class name matches but whose type does not is left out, so a wrong type
    // shows up as a wrong count.
    template <class T>
    std::vector<T*> All(const std::string& className) const
    {
        std::vector<T*> found;
        for (GameObject* o : game->GetObjects(className))
            if (T* t = dynamic_cast<T*>(o))
                found.push_back(t);
        return found;
    }

    // The height of the first rail's top under the x.
    float RailTopAt(const std::string& className, float x) const
    {
        for (GameObject* o : game->GetObjects(className)) {
            // The cast result is used at once, so the class name has to be one whose objects
            // derive from Relsa.
            for (const PhysicsLineObjectStatic* rail : dynamic_cast<Relsa*>(o)->rails) {
                const Line2& s = rail->segment;
                // The segment's ends may come in either order. From (0, 100) to (200, 150), an x
                // of 50 gives 100 + 50 * 50 / 200 = 112.5.
                if (std::min(s.a.x, s.b.x) <= x && x <= std::max(s.a.x, s.b.x))
                    return s.a.y + (s.b.y - s.a.y) * (x - s.a.x) / (s.b.x - s.a.x);
            }
        }
        return -1.0f;
    }
};

TEST_F(SampleRidesTest, Helowin07HoldsEverySpringAndPlatform)
{
    Enter("helowin07.bin");
    const std::vector<AngularJumper*> jumpers = All<AngularJumper>("AngularJumper");
    ASSERT_EQ(jumpers.size(), 3u);
    EXPECT_EQ(std::count_if(jumpers.begin(), jumpers.end(), [](AngularJumper* j) { return j->tag == "NoV"; }), 1);
    EXPECT_EQ(std::count_if(jumpers.begin(), jumpers.end(), [](AngularJumper* j) { return j->rotation != 0.0f; }), 1);
    EXPECT_EQ(All<BokJumper2>("BokJumper2").size(), 1u);
    ASSERT_EQ(All<Matras>("Matras").size(), 1u);
    EXPECT_NE(All<Matras>("Matras").front()->GetChain(), nullptr);
    EXPECT_EQ(All<DirJumper>("DirJumper").size(), 1u);
    const std::vector<BokJumper*> boxes = All<BokJumper>("BokJumper");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(), [](BokJumper* b) { return b->GetAxis().y > 0.9f; }), 1);
    const std::vector<BidirElevator*> shuttles = All<BidirElevator>("BidirElevator");
    ASSERT_EQ(shuttles.size(), 5u);
    const auto shuttlesWith = [&shuttles](auto holds) {
        return std::count_if(shuttles.begin(), shuttles.end(), holds);
    };
    EXPECT_EQ(shuttlesWith([](BidirElevator* s) { return s->GetLegsLeft() == 1; }), 1);
    // With the one shuttle above, these four account for all five.
    EXPECT_EQ(shuttlesWith([](BidirElevator* s) { return s->GetLegsLeft() == -1; }), 4);
    EXPECT_EQ(shuttlesWith([](BidirElevator* s) { return s->IsWaitingForHero(); }), 1);
    EXPECT_EQ(shuttlesWith([](BidirElevator* s) { return s->HasSlider(); }), 1);
    std::vector<std::string> tags;
    for (PathElevator* p : All<PathElevator>("PathElevator"))
        tags.push_back(p->tag);
    // Sorted so that the order of the objects in the level does not matter.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<std::string>{"", "[MoveBack]", "[StopEnd]", "[WaitCM]"}));
    EXPECT_EQ(All<BigElevatorV>("BigElevatorV").size(), 1u);
}

TEST_F(SampleRidesTest, Helowin07MovesInViewOfTheStart)
{
    Enter("helowin07.bin");
    AngularJumper* start = nullptr;
    // The leftmost ride of each kind is picked by its x, so the test does not depend on the order
    // in which the level lists them.
    for (AngularJumper* j : All<AngularJumper>("AngularJumper"))
        if (!start || j->position.x < start->position.x)
            start = j;
    BidirElevator* shuttle = nullptr;
    for (BidirElevator* s : All<BidirElevator>("BidirElevator"))
        if (!shuttle || s->GetPointA().x < shuttle->GetPointA().x)
            shuttle = s;
    PathElevator* platform = nullptr;
    for (PathElevator* p : All<PathElevator>("PathElevator"))
        if (!platform || p->GetPath().front().x < platform->GetPath().front().x)
            platform = p;
    const Vector2 shuttleAt = shuttle->GetAABB().GetCentre();
    const Vector2 platformAt = platform->GetAABB().GetCentre();
    bool stroked = false;
    for (int i = 0; i < 120; ++i) {
        Frame();
        // Latched in every frame, because the stroke may be back at zero by the time the loop
        // ends.
        stroked = stroked || start->GetStroke() > 0.0f;
    }
    // The hero lands on the springboard at once and bounces on it.
    EXPECT_TRUE(stroked);
    // Measures the distance between the first and last positions, not the path travelled, so a
    // change in speed or frame count could catch the shuttle on its way back.
    EXPECT_GT((shuttle->GetAABB().GetCentre() - shuttleAt).Length(), 100.0f);
    EXPECT_GT((platform->GetAABB().GetCentre() - platformAt).Length(), 50.0f);
}

TEST_F(SampleRidesTest, Forest03HasACartOnItsRailAndACarousel)
{
    Enter("forest03.bin");
    const std::vector<Telezka*> carts = All<Telezka>("Telezka");
    ASSERT_EQ(carts.size(), 1u);
    const std::vector<Karusel*> wheels = All<Karusel>("Karusel");
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_EQ(wheels.front()->GetSeats().size(), 4u);
    EXPECT_EQ(wheels.front()->GetSpokeCount(), 8);
    Frames(60);
    // The rail is taken at the wheel's x and not the cart's, since a rail may slope. On a slope a
    // resting circle's centre stands r / cos(angle) above the line, so a radius of 30 at 10
    // degrees gives about 30.5; the 2 units allowed have to cover that.
    const TemplateCricle<Telezka>& wheel = carts.front()->GetWheel(0);
    const float rail = RailTopAt("Relsa", wheel.GetPos().x);
    EXPECT_NEAR(wheel.GetPos().y, rail + wheel.GetCircle().r, 2.0f);
}

TEST_F(SampleRidesTest, Water09HasALogOnItsRailAtTheSurface)
{
    Enter("water09.bin");
    const std::vector<WaterPatchedLog*> logs = All<WaterPatchedLog>("WaterPatchedLog");
    ASSERT_EQ(logs.size(), 1u);
    Frames(60);
    WaterPatchedLog* log = logs.front();
    // The two checks tie together: a centre near 260 that is 30 above the rail means a rail near
    // 230 at this x.
    const float rail = RailTopAt("WaterRelsa", log->GetPos().x);
    EXPECT_NEAR(log->GetPos().y, rail + 30.0f, 2.0f);
    // Afloat: its middle on the pool's surface.
    EXPECT_NEAR(log->GetPos().y, 260.0f, 2.0f);
}

}  // namespace
