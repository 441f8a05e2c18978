/*
 * Checks barrels and bomb barrels in flat levels built for each test: what they hold and throw
 * out, what breaks them and after what delay, and how the camera follows them. A test writes
 * barrels into a level, finds them again by position once it is loaded, then sets them off with a
 * stomp, a raised explosion, a fall or a press and steps the world until the result shows. Blasts
 * recorded by the fixture and a mark of the objects already present tell what each event added. A
 * broken barrel leaves the world one update later, which limits how long its pointer may be read.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/events/DelegateProvider.h"
#include "app/log/Globals.h"
#include "player/PlayersManager.h"
#include "graphics/DXRenderSystem.h"
#include "hero/pickups/PhysicsMonetka.h"
#include "objects/containers/Barrel.h"
#include "objects/containers/BarrelBomb.h"
#include "objects/crushers/Press.h"
#include "support/FlatWorld.h"
#include "support/VectorNear.h"
#include "tools/Manifest.h"
#include "world/Camera.h"

namespace {

// The barrel's picture as the pack holds it.
const float kBarrelWidth = static_cast<float>(Manifest::FindPicture("barrel.tga")->width);
const float kBarrelHeight = static_cast<float>(Manifest::FindPicture("barrel.tga")->height);
// A fuse at or below this has run out. An unlit fuse reads -1 and would pass too, so wait for it
// to be lit first.
constexpr float kRunningOut = 1e-6f;

class BarrelTest : public FlatWorld {
protected:
    static LevelWriter::Object BarrelAt(float x, const std::string& name = "", float y = kGround,
                                        const std::string& key = "barrel.tga")
    {
        // Callers give the middle of the barrel, while the record wants its left edge; y is the
        // bottom.
        return Put(key, key, Vector2(x - kBarrelWidth / 2.0f, y), name, 1);
    }

    static LevelWriter::Object BombAt(float x) { return BarrelAt(x, "", kGround, "barrel_bomb.tga"); }

    // The barrel (bomb barrels too) whose body is centred at x.
    Barrel* BarrelNear(float x) const
    {
        // Looks through the objects of all classes and casts, so bomb barrels are found as well.
        // The first one within a unit of x is returned, or null, so call it before the barrel has
        // moved.
        for (GameObject* object : game->GetAllObjects()) {
            Barrel* barrel = dynamic_cast<Barrel*>(object);
            if (barrel && std::fabs(barrel->GetAABB().GetCentre().x - x) < 1.0f)
                return barrel;
        }
        return nullptr;
    }

    Vector2 CentreOf(Barrel* barrel) const { return barrel->GetAABB().GetCentre(); }

    // The hero's feet this far over the barrel's top, falling from rest.
    void DropHeroOn(Barrel* barrel, float height)
    {
        const Box2 box = barrel->GetAABB();
        const Box2 body = hero->GetAABB();
        // MoveTo takes the centre of the body, hence the half height added to the place of the
        // feet.
        hero->MoveTo(Vector2(box.GetCentre().x, box.max.y + height + body.GetHalfSize().y));
        // Clears any speed left over, so that the landing speed follows from the height alone.
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    }

    // Raised without a source, as a blast that belongs to no object.
    void Explode(const Vector2& centre, float radius) { game->explosion.Raise(nullptr, centre, radius); }

    // The frame of the first blast from this source, or -1 while there is none.
    int BlastFrameOf(const GameObject* source) const
    {
        for (const Blast& b : blasts)
            if (b.source == source)
                return b.frame;
        return -1;
    }

    // The classes of the objects numbered after the barrel's number, in order.
    std::vector<std::string> ThrownBy(int number, const std::set<uint64_t>& mark) const
    {
        // Sorted by number, which gives the order in which the things were thrown. Objects whose
        // serial is in the mark were there before and are left out, even if their number fits.
        std::map<int, std::string> thrown;
        for (GameObject* object : game->GetAllObjects())
            if (!mark.count(object->serial) && object->obj_num > number && object->obj_num < number + 100)
                thrown[object->obj_num] = object->GetClassName();
        std::vector<std::string> classes;
        int expected = number + 1;
        for (const auto& t : thrown) {
            // The numbers must follow the barrel's without a gap: a barrel numbered 7 throws out
            // 8, 9 and so on.
            EXPECT_EQ(t.first, expected++);
            classes.push_back(t.second);
        }
        return classes;
    }
};

TEST_F(BarrelTest, TheContentsAreTheNameWithoutItsTagsAndFiveCoinsForNone)
{
    // Tags in brackets are cut out wherever they stand, so [Exp]H[Camera]P leaves HP. A bracket
    // that is never closed is kept as text, and a name with nothing left means five coins. Long
    // lists are not shortened at this point.
    const struct {
        const char* name;
        const char* contents;
    } cases[] = {
        {"", "CCCCC"},           {"PH", "PH"},      {"HH", "HH"},      {"[Camera]", "CCCCC"},
        {"PH[Exp]", "PH"},       {"[Exp]H[Camera]P", "HP"}, {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},
        {"[Open", "[Open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Barrel::ContentsOf(c.name), c.contents);
    }
}

TEST_F(BarrelTest, ABrokenBarrelThrowsOutWhatItsNameLists)
{
    // Whether a heart is given is partly chance, so two outcomes are allowed. When it is withheld
    // in PH, both things become coins. In HH at most the first comes as a heart, and of a list of
    // twelve letters ten things are thrown.
    const struct Case {
        const char* name;
        // Either list, as the heart rule decides.
        std::vector<std::string> given;
        std::vector<std::string> withheld;
    } cases[] = {
        {"", std::vector<std::string>(5, "PhysicsMonetka"), std::vector<std::string>(5, "PhysicsMonetka")},
        {"PH", {"PonchikBonus", "HeartBonus"}, {"PhysicsMonetka", "PhysicsMonetka"}},
        {"HH", {"HeartBonus", "PhysicsMonetka"}, {"PhysicsMonetka", "PhysicsMonetka"}},
        {"[Camera]", std::vector<std::string>(5, "PhysicsMonetka"), std::vector<std::string>(5, "PhysicsMonetka")},
        {"CCCCCCCHCCCC",
         {"PhysicsMonetka", "PhysicsMonetka", "PhysicsMonetka", "PhysicsMonetka", "PhysicsMonetka",
          "PhysicsMonetka", "PhysicsMonetka", "HeartBonus", "PhysicsMonetka", "PhysicsMonetka"},
         std::vector<std::string>(10, "PhysicsMonetka")},
    };
    std::vector<LevelWriter::Object> barrels;
    for (size_t i = 0; i < std::size(cases); ++i)
        barrels.push_back(BarrelAt(600.0f + 100.0f * static_cast<float>(i), cases[i].name));
    Load(Level(300.0f, barrels));
    // The blasts and the things thrown about must not kill the hero while the barrels are broken
    // one by one.
    hero->immune = true;
    Steps(5);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Barrel* barrel = BarrelNear(600.0f + 100.0f * static_cast<float>(i));
        ASSERT_NE(barrel, nullptr);
        const int number = barrel->obj_num;
        // Taken just before the blast, so what the earlier barrels threw out is not counted again.
        const std::set<uint64_t> mark = Mark();
        // A blast of radius 10 at the centre breaks this barrel at the next step and does not
        // reach the neighbours 100 units away.
        Explode(CentreOf(barrel), 10.0f);
        Step();
        const std::vector<std::string> thrown = ThrownBy(number, mark);
        EXPECT_TRUE(thrown == c.given || thrown == c.withheld) << thrown.size();
        EXPECT_TRUE(game->GetObjects("Barrel").size() == std::size(cases) - i - 1);
    }
}

TEST_F(BarrelTest, OnlyAStompFasterThan200BreaksTheBarrelAndBouncesTheHero)
{
    Load(Level(300.0f, {BarrelAt(1000.0f), BarrelAt(1300.0f)}));
    Barrel* soft = BarrelNear(1000.0f);
    Barrel* hard = BarrelNear(1300.0f);
    ASSERT_NE(soft, nullptr);
    ASSERT_NE(hard, nullptr);
    // From 8 units the hero lands at about 150 units/s.
    DropHeroOn(soft, 8.0f);
    Steps(40);
    EXPECT_TRUE(soft->IsIntact());
    EXPECT_TRUE(hero->CanJump());
    DropHeroOn(hard, 100.0f);
    // Stops at the step of the break, so the bounce is measured before gravity has worn it down.
    const int steps = StepsUntil([hard] { return !hard->IsIntact(); }, 60);
    ASSERT_LE(steps, 60);
    // The bounce of SetJump(300).
    EXPECT_NEAR(hero->GetVelocity().y, 493.5f, 60.0f);
    EXPECT_EQ(game->GetObjects("Barrel").size(), 1u);
}

TEST_F(BarrelTest, ABarrelInABlast200UnitsAwayBreaksASecondLaterAndOneOutsideItStays)
{
    Load(Level(300.0f, {BarrelAt(1000.0f), BarrelAt(1500.0f)}));
    Barrel* near = BarrelNear(1000.0f);
    Barrel* far = BarrelNear(1500.0f);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    // The blast is centred at 1200: 200 units from the near barrel, within its radius of 250, and
    // 300 from the far one.
    Explode(CentreOf(near) + Vector2(200.0f, 0.0f), 250.0f);
    EXPECT_TRUE(near->IsBreakPending());
    // The delay grows with the distance: 200 units give a second, and in the bomb test below 100
    // units give half of one.
    EXPECT_FLOAT_EQ(near->GetBreakDelay(), 1.0f);
    EXPECT_FALSE(far->IsBreakPending());
    const int steps = StepsUntil([near] { return !near->IsIntact(); }, 90);
    // Allows for a step more or less, since a timer is only looked at once per update.
    EXPECT_NEAR(steps * kDt, 1.0f, 1.5f * kDt);
    EXPECT_TRUE(far->IsIntact());
}

TEST_F(BarrelTest, AStompLightsABombBarrelsFuseAndItsBlastSetsOffTheNextOneHalfASecondLater)
{
    Load(Level(300.0f, {BombAt(1000.0f), BombAt(1100.0f)}));
    auto* first = dynamic_cast<BarrelBomb*>(BarrelNear(1000.0f));
    auto* second = dynamic_cast<BarrelBomb*>(BarrelNear(1100.0f));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    hero->immune = true;
    // A bomb barrel holds nothing.
    EXPECT_EQ(first->GetContents(), "");
    DropHeroOn(first, 100.0f);
    // The fuse reads -1 until the stomp lights it.
    ASSERT_LE(StepsUntil([first] { return first->GetFuse() != -1.0f; }, 60), 60);
    const int lit = frame;
    // No bounce of SetJump(300).
    EXPECT_LT(hero->GetVelocity().y, 300.0f);
    Steps(10);
    // Setting off a lit bomb must not start its fuse again. Ten steps after lighting it should
    // show about 1.02, not a fresh 1.2.
    first->SetDestruct();
    EXPECT_NEAR(first->GetFuse(), 1.2f - 10.0f * kDt - kDt, kDt);
    // Taken before the blast, so that anything either bomb throws out would show up at the end.
    const std::set<uint64_t> mark = Mark();
    StepsUntil([first] { return first->GetFuse() <= kRunningOut; }, 120);
    const int ranOut = frame;
    // The fuse of 1.2 seconds is 72 steps long.
    EXPECT_NEAR((ranOut - lit) * kDt, 1.2f, 1.5f * kDt);
    Step();
    // The blast comes one frame after the fuse has run out. The broken bomb can still be read
    // below, as no further update has passed.
    ASSERT_EQ(BlastFrameOf(first), ranOut + 1);
    // A radius of 130 reaches the second bomb, 100 units away.
    EXPECT_EQ(blasts.front().radius, 130.0f);
    // It was broken before its own blast went off, so that blast left it alone.
    EXPECT_FALSE(first->IsIntact());
    EXPECT_FALSE(first->IsBreakPending());
    EXPECT_TRUE(second->IsBreakPending());
    // Half a second for 100 units, less the step that may already have gone by.
    EXPECT_NEAR(second->GetBreakDelay(), 0.5f, kDt + 1e-3f);
    const int exploded = frame;
    StepsUntil([this, second] { return BlastFrameOf(second) >= 0; }, 60);
    // The second bomb goes off by the delay from the blast, without burning a fuse of 1.2 seconds
    // first.
    EXPECT_NEAR((BlastFrameOf(second) - exploded) * kDt, 0.5f, 1.5f * kDt);
    for (const char* kind : {"PhysicsMonetka", "HeartBonus", "PonchikBonus"})
        EXPECT_TRUE(AddedSince(mark, kind).empty()) << kind;
}

TEST_F(BarrelTest, ACrashAboveItsSpeedOrABarrelFallingOnItBreaksIt)
{
    // The cases come in pairs, one speed below the limit and one above it. The tagged barrel's
    // speeds are half those of the plain one.
    const struct Case {
        const char* what;
        const char* name;
        // Falling at this speed from just over the ground, or over a barrel.
        float speed;
        bool ontoABarrel;
        bool breaks;
    } cases[] = {
        {"onto the ground at 300", "", 300.0f, false, false},
        {"onto the ground at 900", "", 900.0f, false, true},
        // A barrel tagged to explode crashes at half the speed.
        {"tagged, onto the ground at 150", "[Exp]", 150.0f, false, false},
        {"tagged, onto the ground at 450", "[Exp]", 450.0f, false, true},
        // A barrel never crashes on a barrel; the one below breaks when it
        // lands on its top faster than 450 (off its corners, which count as
        // its sides: the falling one is a little to the right).
        {"onto a barrel at 300", "", 300.0f, true, false},
        {"onto a barrel at 600", "", 600.0f, true, true},
    };
    // The cases stand 500 units apart, so that none disturbs the next.
    const auto placeOf = [](size_t i) { return 700.0f + 500.0f * static_cast<float>(i); };
    std::vector<LevelWriter::Object> barrels;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const float shift = c.ontoABarrel ? 20.0f : 0.0f;
        // The falling barrel starts 4 units above what it will hit, so it lands at nearly the
        // speed it is given below.
        barrels.push_back(BarrelAt(placeOf(i) + shift, c.name, kGround + 4.0f + (c.ontoABarrel ? kBarrelHeight : 0.0f)));
        if (c.ontoABarrel)
            barrels.push_back(BarrelAt(placeOf(i)));
    }
    Load(Level(300.0f, barrels));
    // Per case the barrel that may break: the falling one, or the one below.
    std::vector<Barrel*> watched;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Barrel* falling = nullptr;
        Barrel* below = nullptr;
        for (GameObject* object : game->GetObjects("Barrel")) {
            auto* barrel = static_cast<Barrel*>(object);
            // Within 30 units covers the shift of 20. Of the barrels found there, the one whose
            // bottom is over 2 units above the ground is the falling one, since it starts 4 up.
            if (std::fabs(CentreOf(barrel).x - placeOf(i)) < 30.0f)
                (barrel->GetAABB().min.y > kGround + 2.0f ? falling : below) = barrel;
        }
        ASSERT_NE(falling, nullptr) << cases[i].what;
        // Given after loading, because a record places a barrel at rest.
        falling->SetVelocity(Vector2(0.0f, -cases[i].speed));
        watched.push_back(cases[i].ontoABarrel ? below : falling);
        ASSERT_NE(watched.back(), nullptr) << cases[i].what;
    }
    // A broken barrel leaves the world at the next update: each is looked
    // at only until it breaks.
    std::vector<bool> broken(std::size(cases), false);
    for (int step = 0; step < 30; ++step) {
        Step();
        for (size_t i = 0; i < std::size(cases); ++i)
            broken[i] = broken[i] || !watched[i]->IsIntact();
    }
    size_t breaking = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(broken[i], cases[i].breaks) << cases[i].what;
        breaking += cases[i].breaks ? 1 : 0;
    }
    // No other barrel broke.
    EXPECT_EQ(game->GetObjects("Barrel").size(), barrels.size() - breaking);
}

// The hearts the display shows, as the level asks for them.
class ShownHearts {
public:
    // The level asks for the hearts through an event. Count answers with the field as it stands at
    // that moment, so a test can change it between questions.
    explicit ShownHearts(Game& game) { game.display.hearts_asked.Add(delegates.NewDelegate(this, &ShownHearts::Count)); }
    int32_t Count() { return hearts; }
    int32_t hearts = 1;

private:
    DelegateProvider delegates;
};

TEST_F(BarrelTest, AHeartComesOnceInFiveOrOnceInTenForAWellSuppliedPlayerOrAStingyLevel)
{
    // The share of hearts is one in five and drops to one in ten for the two named level files,
    // for a rich player from the seventh level on and for one who already has two hearts there.
    // The coins that count as rich fall with the level: 600 are still few on the seventh and
    // enough on the nineteenth.
    const struct {
        const char* what;
        int money, hearts, level;
        const char* file;
        double share;
    } cases[] = {
        {"first level, no coins", 0, 1, 0, "", 0.2},
        {"first level, rich", 2000, 1, 0, "", 0.2},
        {"a stingy level", 0, 1, 0, "water03.bin", 0.1},
        {"another stingy level", 0, 1, 0, "helowin03.bin", 0.1},
        {"the sixth level, rich", 2000, 1, 5, "", 0.2},
        {"the seventh level, rich", 2000, 1, 6, "", 0.1},
        {"the seventh level, two hearts", 0, 2, 6, "", 0.1},
        {"the seventh level, 600 coins", 600, 1, 6, "", 0.2},
        {"the nineteenth level, 600 coins", 600, 1, 18, "", 0.1},
    };
    Load(Level(300.0f, {}));
    // Holds the coins that the heart rule looks at, so it must exist before the rule is asked.
    PlayersManager players;
    ShownHearts shown(*game);
    // Kept to be put back at the end, and used by the cases that name no file.
    const std::string file = game->reload_file_name;
    int level = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The level can only be raised here, so the cases must be listed by rising level.
        for (; level < c.level; ++level)
            levels->IncLevel();
        ASSERT_EQ(levels->GetCurLevelIndex(), c.level);
        players.tcoins = c.money;
        shown.hearts = c.hearts;
        game->reload_file_name = *c.file ? c.file : file;
        // Seeded anew for each case, so adding or moving a case does not change the draws of the
        // others.
        SeedRandom(7);
        constexpr int kTries = 2000;
        int given = 0;
        for (int i = 0; i < kTries; ++i)
            given += Barrel::IsIgnoreHeart(false) ? 0 : 1;
        // With 2000 tries the share strays by about 0.009, so 0.03 leaves room for chance and
        // still tells 0.2 from 0.1.
        EXPECT_NEAR(static_cast<double>(given) / kTries, c.share, 0.03);
    }
    game->reload_file_name = file;
}

TEST_F(BarrelTest, APressStrikingABarrelSetsItOff)
{
    // One tile wide, two high, resting on the barrel's top.
    LevelWriter::Object press = LevelWriter::Placed(
        "press1.tga", "press1_c.tga", {Vector2(1000.0f - 32.0f, kGround + kBarrelHeight + 2.0f),
                                        Vector2(1000.0f - 32.0f, kGround + kBarrelHeight + 2.0f + 64.0f)});
    // The press is 64 wide and placed at 1000 - 32, so it is centred over the barrel and starts 2
    // units above its top.
    Load(Level(300.0f, {BarrelAt(1000.0f), press}));
    Barrel* barrel = BarrelNear(1000.0f);
    ASSERT_NE(barrel, nullptr);
    ASSERT_LE(StepsUntil([barrel] { return !barrel->IsIntact(); }, 240), 240);
    // Checked before the first blast is read: it has to come from the press, or something else
    // broke the barrel.
    ASSERT_FALSE(blasts.empty());
    EXPECT_NE(dynamic_cast<Press*>(blasts.front().source), nullptr);
}

TEST_F(BarrelTest, ATaggedBarrelHangsStillUntilItIsFirstOnScreenThenFalls)
{
    // Low enough not to crash when it lands.
    const Vector2 start(2500.0f, kGround + 40.0f);
    Load(Level(300.0f, {BarrelAt(start.x, "[Camera]", start.y)}));
    Barrel* barrel = BarrelNear(start.x);
    ASSERT_NE(barrel, nullptr);
    const Vector2 hung = CentreOf(barrel);
    // Without the hold a second would be more than enough to fall 40 units, so staying within half
    // a unit means it hangs.
    Steps(60);
    ExpectNear(CentreOf(barrel), hung, 0.5f);
    // Brings the hero, and the view with him, to 300 units from the barrel and gives it a second
    // to drop.
    StandHero(Vector2(start.x - 300.0f, kGround), 60);
    EXPECT_NEAR(barrel->GetAABB().min.y, kGround, 3.0f);
}

TEST_F(BarrelTest, ALevelTriggerMakesTheCameraCentreTheBarrelAndAnotherEndsTheFollow)
{
    // The type is part of the key. The second point places the last tile, so one tile of 64 is
    // taken off the corner to make the area end at max.
    const auto trigger = [](int type, const Vector2& min, const Vector2& max) {
        return LevelWriter::Placed("script_enabler_" + std::to_string(type), "script_enabler.tga",
                                   {min, max - Vector2(64.0f, 64.0f)}, 1);
    };
    Load(Level(300.0f, {BarrelAt(1000.0f, "[Camera]"), trigger(15, Vector2(900, 100), Vector2(1100, 300)),
                        trigger(16, Vector2(1500, 100), Vector2(1700, 300))}));
    Barrel* barrel = BarrelNear(1000.0f);
    ASSERT_NE(barrel, nullptr);
    // The barrel already stands inside the first area, so the follow starts without anything
    // moving.
    Steps(2);
    EXPECT_TRUE(barrel->IsFollowed());
    Camera* camera = Camera::Instance();
    EXPECT_EQ(camera->mode, Camera::kScriptedMove);
    EXPECT_TRUE(hero->paused);
    // Time for the camera to travel; the checks above see just the start of the move.
    Steps(200);
    // The barrel in the middle of the screen.
    ExpectNear(camera->view_origin, CentreOf(barrel) - DXRenderSystem::screen_center, 1.0f);
    // Put straight into the second area, at rest, so that it stays there while the trigger looks.
    barrel->MoveTo(Vector2(1600.0f, kGround + kBarrelHeight / 2.0f));
    barrel->SetVelocity(Vector2(0.0f, 0.0f));
    Steps(2);
    EXPECT_FALSE(barrel->IsFollowed());
    EXPECT_EQ(camera->mode, Camera::kFlyBack);
}

TEST_F(BarrelTest, TheFollowEndsAfterItsTimeAndAtOnceWhenTheBarrelIsGone)
{
    LevelWriter::Object timed = BarrelAt(1000.0f, "[Camera]");
    const float seconds = 2.0f;
    // The time is a float kept as raw bytes in the record, so it is copied in and not assigned.
    std::memcpy(timed.record.param2, &seconds, sizeof seconds);
    Load(Level(300.0f, {timed, BarrelAt(1200.0f, "[Camera]")}));
    Barrel* first = BarrelNear(1000.0f);
    Barrel* second = BarrelNear(1200.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Camera* camera = Camera::Instance();
    Steps(2);
    first->EnableCamera(true);
    EXPECT_TRUE(first->IsFollowed());
    // The trigger areas of the test before are not used here: the follow is started by hand and
    // ends by its own timer.
    const int steps = StepsUntil([first] { return !first->IsFollowed(); }, 200);
    // The timer rests one update at 1e-8 before it reads as run out.
    EXPECT_NEAR(steps * kDt, seconds + kDt, 1.5f * kDt);
    EXPECT_EQ(camera->mode, Camera::kFlyBack);
    // The second follow has to start from a camera that is back with the hero, or its modes would
    // mix with the flight back from the first.
    StepsUntil([camera] { return camera->mode == Camera::kFollow; }, 300);
    ASSERT_EQ(camera->mode, Camera::kFollow);
    EXPECT_FALSE(hero->paused);

    // The record's 0 follows for 3 s; the barrel breaks first.
    second->EnableCamera(true);
    // Half a second is far short of the 3, so the end seen below comes from the barrel breaking
    // and not from the timer.
    Steps(30);
    ASSERT_EQ(camera->mode, Camera::kScriptedMove);
    Explode(CentreOf(second), 10.0f);
    // One step breaks the barrel and the next takes it out of the world; by then the camera must
    // have let go of it.
    Steps(2);
    EXPECT_EQ(game->GetObjects("Barrel").size(), 1u);
    EXPECT_EQ(camera->mode, Camera::kFlyBack);
}

}  // namespace
