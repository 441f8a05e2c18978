/*
 * Places boxes, logs and stones on flat ground in small generated levels and checks how they
 * answer blasts, shoves, a restore and a registry entry that lacks its mass. A test describes its
 * props with Standing, loads them, lets them settle for thirty steps and acts on the objects
 * directly through pointers that Near finds by class and x position. The mass test works
 * differently: it writes its own folder with an altered registry and expects the level load to end
 * the process.
 */
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "objects/CrusherWorld.h"
#include "objects/props/DropLog.h"
#include "objects/props/MovingBox.h"
#include "objects/props/MovingCircleStone.h"
#include "support/ExitStatus.h"
#include "support/VectorNear.h"
#include "tools/Manifest.h"

namespace {

constexpr const char* kBox = "moving_box.tga";
constexpr const char* kLog = "log_post.tga";
constexpr const char* kStone = "circle_stone.tga";

// The manifest row is dereferenced unchecked, so the picture must be listed there.
float HalfWidth(const std::string& picture)
{
    return static_cast<float>(Manifest::FindPicture(picture)->width) * 0.5f;
}

class PushedPropsTest : public CrusherWorld {
protected:
    static LevelWriter::Object Standing(const std::string& key, float x, const std::string& name = "")
    {
        // The record's point is the picture's lower-left corner, so half the width is taken off to
        // centre it on x. The 2 units of height start it just clear of the ground.
        LevelWriter::Object o = LevelWriter::Placed(key, key, {Vector2(x - HalfWidth(key), kGround + 2.0f)}, 1);
        o.record.tag = name;
        return o;
    }

    // Takes the first object whose centre is within 2 units of x. Look a prop up before it is
    // pushed, since one that has moved further gives null.
    template <class T>
    T* Near(const std::string& className, float x) const
    {
        for (T* found : All<T>(className))
            if (std::fabs(found->GetAABB().GetCentre().x - x) < 2.0f)
                return found;
        return nullptr;
    }

    // The pack's registry with text replaced.
    static std::string RegistryWith(const std::vector<std::pair<std::string, std::string>>& replacements)
    {
        std::ifstream in(std::string(TOBB_SAMPLE_ASSETS) + "/orrin_objects.xml");
        std::ostringstream text;
        text << in.rdbuf();
        std::string registry = text.str();
        for (const auto& r : replacements) {
            // The search is for exact text and changes the first match only. An entry written
            // differently in the registry is reported here, and the remaining replacements still
            // run.
            const size_t at = registry.find(r.first);
            EXPECT_NE(at, std::string::npos) << r.first;
            if (at != std::string::npos)
                registry.replace(at, r.first.size(), r.second);
        }
        return registry;
    }
};

TEST_F(PushedPropsTest, ABlastThrowsABoxAwayFasterTheNearerItIsAndLeavesOneBeyondTwiceItsRadius)
{
    // The speeds fit 800 * (1 - distance / 200) for a radius of 100: 50 away gives 600, 150 away
    // gives 200, and 250 away is out of reach. The throw points from the blast to the box.
    const struct Case {
        Vector2 offset;
        Vector2 velocity;
    } cases[] = {
        {Vector2(-50.0f, 0.0f), Vector2(600.0f, 0.0f)},
        {Vector2(0.0f, -150.0f), Vector2(0.0f, 200.0f)},
        {Vector2(250.0f, 0.0f), Vector2(0.0f, 0.0f)},
        // Right at its centre there is no way to throw it.
        {Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f)},
    };
    std::vector<LevelWriter::Object> boxes;
    // Boxes stand 600 apart, so a blast that reaches 200 cannot touch a neighbour.
    for (size_t i = 0; i < std::size(cases); ++i)
        boxes.push_back(Standing(kBox, 800.0f + 600.0f * static_cast<float>(i)));
    Load(Level(300.0f, boxes));
    Steps(30);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        MovingBox* box = Near<MovingBox>("MovingBox", 800.0f + 600.0f * static_cast<float>(i));
        ASSERT_NE(box, nullptr);
        // Clears what is left of the settling, so the velocity read below comes from the blast
        // alone. No step runs in between, which keeps gravity and friction out of it.
        box->SetVelocity(Vector2(0.0f, 0.0f));
        game->explosion.Raise(nullptr, box->GetAABB().GetCentre() + cases[i].offset, 100.0f);
        ExpectNear(box->GetVelocity(), cases[i].velocity, 0.5f);
    }
}

TEST_F(PushedPropsTest, AStoneIgnoresBlasts)
{
    Load(Level(300.0f, {Standing(kStone, 800.0f)}));
    Steps(30);
    MovingCircleStone* stone = Near<MovingCircleStone>("MovingCircleStone", 800.0f);
    ASSERT_NE(stone, nullptr);
    stone->SetVelocity(Vector2(0.0f, 0.0f));
    // At this distance of 40 a box would be thrown at about 640.
    game->explosion.Raise(nullptr, stone->GetAABB().GetCentre() - Vector2(40.0f, 0.0f), 100.0f);
    ExpectNear(stone->GetVelocity(), Vector2(0.0f, 0.0f), 1e-3f);
}

TEST_F(PushedPropsTest, AShovedLogCrunchesAsItTipsAndBoomsWhenItLandsOnceEach)
{
    Load(Level(300.0f, {Standing(kLog, 800.0f)}));
    DropLog* log = Near<DropLog>("DropLog", 800.0f);
    ASSERT_NE(log, nullptr);
    Steps(30);
    EXPECT_FALSE(log->IsFalling());
    // Pushed over its foot on the right.
    log->SetVelocity(Vector2(160.0f, 0.0f));
    ASSERT_LE(StepsUntil([log] { return log->IsLanded(); }, 180), 180);
    EXPECT_TRUE(log->IsFalling());
    EXPECT_EQ(log->userFlags, 0u);
    // Both counts are asserted before front() is called, because front() on an empty list is
    // undefined.
    ASSERT_EQ(FramesOf("Crunch").size(), 1u);
    ASSERT_EQ(FramesOf("Boom").size(), 1u);
    EXPECT_LT(FramesOf("Crunch").front(), FramesOf("Boom").front());
    // It lies on its side, turned about its foot.
    EXPECT_GT(log->GetAABB().GetWidth(), log->GetAABB().GetHeight());
    // Shoved again, it stays silent.
    log->SetVelocity(Vector2(200.0f, 0.0f));
    Steps(90);
    EXPECT_EQ(FramesOf("Crunch").size(), 1u);
    EXPECT_EQ(FramesOf("Boom").size(), 1u);
}

TEST_F(PushedPropsTest, ASavedBoxIsBackInPlaceAfterTheRevivalAndAnUntaggedOneStays)
{
    Load(Level(300.0f, {Standing(kBox, 800.0f, "[Save]"), Standing(kBox, 1400.0f)}));
    Steps(30);
    MovingBox* saved = Near<MovingBox>("MovingBox", 800.0f);
    MovingBox* plain = Near<MovingBox>("MovingBox", 1400.0f);
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(plain, nullptr);
    // Where it was built, a little over where it settled.
    const Vector2 home(800.0f, kGround + 2.0f + HalfWidth(kBox));
    for (MovingBox* box : {saved, plain}) {
        box->MoveOffset(Vector2(200.0f, 0.0f));
        box->SetAxisAngle(0.5f);
    }
    // The boxes settle again after the push, so the plain one's resting place can serve as its
    // reference.
    Steps(30);
    const Vector2 moved = plain->GetAABB().GetCentre();
    saved->FinishRestore();
    plain->FinishRestore();
    // The home point uses half the box's width as its half height, which holds only while the
    // picture is square.
    ExpectNear(saved->GetAABB().GetCentre(), home, 0.5f);
    EXPECT_NEAR(saved->GetAxisAngle(), 0.0f, 1e-3f);
    ExpectNear(saved->GetVelocity(), Vector2(0.0f, 0.0f), 1e-3f);
    ExpectNear(plain->GetAABB().GetCentre(), moved, 0.5f);
}

TEST_F(PushedPropsTest, ABoxOrLogEntryWithoutMassEndsWithAnErrorNamingTheKey)
{
    // Each message is a regular expression that wants the class, the key and the attribute name in
    // that order. The log's replacement drops ExtIn along with Mass.
    const struct Case {
        const char* key;
        const char* line;
        const char* without;
        const char* message;
    } cases[] = {
        {kBox, "File=\"moving_box.tga\" ClassName=\"MovingBox\" ExtIn=\"2\" Mass=\"400\"",
         "File=\"moving_box.tga\" ClassName=\"MovingBox\" ExtIn=\"2\"", "MovingBox.*\"moving_box.tga\".*\"Mass\""},
        {kLog, "File=\"log_post.tga\" ClassName=\"DropLog\" ExtIn=\"0\" Mass=\"600\"",
         "File=\"log_post.tga\" ClassName=\"DropLog\"", "DropLog.*\"log_post.tga\".*\"Mass\""},
    };
    std::vector<std::pair<std::string, std::string>> files, replacements;
    for (const Case& c : cases) {
        replacements.emplace_back(c.line, c.without);
        // One level per key, since the first faulty entry ends the process and would hide the
        // second.
        files.emplace_back(std::string(c.key) + ".bin", Encode(Level(300.0f, {Standing(c.key, 800.0f)})));
    }
    files.emplace_back("orrin_objects.xml", RegistryWith(replacements));
    UseOwnFolder(files);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The load runs in a child process, so its exit leaves this loop free to go on to the next
        // key.
        EXPECT_EXIT(LoadLevel(0, std::string(c.key) + ".bin"), ExitedNonZero, c.message);
    }
}

}  // namespace
