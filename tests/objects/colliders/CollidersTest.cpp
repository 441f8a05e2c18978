/*
 * Checks how the collider classes hold or let through the hero and loose bodies, in a level the
 * test writes itself. The fixture puts a registry, the encoded level, pictures and outline texts
 * into a folder of its own, loads the level and lets it run for ten frames before a test starts.
 * Some tests then steer the hero with the input flags and look at where his feet end up; others
 * read slopes and line bodies directly, or hand small balls to the collision callbacks. A callback
 * that returns true lets the body pass, and false holds it.
 */
#include <algorithm>
#include <fstream>
#include <iterator>

#include "support/HeroWorld.h"
#include "objects/colliders/AngularCollider.h"
#include "objects/colliders/DirectionalCollider.h"
#include "objects/colliders/DirectionalPakomanCollider.h"
#include "objects/rides/Mash.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsCircleObject.h"
#include "physics/PhysicsLineObjectStatic.h"
#include "physics/PhysicsStripObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "support/ReusedStorage.h"

namespace {

// The category bit that tells a one-way line from one solid on both sides.
constexpr uint32_t kOneWayBit = 0x100000;

std::string PackFile(const std::string& name)
{
    // Binary mode keeps the picture's bytes unchanged. A file that cannot be opened gives an empty
    // string.
    std::ifstream in(std::string(TOBB_SAMPLE_ASSETS) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An outline text: one open strip of pixel points, then the end line.
std::string Outline(const std::vector<Vector2>& points)
{
    // The lines end in carriage returns alone, and each point is its x and y with a space between.
    std::string text = "outline\r%%Note:\r";
    for (const Vector2& p : points)
        text += std::to_string(p.x) + " " + std::to_string(p.y) + "\r";
    return text + "n\r%%EOF\r";
}

// Ties picture names to classes. The three angular entries differ in ColliderType, where 7 stands
// for a type that gives no slope.
const char* const kRegistry = R"(<?xml version="1.0"?>
<Objects>
<Object File="hero.tga" ClassName="Hero"/>
<Object File="collider.tga" ClassName="Collider"/>
<Object File="moving_collider.tga" ClassName="MovingObjectCollider"/>
<Object File="dir_collider.tga" ClassName="DirectionalCollider"/>
<Object File="dir_pako_collider.tga" ClassName="DirectionalPakomanCollider"/>
<Object File="angle_collider.tga" ClassName="AngularCollider" ColliderType="1"/>
<Object File="angle_down.tga" ClassName="AngularCollider" ColliderType="2"/>
<Object File="angle_odd.tga" ClassName="AngularCollider" ColliderType="7"/>
<Object File="patch.tga" ClassName="PatchColliderObject"/>
<Object File="mash.tga" ClassName="Mash"/>
</Objects>
)";

// The key picks the registry entry and the picture what is drawn. They are the same unless a
// picture is given, which lets angle_down.tga and angle_odd.tga borrow the picture of
// angle_collider.tga.
LevelWriter::Object Placed(const std::string& key, std::vector<Vector2> points, const std::string& picture = "")
{
    LevelWriter::Object o;
    o.key = key;
    o.plain_decoration = false;
    o.record.picture = picture.empty() ? key : picture;
    o.record.points = std::move(points);
    return o;
}

// Ground (top at y 100) from x 0 to 3840 and one of each collider along it.
LevelWriter CollidersLevel()
{
    // Box2 takes the upper corner first and the lower one second, here and in the boxes the tests
    // search.
    LevelWriter writer(Box2(Vector2(4000.0f, 2000.0f), Vector2(0.0f, 0.0f)));
    // Scaled about the picture's centre: 1920 units square, its top at 100.
    LevelWriter::Object ground = Placed("collider.tga", {Vector2(928.0f, -892.0f)});
    // The 64 unit picture has its centre at (960, -860). Grown 30 times it reaches 960 units each
    // way: x from 0 to 1920 and the top at -860 + 960 = 100.
    ground.record.scale = 30.0f;
    writer.Add(ground);
    LevelWriter::Object second = ground;
    // Moved by exactly one scaled width, 1920, so the two blocks meet without a gap and the ground
    // ends at 3840.
    second.record.points = {Vector2(2848.0f, -892.0f)};
    writer.Add(second);
    writer.Add(Placed("hero.tga", {Vector2(40.0f, 100.0f)}));
    // The points place the first and the last tile. With a tile 64 wide the floor runs from 300 to
    // 564.
    writer.Add(Placed("dir_collider.tga", {Vector2(300.0f, 300.0f), Vector2(500.0f, 300.0f)}));
    writer.Add(Placed("dir_pako_collider.tga", {Vector2(800.0f, 100.0f)}));
    writer.Add(Placed("moving_collider.tga", {Vector2(1100.0f, 100.0f)}));
    writer.Add(Placed("angle_collider.tga", {Vector2(1400.0f, 100.0f)}));
    // The other two slopes hang at 600 and 900, clear of the hero's way along the ground.
    writer.Add(Placed("angle_down.tga", {Vector2(1400.0f, 600.0f)}, "angle_collider.tga"));
    writer.Add(Placed("angle_odd.tga", {Vector2(1400.0f, 900.0f)}, "angle_collider.tga"));
    writer.Add(Placed("mash.tga", {Vector2(1800.0f, 200.0f)}));
    // One patch for each way to treat an outline: plain, tagged [NoDir] and mirrored.
    const struct {
        float x;
        const char* tag;
        bool flip;
    } patches[] = {{2400.0f, "", false}, {2600.0f, "[NoDir]", false}, {2800.0f, "", true}};
    for (const auto& p : patches) {
        LevelWriter::Object patch = Placed("patch.tga", {Vector2(p.x, 600.0f)});
        patch.record.tag = p.tag;
        patch.record.flip_x = p.flip;
        writer.Add(patch);
    }
    return writer;
}

// A small loose body of category 1, in the level's physics while it lives.
class Ball : public PhysicsCircleObject {
public:
    Ball(const Vector2& centre, const Vector2& velocity) : PhysicsCircleObject(centre, 10.0f)
    {
        // The category is in place before the body joins the physics, so it never takes part
        // without it.
        GetObject()->properties.category = 1;
        PhysicsSystem::Instance()->Add(this);
        SetVelocity(velocity);
    }
    Box2 GetCameraBox() const override { return GetAABB(); }
};

class CollidersTest : public HeroWorld {
protected:
    void SetUp() override
    {
        HeroWorld::SetUp();
        // One 64 unit picture serves for the patch too. Its outline is a single line at half
        // height, so a patch placed at 600 has its line at 632.
        const std::string picture = PackFile("collider.tga");
        UseOwnFolder({
            {"orrin_objects.xml", kRegistry},
            {"colliders.bin", Encode(CollidersLevel())},
            {"patch.tga", picture},
            {"patch.ai", Outline({Vector2(0.0f, 32.0f), Vector2(64.0f, 32.0f)})},
            {"mash.tga", PackFile("dir_collider.tga")},
            {"mash.ai", Outline({Vector2(0.0f, 0.0f), Vector2(64.0f, 0.0f), Vector2(64.0f, 16.0f),
                                 Vector2(0.0f, 16.0f)})},
        });
        LoadLevel(0, "colliders.bin");
        // Gives the level time to settle; by now the plain box colliders are expected to have left
        // their lines behind and gone.
        Frames(10);
    }

    void TearDown() override
    {
        // Some tests end with a run key still held, so the keys are released before the world goes
        // down.
        input.left = input.right = false;
        HeroWorld::TearDown();
    }

    // The first object of the class name, or null when there is none or it is of another type.
    // Callers assert on it before use.
    template <class T>
    T* Only(const std::string& name)
    {
        const std::deque<GameObject*> found = game->GetObjects(name);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }

    // The one-way line bodies (and the others) whose ends lie in the box.
    std::vector<PhysicsLineObjectStatic*> LinesIn(const Box2& box) const
    {
        // Both ends must lie inside, so a long line that merely crosses the box, such as one of
        // the ground, is not picked up.
        std::vector<PhysicsLineObjectStatic*> found;
        for (PhysicsLineObjectStatic* line : ColliderSystem::Instance()->lineObjects)
            if (box.TestIntersection(line->segment.a) && box.TestIntersection(line->segment.b))
                found.push_back(line);
        return found;
    }
};

TEST_F(CollidersTest, TheHeroJumpsUpThroughTheOneWayFloorAndStandsOnIt)
{
    auto* floor = Only<DirectionalCollider>("DirectionalCollider");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->GetBox().min, Vector2(300.0f, 300.0f));
    EXPECT_EQ(floor->GetBox().max, Vector2(564.0f, 316.0f));
    // He starts on the ground below the floor, so he has to pass through it from beneath before he
    // can land on its top, 16 units above 300.
    PlaceHero(Vector2(400.0f, 100.0f));
    hero->OnJumpTouchBeg();
    Frames(90);
    EXPECT_NEAR(Feet(), 316.0f, 2.0f);
    EXPECT_TRUE(hero->CanJump());
    // Well past the 200 frames of one sighting, it still stands there.
    Frames(240);
    EXPECT_NEAR(Feet(), 316.0f, 2.0f);
}

TEST_F(CollidersTest, TheHeroWallLetsTheHeroPassRightwardsOnly)
{
    // The wall stands at 800 to 816. The first run starts left of it and must get across; the
    // second starts right of it and must be held.
    const struct {
        float from;
        bool right;
        bool beyond;
    } cases[] = {{680.0f, true, true}, {900.0f, false, false}};
    for (const auto& c : cases) {
        PlaceHero(Vector2(c.from, 100.0f));
        input.right = c.right;
        input.left = !c.right;
        Frames(60);
        input.left = input.right = false;
        const float x = hero->GetAABB().GetCentre().x;
        // Across means past the far side for the way he runs: over 816 going right, under 800
        // going left. The comparison with the table covers both outcomes.
        EXPECT_EQ(c.right ? x > 816.0f : x < 800.0f, c.beyond) << c.from;
    }
}

TEST_F(CollidersTest, BoxCollidersHandOverTheirLinesAndLeave)
{
    // The objects themselves are gone, yet the ground they made still carries the hero below.
    EXPECT_TRUE(game->GetObjects("Collider").empty());
    EXPECT_TRUE(game->GetObjects("MovingObjectCollider").empty());
    // The hero walks through the props' box.
    PlaceHero(Vector2(1020.0f, 100.0f));
    input.right = true;
    Frames(30);
    // The box spans 1100 to 1164, so with his left edge beyond 1164 he has gone all the way
    // through. His feet at 100 show that he did not climb over it.
    EXPECT_GT(hero->GetAABB().min.x, 1164.0f);
    EXPECT_NEAR(Feet(), 100.0f, 2.0f);
}

// The slope starts at x 1400 and climbs from 100 to 164; a hero stopped at its foot would stay at
// 100.
TEST_F(CollidersTest, TheHeroRunsUpTheSlope)
{
    PlaceHero(Vector2(1360.0f, 100.0f));
    input.right = true;
    Frames(20);
    // Half way up the 128 x 64 slope, standing on it.
    EXPECT_GT(Feet(), 120.0f);
    EXPECT_TRUE(hero->CanJump());
}

TEST_F(CollidersTest, TheColliderTypePicksTheDiagonal)
{
    // Type 1 rises to the right, type 2 falls to the right, and type 7 leaves the line at zero.
    const struct {
        const char* key;
        Line2 slope;
    } cases[] = {
        {"angle_collider.tga", Line2(Vector2(1400.0f, 100.0f), Vector2(1528.0f, 164.0f))},
        {"angle_down.tga", Line2(Vector2(1400.0f, 664.0f), Vector2(1528.0f, 600.0f))},
        {"angle_odd.tga", Line2(Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f))},
    };
    std::deque<GameObject*> slopes = game->GetObjects("AngularCollider");
    // Asserted before the loop, which pairs slopes and cases by index: the objects are expected in
    // the order the level lists them.
    ASSERT_EQ(slopes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Line2& slope = dynamic_cast<AngularCollider*>(slopes[i])->GetSlope();
        EXPECT_EQ(slope.a, cases[i].slope.a) << cases[i].key;
        EXPECT_EQ(slope.b, cases[i].slope.b) << cases[i].key;
    }
}

TEST_F(CollidersTest, OutlineLinesAreOneWayUnlessNoDirAndKeepTheirSideWhenFlipped)
{
    const struct {
        float x;
        bool oneWay;
    } cases[] = {{2400.0f, true}, {2600.0f, false}, {2800.0f, true}};
    for (const auto& c : cases) {
        // The box reaches one unit past the 64 unit line on both sides and from 620 to 640 in
        // height, so it holds the line at 632 and nothing of the neighbours 200 units away.
        const std::vector<PhysicsLineObjectStatic*> lines =
            LinesIn(Box2(Vector2(c.x + 65.0f, 640.0f), Vector2(c.x - 1.0f, 620.0f)));
        ASSERT_EQ(lines.size(), 1u) << c.x;
        const Line2& s = lines[0]->segment;
        EXPECT_EQ((lines[0]->GetObject()->properties.category & kOneWayBit) != 0, c.oneWay) << c.x;
        // Mirroring happens within the picture's own width, so the flipped patch still begins at
        // its x.
        EXPECT_NEAR(std::min(s.a.x, s.b.x), c.x, 0.01f);
        EXPECT_NEAR(s.a.y, 632.0f, 0.01f);
        // Left to right either way: the solid side faces up.
        EXPECT_LT(s.a.x, s.b.x) << c.x;
    }
}

TEST_F(CollidersTest, TheMashSinksUnderTheHeroAndSpringsBack)
{
    auto* mash = Only<Mash>("Mash");
    ASSERT_NE(mash, nullptr);
    // It starts pressed and rises for a fifth of a second.
    Frames(20);
    // Measured rather than assumed, since the later heights are compared with it: placed at 200,
    // the 16 unit plate has its top near 216.
    const float rest = mash->GetBody()->GetAABB().max.y;
    EXPECT_NEAR(rest, 216.0f, 1.0f);
    // Up through it from below, then down onto it.
    PlaceHero(Vector2(1810.0f, 100.0f));
    hero->OnJumpTouchBeg();
    Frames(120);
    EXPECT_TRUE(hero->CanJump());
    // A factor of 1 is fully pressed, which lowers the plate by 15 units and the hero with it.
    EXPECT_NEAR(mash->GetSinkFactor(), 1.0f, 1e-6f);
    EXPECT_NEAR(mash->GetBody()->GetAABB().max.y, rest - 15.0f, 1.5f);
    EXPECT_NEAR(Feet(), rest - 15.0f, 2.5f);
    // Off it: 24 frames still pressed, then back up over a fifth of a second.
    hero->MoveTo(Vector2(1600.0f, 160.0f));
    // Twenty frames are fewer than the 24 it stays pressed, so it must not have moved yet.
    Frames(20);
    EXPECT_NEAR(mash->GetBody()->GetAABB().max.y, rest - 15.0f, 1.5f);
    // At 40 frames it is back: 24 pressed and about 12 rising make 36.
    Frames(20);
    EXPECT_NEAR(mash->GetBody()->GetAABB().max.y, rest, 1.0f);
}

// The colliders remember how a body met them. A new body at the same address must be judged
// afresh, or it would inherit the answer given to the old one.
TEST_F(CollidersTest, ABodyMadeWhereADeletedOneLayIsNotTakenForIt)
{
    auto* floor = Only<DirectionalCollider>("DirectionalCollider");
    auto* sideways = Only<DirectionalPakomanCollider>("DirectionalPakomanCollider");
    auto* mash = Only<Mash>("Mash");
    ASSERT_TRUE(floor && sideways && mash);
    // Each Make puts the next ball into the same storage, so the ball made before must not be used
    // afterwards.
    ReusedStorage<Ball> slot;
    const Vector2 still(0.0f, 0.0f);
    // Seen above the one-way floor, a body stands on it; the next one there
    // comes from below and passes.
    Ball* above = slot.Make(Vector2(400.0f, 330.0f), still);
    // The update lets the floor see the ball above it: with a radius of 10 its bottom is at 320,
    // over the top at 316.
    floor->Update();
    EXPECT_FALSE(floor->OnCollisionAdv(above, still));
    // At 290 the new ball's centre is below the floor's underside at 300, so it must pass although
    // its address was just seen above.
    EXPECT_TRUE(floor->OnCollisionAdv(slot.Make(Vector2(400.0f, 290.0f), still), still));
    // A body at rest is held by the hero wall; the next one runs right and passes.
    const Vector2 wall = sideways->GetBox().GetCentre();
    EXPECT_FALSE(sideways->OnCollisionAdv(slot.Make(wall, still), wall));
    // The speed tells the two balls apart; their place is the same.
    EXPECT_TRUE(sideways->OnCollisionAdv(slot.Make(wall, Vector2(100.0f, 0.0f)), wall));
    // The mash lets a body from below through; the next one comes from above.
    const Vector2 top(1830.0f, mash->GetBody()->GetAABB().max.y);
    // The plate may still be rising at this point, so the contact is put at the top its body has
    // now. The rest of the contact stays zero.
    dContact contact{};
    contact.geom.pos[0] = top.x;
    contact.geom.pos[1] = top.y;
    EXPECT_TRUE(mash->OnCollisionAdv(slot.Make(top - Vector2(0.0f, 40.0f), still), mash->GetBody(), contact));
    // At 40 units from the top, a ball of radius 10 is clear of the plate on either side, so there
    // is no doubt which side it comes from.
    EXPECT_FALSE(mash->OnCollisionAdv(slot.Make(top + Vector2(0.0f, 40.0f), still), mash->GetBody(), contact));
}

}  // namespace
