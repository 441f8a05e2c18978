/*
 * Builds decoration and level objects straight from records in a nearly empty level, then calls
 * their Update and Draw by hand and compares their public state with worked-out values. The
 * fixture loads the level first, because the objects are made inside the running world. A test
 * fetches a record, hands it to Make (with a settings element where the class takes one) and
 * advances the object by a fixed frame step, so a count of updates stands for a time. The two
 * managers near the end live on the stack of their test and are driven the same way.
 */
#include <cmath>
#include <deque>
#include <string>

#include <tinyxml.h>

#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "player/PlayersManager.h"
#include "objects/rides/AttachCycler.h"
#include "objects/decor/BackAniObject.h"
#include "objects/level/BonusLPManager.h"
#include "objects/DecorWorld.h"
#include "objects/level/FragGen.h"
#include "objects/decor/Fog.h"
#include "objects/level/GameIntroManager.h"
#include "objects/IntS.h"
#include "objects/decor/JumpingObject.h"
#include "world/RecordParams.h"
#include "objects/decor/WaterBack.h"
#include "ui/GameInterface.h"

namespace {

// Serves as both the key and the picture of the records made here, so the objects built from them
// share one sprite.
constexpr const char* kPicture = "helowin_back1.tga";

class InactiveObjectsTest : public DecorWorld {
protected:
    void SetUp() override
    {
        // The base must be set up before the level is loaded. Make in turn needs that level, since
        // it reads the level box from the running game.
        DecorWorld::SetUp();
        LoadDecor(200.0f, {});
    }

    // The attributes are pasted into one Object element, so they must be well-formed XML: the root
    // is dereferenced without a check.
    static TiXmlElement Settings(const std::string& attributes)
    {
        TiXmlDocument document;
        document.Parse(("<Object " + attributes + "/>").c_str());
        // Returned as a copy, because the document owns the parsed tree and dies with this call.
        return *document.RootElement();
    }

    LevelWriter::Object Record() const { return At(kPicture, {Vector2(500, 300)}, 1); }

    // Advances the object by n frame steps without stepping the game; 30 updates make half a
    // second.
    template <class T>
    static void Updates(T& object, int n)
    {
        for (int i = 0; i < n; ++i) {
            // Set before each update, so that the time passed is n steps whatever delta was left
            // behind by earlier code.
            GameEngine::SetDeltaTime(kDt);
            object.Update();
        }
    }
};

TEST(IntSTest, FormatsTheNumberAsASignedThirtyTwoBitNumber)
{
    // The cases meet at the sign bit: 2147483647 is the last number printed as it is, 2147483648
    // turns into the lowest negative number and 4294967295 into -1.
    const struct {
        unsigned int n;
        const char* text;
    } cases[] = {{0u, "0"}, {42u, "42"}, {2147483647u, "2147483647"}, {2147483648u, "-2147483648"},
                 {4294967295u, "-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IntS(c.n), c.text);
    }
}

TEST(AttachCyclerTest, ThePathLengthSumsItsSegmentsAndOnePointHasNone)
{
    EXPECT_EQ(AttachCycler(nullptr, {Vector2(3, 4)}, true).GetPathLen(), 0.0f);
    EXPECT_EQ(AttachCycler(nullptr, {}, false).GetPathLen(), 0.0f);
    // The segments are 5 (a 3-4-5 triangle) and 6 long, 11 together. The flag set to true adds no
    // closing segment back to the first point, which would bring about 10.4 more.
    EXPECT_FLOAT_EQ(AttachCycler(nullptr, {Vector2(0, 0), Vector2(3, 4), Vector2(3, 10)}, true).GetPathLen(), 11.0f);
}

TEST_F(InactiveObjectsTest, TwoShimmeringBackdropsAtOneSpotShimmerOutOfStep)
{
    // The phases are drawn at random; the seed makes them the same two values on each run.
    SeedRandom(5);
    auto* first = Make<BackAniObject>(Record());
    auto* second = Make<BackAniObject>(Record());
    EXPECT_NE(first->phase, second->phase);
    // Each starting phase lies within one full turn, from 0 up to but not including two pi.
    for (const BackAniObject* b : {first, second}) {
        EXPECT_GE(b->phase, 0.0f);
        EXPECT_LT(b->phase, 6.2831855f);
    }
    // The start is random, so the advance is measured from it: half a second moves the phase by 1,
    // a speed of 2 a second.
    const float start = first->phase;
    Updates(*first, 30);
    EXPECT_NEAR(first->phase - start, 1.0f, 1e-4f);
    first->Draw();
}

TEST_F(InactiveObjectsTest, AJumpingObjectHopsOnceAtTheJumpMessageAtItsRate)
{
    const struct {
        const char* name;
        const char* settings;
        float height;
        // Updates until it rests again, about; 1 when it ends at once.
        int updates;
        // The lift a sixth and half of the way through the jump.
        float sixth, half;
    } cases[] = {
        {"two jumps a second", "JumpFactor=\"40\" TimeFactor=\"2\"", 40.0f, 30, 20.0f, 40.0f},
        {"no rate: ends at once", "JumpFactor=\"40\"", 40.0f, 1, 0.0f, 0.0f},
        {"no height: stays on the ground", "TimeFactor=\"4\"", 0.0f, 15, 0.0f, 0.0f},
    };
    // The phase is 1 at the start of a jump and runs down to 0. At a rate of 2 that takes half a
    // second, 30 updates. The lifts fit a half sine: a sixth of the way in, sin(30 degrees) gives
    // 20 of the height 40, and half way the full 40.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TiXmlElement settings = Settings(c.settings);
        auto* jumper = Make<JumpingObject>(Record(), &settings);
        EXPECT_EQ(jumper->height, c.height);
        // Another message must not start a jump.
        jumper->SendMessage(nullptr, "Wave");
        EXPECT_EQ(jumper->phase, 0.0f);
        jumper->SendMessage(nullptr, "Jump");
        EXPECT_EQ(jumper->phase, 1.0f);
        if (c.updates > 2) {
            // For 30 updates the three parts are 5, 10 and 14, together 29, so the jumper is still
            // just in the air before the last step below.
            Updates(*jumper, c.updates / 6);
            EXPECT_NEAR(jumper->Lift(), c.sixth, 1e-3f);
            Updates(*jumper, c.updates / 2 - c.updates / 6);
            EXPECT_NEAR(jumper->Lift(), c.half, 1e-3f);
            Updates(*jumper, c.updates - 1 - c.updates / 2);
            EXPECT_GT(jumper->phase, 0.0f);
            // A second message while it is in the air changes nothing.
            const float phase = jumper->phase;
            jumper->SendMessage(nullptr, "Jump");
            EXPECT_EQ(jumper->phase, phase);
        } else {
            // Runs no update for the case that ends at once; the single step below must then bring
            // it to rest.
            Updates(*jumper, c.updates - 1);
        }
        Updates(*jumper, 1);
        // The sum of the float frame steps may fall a hair short.
        if (c.updates > 1)
            Updates(*jumper, 1);
        EXPECT_EQ(jumper->phase, 0.0f);
        EXPECT_EQ(jumper->Lift(), 0.0f);
        jumper->Draw();
    }
}

TEST_F(InactiveObjectsTest, FogDriftsAtItsSpeedAndTheFragmentMakerRemovesItself)
{
    // Sixty updates are one second, so the drift equals the speed: 0.25 here, and 1 for the fog
    // built without settings.
    const TiXmlElement fast = Settings("FogSpeed=\"0.25\"");
    auto* fog = Make<Fog>(Record(), &fast);
    auto* plain = Make<Fog>(Record(), nullptr);
    EXPECT_TRUE(fog->IsUpdateWithoutCamera());
    Updates(*fog, 60);
    Updates(*plain, 60);
    EXPECT_NEAR(fog->drift, 0.25f, 1e-4f);
    EXPECT_NEAR(plain->drift, 1.0f, 1e-4f);
    fog->Draw();

    const TiXmlElement typed = Settings("Type=\"3\"");
    auto* maker = Make<FragGen>(Record(), &typed);
    // The maker is already marked as not alive when its constructor returns; no update is needed
    // for that.
    EXPECT_FALSE(maker->alive);
    EXPECT_EQ(maker->type, 3);
    // Record() sets no parameters itself, yet the first one reads as the class's default once the
    // maker is built.
    EXPECT_EQ(RecordFloat(*maker, 0, {0.0f, 1000.0f}), FragGen::kDefaultFirst);
}

TEST_F(InactiveObjectsTest, AWaterBackdropSwingsItsInnerVerticesAndKeepsItsEdges)
{
    auto* water = Make<WaterBack>(Record());
    // Moves the swing on from its start, so that the two frames compared next are taken in the
    // middle of the motion.
    Updates(*water, 40);
    const Vector2 corner = water->vertices[0][0];
    const Vector2 inner = water->vertices[4][5];
    Updates(*water, 1);
    EXPECT_EQ(water->vertices[0][0], corner);
    // The last column shares one x, as a straight edge does.
    EXPECT_EQ(water->vertices[9][3].x, water->vertices[9][0].x);
    // The swing is sideways: x changes from one frame to the next and y stays.
    EXPECT_NE(water->vertices[4][5].x, inner.x);
    EXPECT_EQ(water->vertices[4][5].y, inner.y);
    const float w = static_cast<float>(water->sprite.GetXSize());
    for (int i = 1; i < WaterBack::kGrid - 1; ++i) {
        // The first index runs across the picture, so column 4 of 0 to 9 rests at four ninths of
        // the width from the left edge. The swing may take it at most 10 units to either side.
        const float rest = water->vertices[0][i].x + w * static_cast<float>(4) / 9.0f;
        EXPECT_LE(std::fabs(water->vertices[4][i].x - rest), 10.0f + 1e-3f);
    }
    water->Draw();
}

TEST_F(InactiveObjectsTest, TheScreenChangeOpensClosesAfterALostLifeAndEndsAGameOverInTheMainWindow)
{
    PlayersManager players;
    GameIntroManager intro;
    EXPECT_EQ(GameIntroManager::Instance(), &intro);
    // Updates and draws until the given state is left and returns the state reached. After 200
    // updates it gives up and returns the same state, which fails the caller's check.
    const auto second = [&intro](int state) {
        for (int i = 0; i < 200 && intro.GetState() == state; ++i) {
            GameEngine::SetDeltaTime(kDt);
            intro.Update();
            intro.PostPostDraw();
        }
        return intro.GetState();
    };
    EXPECT_EQ(intro.GetState(), GameIntroManager::kOpening);
    EXPECT_EQ(second(GameIntroManager::kOpening), GameIntroManager::kIdle);

    // The lives must be set before SetDecLife, which picks its way by them: with 2 left the screen
    // closes, with 0 it darkens towards the end of the game.
    GameInterface::Instance()->lives = 2;
    intro.SetDecLife();
    EXPECT_EQ(intro.GetState(), GameIntroManager::kClosing);
    EXPECT_EQ(second(GameIntroManager::kClosing), GameIntroManager::kClosed);
    EXPECT_EQ(levels->GetCommand(), 2);

    GameInterface::Instance()->lives = 0;
    intro.SetDecLife();
    EXPECT_EQ(intro.GetState(), GameIntroManager::kDarkening);
    EXPECT_FALSE(menu->active);
    EXPECT_EQ(second(GameIntroManager::kDarkening), GameIntroManager::kDark);
    EXPECT_EQ(second(GameIntroManager::kDark), GameIntroManager::kLeaving);
    // Cleared here so that the 6 checked below can only come from the updates in the leaving
    // state, which lasts through all 70 of them.
    levels->SetCommad(0);
    for (int i = 0; i < 70; ++i) {
        GameEngine::SetDeltaTime(kDt);
        intro.Update();
    }
    EXPECT_EQ(intro.GetState(), GameIntroManager::kLeaving);
    EXPECT_EQ(levels->GetCommand(), 6);
}

TEST_F(InactiveObjectsTest, BonusIconsRestartByPictureAndLeaveWhenTheirTimeIsUp)
{
    BonusLPManager icons;
    EXPECT_EQ(Current<BonusLPManager>::Get(), &icons);
    icons.AddBonus("ico_fly.png", 0.5f);
    icons.AddBonus("ico_imm.png", 2.0f);
    // A picture already shown is not added twice: its time is set to the new 1 second, not summed
    // to 1.5, and it keeps its place at the front.
    icons.AddBonus("ico_fly.png", 1.0f);
    ASSERT_EQ(icons.GetBonuses().size(), 2u);
    EXPECT_EQ(icons.GetBonuses().front().seconds_left, 1.0f);
    // Sixty updates use up the one second and the 61st goes past it, while the other icon has
    // almost a second left.
    for (int i = 0; i < 61; ++i) {
        GameEngine::SetDeltaTime(kDt);
        icons.Update();
        icons.Draw();
    }
    ASSERT_EQ(icons.GetBonuses().size(), 1u);
    EXPECT_EQ(icons.GetBonuses().front().icon.name, "ico_imm.png");
}

}  // namespace
