/*
 * Builds small levels around one mat and checks its chain of capsules, its bounces and its return
 * to the placed position. The fixture keeps the mat pointer its helpers use, so a level must be
 * loaded before a helper moves the hero or reports a touch. Some tests hand contacts straight to
 * the mat's handler, which keeps speeds exact, and one lets the hero fall through real physics
 * frames.
 */
#include <cmath>
#include <memory>

#include "objects/rides/Matras.h"
#include "objects/rides/RidesWorld.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "support/VectorNear.h"
#include "tools/Manifest.h"
#include "world/ComboManager.h"

namespace {

// The mat's picture corner, the mat resting on the ground.
const Vector2 kMatAt(1000.0f, RidesWorld::kGround);

class MatrasTest : public RidesWorld {
protected:
    // The hero in the air with its feet just on the mat's top, falling at vy.
    void HeroLandsAt(float vy)
    {
        // MoveTo places the body's centre, so half its height is added to the mat's top. A body 80
        // high over a top at 164 goes to 204, with its feet at 164.
        const Box2 box = mat->GetCameraBox();
        const Box2 body = hero->GetAABB();
        hero->MoveTo(Vector2(box.GetCentre().x, box.max.y + body.GetHalfSize().y));
        hero->SetVelocity(Vector2(0.0f, vy));
    }

    // A contact at the hero's feet, as the physics step reports it.
    void Touch()
    {
        // No frame runs here, so gravity can't alter the speed the test set. The capsule is the
        // middle one of three, so the mat needs its chain.
        const Box2 body = hero->GetAABB();
        mat->OnCollisionExt(hero, mat->GetChain()->capsules[1], Vector2(body.GetCentre().x, body.min.y + 1.0f));
    }

    // Answers null when the level holds no mat, so callers assert on the result before they use
    // it.
    Matras* LoadMat(const std::string& tag = "")
    {
        LevelWriter::Object o = Placed("matras.tga", {kMatAt});
        o.record.tag = tag;
        LoadRides({o}, Vector2(300.0f, kGround));
        mat = Only<Matras>("Matras");
        return mat;
    }

    Matras* mat = nullptr;
};

TEST_F(MatrasTest, APictureFourTimesAsWideAsHighGivesFourPointsAndThreeCapsules)
{
    const Manifest::PictureRow* picture = Manifest::FindPicture("matras.tga");
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, 256);
    ASSERT_EQ(picture->height, 64);
    ASSERT_NE(LoadMat(), nullptr);
    const std::deque<Vector2>& points = mat->GetChainPoints();
    ASSERT_EQ(points.size(), 4u);
    // The first point lies 32 in, half the picture's height, and the next follow 48 apart, one and
    // a half radii. Each capsule spans two neighbouring points, so four points give three
    // capsules.
    const float xs[] = {32.0f, 80.0f, 128.0f, 176.0f};
    for (size_t i = 0; i < 4; ++i)
        ExpectNear(points[i], kMatAt + Vector2(xs[i], 32.0f));
    ASSERT_NE(mat->GetChain(), nullptr);
    ASSERT_EQ(mat->GetChain()->capsules.size(), 3u);
    EXPECT_EQ(mat->GetChain()->radius, 32.0f);
    // The drawn strip: a radius beyond each end point.
    const std::deque<Vector2> line = mat->GetChain()->GetPointsExt();
    ASSERT_EQ(line.size(), 6u);
    // 32 - 32 = 0 and 176 + 32 = 208, so the strip stops 48 short of the picture's width of 256.
    ExpectNear(line.front(), kMatAt + Vector2(0.0f, 32.0f), 1e-3f);
    ExpectNear(line.back(), kMatAt + Vector2(208.0f, 32.0f), 1e-3f);
    for (const PhysicsMatrsaObject<Matras>* capsule : mat->GetChain()->capsules) {
        const Flatland::ObjectProperties& p = capsule->GetConstObject()->properties;
        EXPECT_EQ(p.category, 0x380u);
        EXPECT_EQ(p.exclusion, 0x380u);
        EXPECT_EQ(capsule->userFlags & 0x3u, 0x3u);
    }
}

TEST_F(MatrasTest, TheHerosBounceGrowsWithTheLandingSpeedUpToTheCap)
{
    // The jump is 1.5 times the falling speed, held at the cap: 400 gives 600, 600 gives 900, and
    // 1000 would give 1500 but stays at 900. The seconds are 0.5 / rate with rate = 1000 / (jump +
    // 100), so a jump of 600 has a rate of about 1.43 and lasts 0.35.
    struct Case {
        float vy;
        float jump;  // 0: not bounced
        float seconds;
    };
    // With the default cap of 900.
    const Case cases[] = {{-400.0f, 600.0f, 0.35f}, {-600.0f, 900.0f, 0.5f}, {-1000.0f, 900.0f, 0.5f},
                          {-150.0f, 0.0f, 0.0f}};
    ASSERT_NE(LoadMat(), nullptr);
    EXPECT_EQ(mat->GetBounceCap(), 900.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vy);
        // Set before each touch so that every case has its own reset to show. The check stands
        // before the branch because a landing too slow to bounce resets the combo too.
        ComboManager::Instance()->jump_combo = 500;
        HeroLandsAt(c.vy);
        const float top = hero->GetAABB().min.y;
        Touch();
        EXPECT_EQ(ComboManager::Instance()->jump_combo, ComboManager::kFirstValue);
        if (c.jump == 0.0f) {
            EXPECT_TRUE(mat->GetDents().empty());
            EXPECT_EQ(hero->GetVelocity().y, c.vy);
            continue;
        }
        ASSERT_EQ(mat->GetDents().size(), 1u);
        EXPECT_NEAR(mat->GetDents().front().rate, 1000.0f / (c.jump + 100.0f), 1e-5f);
        // The jump from rest, and 5 units of lift besides the jump's own.
        EXPECT_NEAR(hero->GetVelocity().y, JumpSpeed(c.jump), 1.0f);
        EXPECT_GT(hero->GetAABB().min.y, top + 4.0f);
        // The hero is in the air until the dent is gone.
        const int frames = FramesUntil([this] { return mat->GetDents().empty(); }, 120);
        // The last step may leave a rounding's worth, gone one frame later.
        EXPECT_NEAR(frames * kDt, c.seconds, 2.5f * kDt);
        PlaceHero(Vector2(300.0f, kGround));
    }
}

TEST_F(MatrasTest, AFastLandingBouncesTheHeroAndDentsTheSurface)
{
    ASSERT_NE(LoadMat(), nullptr);
    Frames(30);
    const Box2 box = mat->GetCameraBox();
    hero->MoveTo(Vector2(box.GetCentre().x, box.max.y + 200.0f));
    hero->SetVelocity(Vector2(0.0f, -500.0f));
    // The predicate is tested before each frame, so the speed is read right after the frame that
    // made the dent, before gravity wears it down.
    const int frames = FramesUntil([this] { return !mat->GetDents().empty(); }, 60);
    ASSERT_LT(frames, 60);
    EXPECT_GT(hero->GetVelocity().y, 500.0f);
    // Drawing a dented mat.
    Frames(5);
    EXPECT_FALSE(mat->GetDents().empty());
}

TEST_F(MatrasTest, OneEnemyBounceOfAnyMatInATenthOfASecond)
{
    ASSERT_NE(LoadMat(), nullptr);
    // The caller owns the body and the physics system gets a bare pointer, so each body is taken
    // out with Del before its unique_ptr dies.
    auto enemy = [](const Vector2& at) {
        auto body = std::make_unique<PhysicsBoxObject>(at - Vector2(20.0f, 20.0f), at + Vector2(20.0f, 20.0f));
        body->GetObject()->properties.category = 2;
        PhysicsSystem::Instance()->Add(body.get());
        body->SetVelocity(Vector2(0.0f, -300.0f));
        return body;
    };
    const Box2 box = mat->GetCameraBox();
    auto first = enemy(Vector2(box.min.x + 40.0f, box.max.y + 20.0f));
    auto second = enemy(Vector2(box.max.x - 40.0f, box.max.y + 20.0f));
    PhysicsObject* capsule = mat->GetChain()->capsules[0];
    const auto feet = [](PhysicsObject& body) { return Vector2(body.GetAABB().GetCentre().x, body.GetAABB().min.y); };
    mat->OnCollisionExt(first.get(), capsule, feet(*first));
    // No frame has run since the first bounce, so the wait is still on. It holds for the mat and
    // not for one body, so the second enemy keeps its fall.
    mat->OnCollisionExt(second.get(), capsule, feet(*second));
    EXPECT_EQ(first->GetVelocity().y, 600.0f);
    EXPECT_EQ(second->GetVelocity().y, -300.0f);
    // A touch on its side does not bounce.
    Frames(7);
    // The frames moved the body by real physics, so its speed is set again. The side touch must
    // not start the wait either: the touch at the feet bounces with no frame between them.
    second->SetVelocity(Vector2(0.0f, -300.0f));
    mat->OnCollisionExt(second.get(), capsule, second->GetAABB().GetCentre() + Vector2(20.0f, 0.0f));
    EXPECT_EQ(second->GetVelocity().y, -300.0f);
    mat->OnCollisionExt(second.get(), capsule, feet(*second));
    EXPECT_EQ(second->GetVelocity().y, 600.0f);
    EXPECT_TRUE(mat->GetDents().empty());
    PhysicsSystem::Instance()->Del(first.get());
    PhysicsSystem::Instance()->Del(second.get());
}

TEST_F(MatrasTest, APictureThatGivesFewerThanTwoPointsMakesNoBody)
{
    // A square picture gives one point; no picture has no height at all.
    const char* const pictures[] = {"box_jumper.tga", ""};
    std::vector<std::pair<std::string, LevelWriter>> written;
    for (const char* picture : pictures) {
        LevelWriter::Object o = Placed("matras.tga", {kMatAt});
        o.record.picture = picture;
        written.emplace_back(std::string("mat_") + (*picture ? "square" : "none") + ".bin",
                             FlatLevel({o}, Vector2(1064.0f, kGround)));
    }
    WriteLevels(written);
    for (const auto& level : written) {
        SCOPED_TRACE(level.first);
        Enter(level.first);
        mat = Only<Matras>("Matras");
        ASSERT_NE(mat, nullptr);
        EXPECT_EQ(mat->GetChain(), nullptr);
        EXPECT_LE(mat->GetChainPoints().size(), 1u);
        // With no chain to measure, the camera box is the picture's box.
        const Box2 box = mat->GetCameraBox();
        const Box2 picture = mat->GetSpriteBox();
        ExpectNear(box.min, picture.min);
        ExpectNear(box.max, picture.max);
        // In view, updated, drawn and revived without a chain.
        Frames(10);
        mat->FinishRestore();
        EXPECT_EQ(mat->GetChain(), nullptr);
    }
}

TEST_F(MatrasTest, ARevivalPutsASavedMatBackWhereTheLevelPlacedIt)
{
    const char* const tags[] = {"[Save]", ""};
    std::vector<std::pair<std::string, LevelWriter>> written;
    for (const char* tag : tags) {
        LevelWriter::Object o = Placed("matras.tga", {kMatAt});
        o.record.tag = tag;
        written.emplace_back(std::string("mat") + (*tag ? "_saved" : "") + ".bin",
                             FlatLevel({o}, Vector2(300.0f, kGround)));
    }
    WriteLevels(written);
    for (size_t i = 0; i < std::size(tags); ++i) {
        SCOPED_TRACE(tags[i]);
        Enter(written[i].first);
        mat = Only<Matras>("Matras");
        ASSERT_NE(mat, nullptr);
        Frames(10);
        for (PhysicsMatrsaObject<Matras>* capsule : mat->GetChain()->capsules)
            capsule->MoveOffset(Vector2(300.0f, 200.0f));
        // Read after the push and before the revival: the mat with the [Save] tag must return to
        // its first chain point, the other must stay here.
        const Vector2 pushed = mat->GetChain()->capsules[0]->GetPos1();
        mat->FinishRestore();
        ASSERT_NE(mat->GetChain(), nullptr);
        ASSERT_EQ(mat->GetChain()->capsules.size(), 3u);
        const Vector2 expected = *tags[i] ? mat->GetChainPoints().front() : pushed;
        ExpectNear(mat->GetChain()->capsules[0]->GetPos1(), expected, 1e-3f);
        Frames(5);
    }
}

}  // namespace
