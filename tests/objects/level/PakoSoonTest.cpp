#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/events/DelegateProvider.h"
#include "app/files/File.h"
#include "graphics/DXRenderSystem.h"
#include "objects/level/PakoSoon.h"
#include "support/HeroSoundWorld.h"
#include "tools/LevelAssets.h"
#include "tools/PackSection.h"
#include "ui/GameInterface.h"
#include "ui/LevelCompleteWindow.h"
#include "world/Camera.h"
#include "world/LevelFile.h"

namespace {

const char* const kRegistry = R"(<?xml version="1.0"?>
<Objects>
<Object File="hero.tga" ClassName="Hero"/>
<Object File="collider.tga" ClassName="Collider"/>
<Object File="pako_soon.tga" ClassName="PakoSoon"/>
<Object File="pako_soon_girl.tga" ClassName="PakoSoon"/>
<Object File="pako_soon_pakowomen.tga" ClassName="PakoSoon"/>
<Object File="pako_soon_girl_pakowomen.tga" ClassName="PakoSoon"/>
</Objects>
)";

// Counts the world's level-end event.
class EndLog {
public:
    explicit EndLog(Game& game) { game.level_end.Add(delegates.NewDelegate(this, &EndLog::OnEnd)); }
    void OnEnd() { ++count; }
    int count = 0;

private:
    DelegateProvider delegates;
};

// Ground with its top at y 100 from x 0 to 1920, the hero at its left end
// and the son at x 900; three more of the family far off to the right.
std::string ReunionLevel()
{
    LevelWriter writer(Box2(Vector2(4000.0f, 2000.0f), Vector2(0.0f, 0.0f)));
    LevelWriter::Object ground = LevelWriter::Placed("collider.tga", "collider.tga", {Vector2(928.0f, -892.0f)});
    ground.record.scale = 30.0f;
    writer.Add(ground);
    writer.Add(LevelWriter::Placed("hero.tga", "hero.tga", {Vector2(40.0f, 100.0f)}, 1));
    writer.Add(LevelWriter::Placed("pako_soon.tga", "pako_soon.tga", {Vector2(900.0f, 100.0f)}, 1));
    const char* const others[] = {"pako_soon_girl.tga", "pako_soon_pakowomen.tga", "pako_soon_girl_pakowomen.tga"};
    for (int i = 0; i < 3; ++i)
        writer.Add(LevelWriter::Placed(others[i], "pako_soon.tga", {Vector2(3000.0f + 300.0f * i, 1500.0f)}, 1));
    const std::vector<unsigned char> bytes = writer.Encode();
    return std::string(bytes.begin(), bytes.end());
}

class PakoSoonTest : public HeroSoundWorld {
protected:
    void SetUp() override
    {
        HeroSoundWorld::SetUp();
        UseOwnFolder({{"orrin_objects.xml", kRegistry}, {"reunion.bin", ReunionLevel()}});
        LoadLevel(0, "reunion.bin");
        son = static_cast<PakoSoon*>(game->GetObjects("PakoSoon").front());
        PlaceHero(Vector2(200.0f, 100.0f));
    }

    void TearDown() override
    {
        input.left = input.right = input.up = false;
        HeroSoundWorld::TearDown();
    }

    float Wall() const { return son->GetTriggerLine().a.x; }

    // Frames, window stack included, until the condition holds; at most
    // limit, and limit + 1 when it never does.
    int FramesUntil(const std::function<bool()>& condition, int limit)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            menu->Update();
            if (condition())
                return frame;
        }
        return limit + 1;
    }

    bool Triggered() const { return son->GetState() != PakoSoon::kWaiting; }

    PakoSoon* son = nullptr;
};

TEST_F(PakoSoonTest, TheFamilyMemberFollowsTheWordsOfTheKey)
{
    std::vector<int> kinds;
    for (GameObject* object : game->GetObjects("PakoSoon"))
        kinds.push_back(static_cast<PakoSoon*>(object)->GetKind());
    // "girl" is looked for first.
    EXPECT_EQ(kinds, (std::vector<int>{PakoSoon::kSon, PakoSoon::kDaughter, PakoSoon::kWife, PakoSoon::kDaughter}));
}

TEST_F(PakoSoonTest, WalkingIntoTheWallEndsTheLevelWithTheResultsWindow)
{
    EndLog ends(*game);
    input.right = true;
    ASSERT_LE(FramesUntil([this] { return Triggered(); }, 300), 300);
    input.right = false;
    EXPECT_LE(hero->GetAABB().max.x, Wall() + 1.0f);
    EXPECT_TRUE(hero->hidden);
    EXPECT_EQ(ends.count, 1);
    EXPECT_TRUE(PlayedSur("LevelComplete"));
    EXPECT_EQ(sounds->GetRequestedMusic(), "");
    EXPECT_FALSE(GameInterface::Instance()->IsShown());
    EXPECT_FALSE(menu->active);
    // Camera in 1 s, reunion 2.5 s, pause 1 s, camera out 2 s; no closing
    // dialog, so the window follows.
    const int shown = FramesUntil([this] { return menu->IsShow("LevelCompleteWindow"); }, 600);
    EXPECT_NEAR(shown * kDt, 6.5f, 0.1f);
    EXPECT_TRUE(menu->active);
    EXPECT_EQ(son->GetState(), PakoSoon::kDone);
    EXPECT_EQ(sounds->GetRequestedMusic(), "");
    EXPECT_TRUE(hero->hidden);
    EXPECT_EQ(ends.count, 1);
    // It flies in from 900 above in half a second.
    LevelCompleteWindow* window = LevelCompleteWindow::Instance();
    EXPECT_GT(window->GetCurPos().y, 800.0f);
    FramesUntil([] { return false; }, 31);
    EXPECT_EQ(window->GetCurPos().y, 0.0f);
}

TEST_F(PakoSoonTest, AJumpAgainstTheWallEndsTheLevelOnlyOnLanding)
{
    hero->MoveTo(Vector2(Wall() - 60.0f, 400.0f));
    hero->can_jump = 0;
    input.right = true;
    // Falling along the wall, pressed against it, it never ends the level.
    int againstTheWall = 0;
    const int landed = FramesUntil(
        [this, &againstTheWall] {
            if (hero->CanJump())
                return true;
            EXPECT_FALSE(Triggered());
            againstTheWall += hero->GetAABB().max.x >= Wall() - 2.0f ? 1 : 0;
            return false;
        },
        120);
    ASSERT_LE(landed, 120);
    EXPECT_GT(againstTheWall, 5);
    EXPECT_LE(hero->GetAABB().max.x, Wall() + 1.0f);
    EXPECT_LE(FramesUntil([this] { return Triggered(); }, 3), 2);
}

TEST_F(PakoSoonTest, AFlyingHeroEndsTheLevelTooAndLands)
{
    hero->MoveTo(Vector2(Wall() - 200.0f, 300.0f));
    hero->SetFly(true);
    input.right = true;
    ASSERT_LE(FramesUntil([this] { return Triggered(); }, 240), 240);
    EXPECT_FALSE(hero->IsFly());
    EXPECT_EQ(hero->fly_flag, 0.0f);
    EXPECT_TRUE(hero->hidden);
}

TEST_F(PakoSoonTest, ABossLevelLeavesTheWindowToTheFight)
{
    game->boss_level = true;
    input.right = true;
    ASSERT_LE(FramesUntil([this] { return Triggered(); }, 300), 300);
    input.right = false;
    FramesUntil([this] { return son->GetState() == PakoSoon::kDone; }, 480);
    Frames(30);
    EXPECT_FALSE(menu->IsVisible("LevelCompleteWindow"));
}

// The sample levels: every level but the boss levels ends with a member of
// the family of its world, who can be reached.
class SampleReunionTest : public HeroWorld {
protected:
    // The transform the level is drawn with this frame, as the renderer has it.
    struct DrawnView {
        float zoom;
        Vector2 shift;
        Vector2 Screen(const Vector2& p) const { return p * zoom + shift; }
        Vector2 World(const Vector2& s) const { return (s - shift) / zoom; }
    };

    static DrawnView ViewOf(const Camera& camera)
    {
        camera.BeginDraw();
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        camera.EndDraw();
        return {m[0], Vector2(m[12], m[13])};
    }

    PakoSoon* Member() const { return static_cast<PakoSoon*>(game->GetObjects("PakoSoon").front()); }

    // Puts the hero just before the member's trigger, the camera along.
    void PlaceHeroBeforeTheMember(const PakoSoon& member)
    {
        const Line2 wall = member.GetTriggerLine();
        PlaceHeroInView(Vector2(wall.a.x - 150.0f, wall.a.y + 20.0f));
    }

    // From the trigger to the end of the reunion: every frame the view stays
    // inside the level, whose ground reaches across all of it, and all the
    // while the pair is met the view is three times closer with the pair in
    // its middle.
    void ExpectReunionZoomsInOnThePair(const PakoSoon& member)
    {
        const Vector2 middle = DXRenderSystem::screen_size * 0.5f;
        const Vector2 focus = member.GetMemberBox().GetCentre() - Vector2(20.0f, 0.0f);
        float outside = 0.0f, offMiddle = 0.0f, lowestZoom = 10.0f, highestZoom = 0.0f;
        int meeting = 0;
        for (int frame = 0; frame < 600 && member.GetState() != PakoSoon::kDone; ++frame) {
            Frame();
            const Camera& camera = *Camera::Instance();
            const DrawnView view = ViewOf(camera);
            const Vector2 low = view.World(Vector2(0.0f, 0.0f)), high = view.World(DXRenderSystem::screen_size);
            outside = std::max({outside, camera.level_min.x - low.x, camera.level_min.y - low.y,
                                high.x - camera.level_max.x, high.y - camera.level_max.y});
            if (member.GetState() != PakoSoon::kReunion)
                continue;
            ++meeting;
            lowestZoom = std::min(lowestZoom, view.zoom);
            highestZoom = std::max(highestZoom, view.zoom);
            offMiddle = std::max(offMiddle, (view.Screen(focus) - middle).Length());
        }
        EXPECT_EQ(member.GetState(), PakoSoon::kDone);
        EXPECT_LE(outside, 0.5f);
        EXPECT_GT(meeting, 140);  // 2.5 s
        EXPECT_NEAR(lowestZoom, 3.0f, 1e-3f);
        EXPECT_NEAR(highestZoom, 3.0f, 1e-3f);
        EXPECT_LT(offMiddle, 1.0f);
    }
};

// A level that holds a boss ends with the boss's defeat.
bool IsBossKey(const std::string& key)
{
    for (const PackSection::RegistryRow& row : PackSections::Bosses().registry)
        if (row.key == key)
            return true;
    return false;
}

TEST_F(SampleReunionTest, EveryLevelButTheBossLevelsEndsWithOneFamilyMember)
{
    // The member is the one the level's closing lines speak to: a son, a
    // daughter or, at the bottom of hell, the wife.
    const std::vector<std::string> members = {"pako_soon.tga", "pako_soon_girl.tga", "pako_soon_pakowomen.tga"};
    const std::vector<std::string> names = LevelAssets::LevelNames();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        File file;
        file.Open(name);
        const LevelFile::Header header = LevelFile::ReadHeader(file, name);
        std::vector<std::string> keys;
        bool boss = false;
        for (int i = 0; i < header.object_count; ++i) {
            const LevelFile::Key key = LevelFile::ReadKey(file);
            LevelFile::SkipRecord(file);
            if (key.key.rfind("pako_soon", 0) == 0)
                keys.push_back(key.key);
            boss = boss || IsBossKey(key.key);
        }
        // Every arena holds its world's boss, and ends with its defeat.
        EXPECT_TRUE(boss || name.find("10.bin") == std::string::npos);
        if (boss) {
            EXPECT_TRUE(keys.empty());
            continue;
        }
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_NE(std::find(members.begin(), members.end(), keys.front()), members.end()) << keys.front();
    }
}

TEST_F(SampleReunionTest, TheHeroWalksIntoTheReunionAtTheEndOfALevelOfEachWorld)
{
    for (const char* name : {"forest04.bin", "pesch01.bin", "egipth02.bin", "winter01.bin", "water02.bin",
                             "helowin01.bin", "hell09.bin"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> names = LevelAssets::LevelNames();
        LoadLevel(static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()));
        auto* member = static_cast<PakoSoon*>(game->GetObjects("PakoSoon").front());
        const Line2 wall = member->GetTriggerLine();
        PlaceHeroBeforeTheMember(*member);
        input.right = true;
        int frame = 0;
        while (frame < 240 && member->GetState() == PakoSoon::kWaiting) {
            Frame();
            ++frame;
        }
        input.right = false;
        EXPECT_NE(member->GetState(), PakoSoon::kWaiting);
        // The member stands on the ground.
        EXPECT_LT(std::fabs(hero->GetAABB().min.y - (wall.a.y + 3.0f)), 12.0f);
    }
}

// Holding right from the start of each of the first two levels (jumping once
// a second over the first one's blocks and snail), with the first one's
// camera zooming out and back on the way: the reunion at the end shows its
// own zoom, about the pair.
TEST_F(SampleReunionTest, RunningThroughTheFirstLevelsEndsInAReunionZoomedInOnThePair)
{
    constexpr int kJumpEvery = 60;
    constexpr int kJumpHeld = 12;
    const struct {
        int level;
        bool jumps;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LoadLevel(c.level);
        const PakoSoon* member = Member();
        input.right = true;
        for (int frame = 0; frame < 60 * 60 && member->GetState() == PakoSoon::kWaiting; ++frame) {
            input.up = c.jumps && frame % kJumpEvery < kJumpHeld;
            Frame();
        }
        input.up = false;
        input.right = false;
        ASSERT_NE(member->GetState(), PakoSoon::kWaiting);
        ExpectReunionZoomsInOnThePair(*member);
    }
}

// The daughter's and the wife's reunions, one past a pool near the end, two
// in levels with a press far back that must not shake the view, and a son's
// after a closing dialog.
TEST_F(SampleReunionTest, EveryFamilyMembersReunionZoomsInOnThePair)
{
    const std::vector<std::string> names = LevelAssets::LevelNames();
    for (const char* name : {"winter01.bin", "egipth02.bin", "egipth08.bin", "water02.bin", "water09.bin",
                             "forest05.bin"}) {
        SCOPED_TRACE(name);
        LoadLevel(static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()));
        const PakoSoon* member = Member();
        PlaceHeroBeforeTheMember(*member);
        input.right = true;
        for (int frame = 0; frame < 240 && member->GetState() == PakoSoon::kWaiting; ++frame)
            Frame();
        input.right = false;
        ASSERT_NE(member->GetState(), PakoSoon::kWaiting);
        ExpectReunionZoomsInOnThePair(*member);
    }
}

}  // namespace
