/*
 * Builds tiny levels out of trigger records, runs the triggers and checks what changed in the
 * hero, the camera, the sounds, the messages or the other objects. Small helpers alter a copy of a
 * record before Load turns it into an object. TriggerAtHero loads a level with one trigger and
 * adds a hero, after which a test may set hero or camera state and then calls Update by hand.
 * Tests that depend on the world's own step, such as those about removal, use Frame instead.
 */
#include "objects/level/ScriptEnabler.h"

#include <cstring>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "audio/SoundManager.h"
#include "hero/Hero.h"
#include "physics/PhysicsBoxObjectStatic.h"
#include "physics/PhysicsSystem.h"
#include "world/Camera.h"
#include "world/Messager.h"
#include "world/StaticSpriteObject.h"
#include "support/WorldServicesFolder.h"

namespace {

// Where the hero stands in the tests that need one, and a trigger box around it.
const Vector2 kHeroAt(300, 200);
const Vector2 kAroundMin(200, 100);
const Vector2 kAroundMax(500, 500);

// Works on its own copy, so the caller's record stays as it was. The integer's four bytes go in as
// they lie in memory, and param1 must have room for them.
LevelWriter::Object WithParam1(LevelWriter::Object o, int32_t value)
{
    std::memcpy(o.record.param1, &value, sizeof value);
    return o;
}

LevelWriter::Object WithParam2(LevelWriter::Object o, float value)
{
    std::memcpy(o.record.param2, &value, sizeof value);
    return o;
}

// An object with this tag loads with visible off. The tag replaces the one the object had, so the
// two can't be combined.
LevelWriter::Object Hidden(LevelWriter::Object o)
{
    o.record.tag = "[Inv]";
    return o;
}

// A body that type 14 may remove: a level object whose physics part is a static box.
class Body : public GameObject, public PhysicsBoxObjectStatic {
public:
    // Boxes in this file are written with the upper corner first, while the physics base is given
    // min and then max. The flags decide whether type 14 may remove the body: it looks for the bit
    // of value 8.
    Body(const Box2& box, unsigned flags) : PhysicsBoxObjectStatic(box.min, box.max) { userFlags = flags; }
    void Update() override {}
    void Draw() override {}
    Box2 GetCameraBox() const override { return PhysicsBoxObjectStatic::GetCameraBox(); }
};

class ScriptEnablerTest : public WorldServicesFolder {
protected:
    // One world step at a fixed sixtieth of a second, so results don't depend on the real clock.
    // It doesn't draw.
    void Frame()
    {
        GameEngine::SetDeltaTime(1.0f / 60.0f);
        game->Update();
    }

    // The level's one trigger of the type around the hero's place, and the hero.
    ScriptEnabler* TriggerAtHero(LevelWriter::Object trigger)
    {
        Load({trigger});
        hero = AddHero(kHeroAt);
        return All<ScriptEnabler>().front();
    }

    Camera& TheCamera() const { return *Camera::Instance(); }

    // Null until a test adds a hero. TriggerAtHero replaces it on every call, so lambdas that read
    // it through this get the hero of the current case.
    Hero* hero = nullptr;
};

TEST_F(ScriptEnablerTest, TheBoxAndTheTypeComeFromTheRecordAndTheRegistry)
{
    // With a single point the box reaches 32 from it on both axes: (40, 50) gives a max of (72,
    // 82).
    LevelWriter::Object single = Trigger(6, Vector2(40, 50), Vector2(0, 0));
    single.record.points = {Vector2(40, 50)};
    // The points may come in any order: the smaller coordinates, 100 and 20, make the min, and the
    // larger ones, 300 and 200, plus 32 make the max of (332, 232).
    LevelWriter::Object reversed = Trigger(9, Vector2(0, 0), Vector2(0, 0));
    reversed.record.points = {Vector2(300, 20), Vector2(100, 200)};
    Load({Trigger(7, Vector2(100, 100), Vector2(300, 200)), Trigger(-1, Vector2(0, 0), Vector2(64, 64)), single,
          reversed});
    const std::vector<ScriptEnabler*> t = All<ScriptEnabler>();
    ASSERT_EQ(t.size(), 4u);
    const struct {
        int type;
        Box2 box;
    } expected[] = {
        {7, Box2(Vector2(300, 200), Vector2(100, 100))},
        {0, Box2(Vector2(64, 64), Vector2(0, 0))},
        {6, Box2(Vector2(72, 82), Vector2(40, 50))},
        {9, Box2(Vector2(332, 232), Vector2(100, 20))},
    };
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i]->type, expected[i].type) << i;
        EXPECT_EQ(t[i]->GetCameraBox().min, expected[i].box.min) << i;
        EXPECT_EQ(t[i]->GetCameraBox().max, expected[i].box.max) << i;
        EXPECT_EQ(t[i]->GetUpdateLevel(), 2);
        EXPECT_EQ(t[i]->GetClassName(), "ScriptEnabler");
    }
}

TEST_F(ScriptEnablerTest, TheHerosTypesActWhileItsBodyOverlapsTheBox)
{
    // The lambdas read hero only when called, so the table can be built before a hero exists.
    // Types 10 and 11 also look at the velocity: 10 acts at x -400 but not at -200 or 400, and 11
    // acts at 400 but not at -400.
    const struct {
        const char* name;
        int type;
        std::string tag;
        float param2;
        std::function<void(Hero&)> before;
        std::function<bool()> holds;
    } cases[] = {
        {"0 slide on", 0, "", 0, nullptr, [this] { return hero->IsZopa(); }},
        {"1 slide off", 1, "", 0, [](Hero& h) { h.SetZopa(true, 3.0f, false); },
         [this] { return !hero->IsZopa(); }},
        {"2 ground height", 2, "", 0,
         [](Hero&) {
             // Both start from values the trigger must replace, so the 3 and the 100 can only come
             // from it; 100 is also the y of kAroundMin.
             Camera::Instance()->hold_counter = 0;
             Camera::Instance()->held_ground = 1000.0f;
         },
         [this] { return TheCamera().hold_counter == 3 && TheCamera().held_ground == 100.0f; }},
        {"4 zoom in", 4, "", 0, [](Hero&) { Camera::Instance()->zoom_target = 0.7f; },
         [this] { return TheCamera().zoom_target == 1.0f; }},
        {"5 zoom out", 5, "", 0, nullptr, [this] { return TheCamera().zoom_target == 0.7f; }},
        {"6 offset", 6, "", 0, nullptr, [this] { return TheCamera().y_offset_target == 120.0f; }},
        {"7 offset", 7, "", 0, nullptr, [this] { return TheCamera().y_offset_target == 180.0f; }},
        {"8 offset", 8, "", 0, nullptr, [this] { return TheCamera().y_offset_target == 220.0f; }},
        {"9 offset", 9, "", 0, nullptr, [this] { return TheCamera().y_offset_target == 80.0f; }},
        {"10 fast to the left", 10, "", 0.5f, [](Hero& h) { h.SetVelocity(Vector2(-400, 0)); },
         [this] { return hero->IsZopa(); }},
        {"10 slow to the left", 10, "", 0, [](Hero& h) { h.SetVelocity(Vector2(-200, 0)); },
         [this] { return !hero->IsZopa(); }},
        {"10 to the right", 10, "", 0, [](Hero& h) { h.SetVelocity(Vector2(400, 0)); },
         [this] { return !hero->IsZopa(); }},
        {"11 fast to the right", 11, "", 0, [](Hero& h) { h.SetVelocity(Vector2(400, 0)); },
         [this] { return hero->IsZopa(); }},
        {"11 to the left", 11, "", 0, [](Hero& h) { h.SetVelocity(Vector2(-400, 0)); },
         [this] { return !hero->IsZopa(); }},
        {"17 sound", 17, "CheckPoint", 0, nullptr,
         [this] { return LastSound() == FileOf("CheckPoint"); }},
        {"23 kill", 23, "", 0, nullptr, [this] { return hero->IsDead(); }},
        {"25 no move", 25, "", 0, nullptr, [this] { return hero->no_move == 3; }},
        {"26 no jump", 26, "", 0, nullptr, [this] { return hero->no_jump == 3; }},
    };
    for (const auto& c : cases) {
        ScriptEnabler* trigger = TriggerAtHero(WithParam2(Trigger(c.type, kAroundMin, kAroundMax, c.tag), c.param2));
        // Cases without a preparation are skipped, since calling an empty std::function throws
        // std::bad_function_call.
        if (c.before)
            c.before(*hero);
        trigger->Update();
        EXPECT_TRUE(c.holds()) << c.name;
        EXPECT_TRUE(trigger->alive) << c.name;
    }
}

TEST_F(ScriptEnablerTest, TriggersAwayFromTheHeroOrOfIdleTypesChangeNothing)
{
    // The first four types do act on a hero in their box, so they are placed at x 2000, far from
    // the hero at 300. The rest surround the hero and must still do nothing.
    const struct {
        int type;
        Vector2 min;
    } cases[] = {{0, Vector2(2000, 100)}, {23, Vector2(2000, 100)}, {22, Vector2(2000, 100)}, {6, Vector2(2000, 100)},
                 {3, kAroundMin},         {12, kAroundMin},         {18, kAroundMin},         {19, kAroundMin},
                 {20, kAroundMin},        {27, kAroundMin},         {-3, kAroundMin}};
    for (const auto& c : cases) {
        // 27 and -3 lie outside 0 to 26, so the level is loaded with type 3 in their place and the
        // field is overwritten afterwards.
        const bool known = c.type >= 0 && c.type <= 26;
        ScriptEnabler* trigger =
            TriggerAtHero(Trigger(known ? c.type : 3, c.min, c.min + (kAroundMax - kAroundMin), "CheckPoint"));
        trigger->type = c.type;
        const float offset = TheCamera().y_offset_target;
        trigger->Update();
        trigger->Draw();
        EXPECT_EQ(hero->state, Hero::kGo) << c.type;
        EXPECT_EQ(TheCamera().y_offset_target, offset) << c.type;
        EXPECT_EQ(LastSound(), "") << c.type;
        EXPECT_TRUE(trigger->alive) << c.type;
        EXPECT_EQ(game->secrets_found, 0) << c.type;
    }
}

TEST_F(ScriptEnablerTest, ASecretCountsOnceAndRemovesItsTrigger)
{
    Load({Trigger(22, kAroundMin, kAroundMax), Trigger(22, Vector2(2000, 0), Vector2(2100, 100))});
    EXPECT_EQ(game->secrets_total, 2);
    hero = AddHero(kHeroAt);
    ScriptEnabler* secret = All<ScriptEnabler>().front();
    // Kept now because the trigger is deleted in the second frame and must not be read after it.
    const int number = secret->obj_num;
    Frame();
    EXPECT_FALSE(secret->alive);
    // The world deletes the trigger at the next frame; the number stays counted.
    Frame();
    EXPECT_EQ(All<ScriptEnabler>().size(), 1u);
    // Reporting the same number again leaves the count at 1: a secret is counted by its number,
    // not by the number of calls.
    game->IncCSR(number);
    EXPECT_EQ(game->secrets_found, 1);
    EXPECT_EQ(LastSound(), FileOf("Secret"));
    ASSERT_EQ(Messager::Instance()->GetQueue().size(), 1u);
    const Messager::CurCommand& shown = Messager::Instance()->GetQueue().front();
    EXPECT_EQ(shown.text, "Secret");
    EXPECT_EQ(shown.placement, 1);
    EXPECT_FALSE(shown.freeze);
    EXPECT_EQ(shown.speed, 1.0f);
}

TEST_F(ScriptEnablerTest, WhileTheHeroIsDeadOnlyTheShowHideTypeActs)
{
    // With a live hero 6 moves the camera offset, 22 counts a secret and 23 kills, so unchanged
    // values show that these wait for a living hero.
    for (int type : {0, 6, 22, 23, 24}) {
        AddPicture("a.tga");
        ScriptEnabler* trigger = TriggerAtHero(Trigger(type, kAroundMin, kAroundMax, "a.tga"));
        game->Add(new LoadedGameObject("a.tga", Vector2(0, 0), 0));
        hero->state = Hero::kDying;
        const float offset = TheCamera().y_offset_target;
        trigger->Update();
        EXPECT_EQ(hero->state, Hero::kDying) << type;
        EXPECT_EQ(TheCamera().y_offset_target, offset) << type;
        EXPECT_TRUE(trigger->alive) << type;
        EXPECT_EQ(game->secrets_found, 0) << type;
        EXPECT_EQ(trigger->names1_present, type == 24) << type;
    }
}

TEST_F(ScriptEnablerTest, KeywordsActIndependentlyInTheirOrder)
{
    // ClearVel takes away the sideways speed only if can_jump is not 0, Clear2Vel does so in
    // either case, and both then remove the trigger. [SlowY] limits a fall to 1000: -1500 becomes
    // -1000 and -900 stays. Without its brackets the word is ignored. In the combined tag all
    // three keywords act in one Update.
    const struct {
        const char* tag;
        int can_jump;
        Vector2 velocity;
        Vector2 after;
        bool removed;
        int fast_follow;
    } cases[] = {
        {"ClearVel", 3, Vector2(300, -50), Vector2(0, -50), true, 0},
        {"ClearVel", 0, Vector2(300, -50), Vector2(300, -50), false, 0},
        {"Clear2Vel", 0, Vector2(300, -50), Vector2(0, -50), true, 0},
        {"FastCam", 3, Vector2(300, -50), Vector2(300, -50), false, 2},
        {"[SlowY]", 3, Vector2(300, -1500), Vector2(300, -1000), false, 0},
        {"[SlowY]", 3, Vector2(300, -900), Vector2(300, -900), false, 0},
        {"SlowY", 3, Vector2(300, -1500), Vector2(300, -1500), false, 0},
        {"FastCam[SlowY]Clear2Vel", 0, Vector2(300, -1500), Vector2(0, -1000), true, 2},
        {"", 3, Vector2(300, -50), Vector2(300, -50), false, 0},
    };
    for (const auto& c : cases) {
        ScriptEnabler* trigger = TriggerAtHero(Trigger(21, kAroundMin, kAroundMax, c.tag));
        // Cleared so that a 2 must come from this Update and not from an earlier case.
        TheCamera().fast_follow = 0;
        hero->can_jump = c.can_jump;
        hero->SetVelocity(c.velocity);
        trigger->Update();
        EXPECT_EQ(hero->GetVelocity(), c.after) << c.tag << " " << c.can_jump;
        EXPECT_EQ(!trigger->alive, c.removed) << c.tag << " " << c.can_jump;
        EXPECT_EQ(TheCamera().fast_follow, c.fast_follow) << c.tag;
    }

    ScriptEnabler* trigger = TriggerAtHero(Trigger(21, kAroundMin, kAroundMax, "DisableFly"));
    hero->SetFly(true);
    // Without this the last check would also pass if the hero had never started to fly.
    ASSERT_TRUE(hero->IsFly());
    trigger->Update();
    EXPECT_FALSE(hero->IsFly());
}

TEST_F(ScriptEnablerTest, ShowHideNamesAreReadAsTwoBoundedWords)
{
    // Of the 100 letters 63 are kept. The rest of the word is skipped, so the next name is
    // "second" and not the leftover letters.
    const std::string longWord(100, 'n');
    // Two names come from tag and two from tag2, split at spaces, tabs and line breaks; a third
    // word such as z is dropped. A tag of blanks counts as present though it gives no name, and
    // type 6 reads neither tag.
    const struct {
        int type;
        std::string tag;
        std::string tag2;
        bool present1;
        bool present2;
        std::string names[4];
    } cases[] = {
        {24, "a.tga b.tga", "", true, false, {"a.tga", "b.tga", "", ""}},
        {24, "one", "x y z", true, true, {"one", "", "x", "y"}},
        {24, "   ", "", true, false, {"", "", "", ""}},
        {24, "", "\tc.tga\n d.tga ", false, true, {"", "", "c.tga", "d.tga"}},
        {24, longWord + " second", longWord, true, true, {std::string(63, 'n'), "second", std::string(63, 'n'), ""}},
        {6, "a.tga b.tga", "c.tga", false, false, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        Load({Trigger(c.type, Vector2(0, 0), Vector2(64, 64))});
        ScriptEnabler* trigger = All<ScriptEnabler>().front();
        // Longer than a record holds, to show the fields stay bounded.
        trigger->tag = c.tag;
        trigger->tag2 = c.tag2;
        trigger->OnLoadLevel();
        EXPECT_EQ(trigger->names1_present, c.present1) << c.tag;
        EXPECT_EQ(trigger->names2_present, c.present2) << c.tag;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(std::string(trigger->names[k]), c.names[k]) << c.tag << " name " << k;
    }
}

TEST_F(ScriptEnablerTest, OnScreenTheShowHideTypeSwapsTheNamedObjects)
{
    for (const char* name : {"a.tga", "b.tga", "c.tga", "d.tga"})
        AddPicture(name);
    // A trigger on screen with class parameter 1, one off screen, one without it.
    Load({WithParam1(Trigger(24, Vector2(100, 100), Vector2(200, 200), "a.tga b.tga", "c.tga d.tga"), 1),
          WithParam1(Trigger(24, Vector2(9000, 100), Vector2(9100, 200), "b.tga a.tga"), 1),
          Trigger(24, Vector2(100, 100), Vector2(200, 200), "b.tga a.tga"), Decoration("a.tga", Vector2(300, 100)),
          Decoration("a.tga", Vector2(5000, 100)), Hidden(Decoration("b.tga", Vector2(400, 100))),
          Decoration("c.tga", Vector2(500, 100)), Hidden(Decoration("d.tga", Vector2(600, 100))),
          Decoration("rock.tga", Vector2(700, 100))});
    const std::vector<ScriptEnabler*> triggers = All<ScriptEnabler>();
    // One digit for each sprite in world order, 1 if visible. A trigger is a LoadedGameObject too,
    // so the second cast has to leave it out.
    const auto visibility = [this] {
        std::string shown;
        for (GameObject* o : game->GetAllObjects()) {
            const LoadedGameObject* l = dynamic_cast<LoadedGameObject*>(o);
            if (l && !dynamic_cast<ScriptEnabler*>(o))
                shown += l->visible ? '1' : '0';
        }
        return shown;
    };
    ASSERT_EQ(visibility(), "110101");
    triggers[1]->Update();
    triggers[2]->Update();
    EXPECT_EQ(visibility(), "110101");
    // Made after the level loaded: not named by the trigger.
    LoadedGameObject* late = new LoadedGameObject("a.tga", Vector2(50, 50), 0);
    game->Add(late);
    // In each tag the first name is hidden and the second shown: both a.tga and c.tga go to 0,
    // b.tga and d.tga to 1. The rock and the late object, the seventh digit, keep their 1.
    triggers[0]->Update();
    EXPECT_EQ(visibility(), "0010111");
    // A named object deleted later is simply gone from the swap.
    game->Del(game->GetAllObjects()[3]);
    // The deleted object at index 3 was the first a.tga, right after the three triggers. All are
    // made visible again so that the zeros below, for the other a.tga and for c.tga, must come
    // from the next Update.
    for (GameObject* o : game->GetAllObjects()) {
        if (LoadedGameObject* l = dynamic_cast<LoadedGameObject*>(o))
            l->visible = true;
    }
    triggers[0]->Update();
    EXPECT_EQ(visibility(), "010111");
}

TEST_F(ScriptEnablerTest, TheNamesFindTheObjectsThereWhenTheLoadHandlerRuns)
{
    AddPicture("a.tga");
    Load({Trigger(24, Vector2(100, 100), Vector2(200, 200), "a.tga b.tga"), Decoration("a.tga", Vector2(300, 100))});
    ScriptEnabler* trigger = All<ScriptEnabler>().front();
    ASSERT_EQ(trigger->lists[0].size(), 1u);
    const int loaded = *trigger->lists[0].begin();
    LoadedGameObject* late = new LoadedGameObject("a.tga", Vector2(50, 50), 0);
    late->picture_name = "a.tga";
    late->SetObjNum(777000);
    game->Add(late);
    trigger->OnLoadLevel();
    EXPECT_EQ(trigger->lists[0], (std::set<int>{loaded, 777000}));
    // An object that isn't alive is left out. As 777000 disappears again, the handler rebuilds the
    // list and doesn't just add to it.
    late->alive = false;
    trigger->OnLoadLevel();
    EXPECT_EQ(trigger->lists[0], (std::set<int>{loaded}));
    game->Del(late);
    for (GameObject* o : game->GetAllObjects())
        o->alive = dynamic_cast<ScriptEnabler*>(o) != nullptr;
    trigger->OnLoadLevel();
    EXPECT_TRUE(trigger->lists[0].empty());
}

TEST_F(ScriptEnablerTest, AMissingSecondWordNamesNothing)
{
    // Hidden and without a picture name: if the missing second word matched empty names, the
    // trigger would show this object.
    LevelWriter::Object nameless = Hidden(Decoration("", Vector2(300, 100)));
    nameless.key = "nameless";
    Load({WithParam1(Trigger(24, Vector2(100, 100), Vector2(200, 200), "rock.tga"), 1),
          Decoration("rock.tga", Vector2(400, 100)), nameless});
    All<ScriptEnabler>().front()->Update();
    const std::vector<StaticSpriteObject*> decorations = All<StaticSpriteObject>();
    ASSERT_EQ(decorations.size(), 2u);
    EXPECT_FALSE(decorations[0]->visible);
    // Hidden it stays: the empty show name is not the empty picture name.
    EXPECT_EQ(decorations[1]->picture_name, "");
    EXPECT_FALSE(decorations[1]->visible);
}

TEST_F(ScriptEnablerTest, RemovingTypesActOnTheObjectsUpdatedThisFrame)
{
    Load({Trigger(14, Vector2(600, 300), Vector2(800, 500)), Trigger(13, kAroundMin, kAroundMax),
          Trigger(6, Vector2(450, 450), Vector2(550, 550)), Trigger(7, Vector2(600, 100), Vector2(700, 200))});
    // flagged has bit 8 and lies in the type 14 box, plain lies there without the bit, and outside
    // has the bit but starts at x 850, past the box's edge at 800. Removal needs both.
    Body* flagged = new Body(Box2(Vector2(700, 400), Vector2(650, 350)), 8 | 1);
    Body* plain = new Body(Box2(Vector2(750, 400), Vector2(700, 350)), 1);
    Body* outside = new Body(Box2(Vector2(900, 400), Vector2(850, 350)), 8);
    for (Body* b : {flagged, plain, outside}) {
        PhysicsSystem::Instance()->Add(b);
        game->Add(b);
    }
    const std::vector<ScriptEnabler*> t = All<ScriptEnabler>();
    // Without a hero only the flagged body goes.
    Frame();
    // A dead body can still be read here because the world deletes it at the next frame; after the
    // second Frame flagged is not touched.
    EXPECT_FALSE(flagged->alive);
    EXPECT_TRUE(plain->alive && outside->alive);
    EXPECT_TRUE(t[2]->alive && t[3]->alive);
    hero = AddHero(kHeroAt);
    // Now type 13 acts as well: the type 6 trigger overlaps its box from 450 to 500 on both axes
    // and goes, while the triggers at x 600 stay.
    Frame();
    EXPECT_TRUE(t[0]->alive && t[1]->alive && t[3]->alive);
    EXPECT_FALSE(t[2]->alive);
}

TEST_F(ScriptEnablerTest, EveryTypeRunsInALevelWithoutAHero)
{
    std::vector<LevelWriter::Object> objects;
    for (int type = -1; type <= 26; ++type)
        objects.push_back(WithParam1(Trigger(type, Vector2(100, 100), Vector2(300, 300), "a b"), 1));
    Load(objects);
    const float offset = TheCamera().y_offset_target;
    // More than one frame, because a trigger that died in the first would leave the world only in
    // the next.
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        game->Draw();
        game->PostDraw();
    }
    // The types that wait for the hero's body did nothing: no trigger went,
    // the camera kept its zoom and offset.
    EXPECT_EQ(All<ScriptEnabler>().size(), objects.size());
    // Type 5 would have set 0.7 here, and types 6 to 9 would have set an offset of their own.
    EXPECT_EQ(TheCamera().zoom_target, 1.0f);
    EXPECT_EQ(TheCamera().y_offset_target, offset);
}

}  // namespace
