#include <algorithm>
#include <cmath>
#include <string>

#include "objects/CrusherWorld.h"
#include "objects/props/MostBalka.h"
#include "objects/props/MostBalka2.h"
#include "tools/Manifest.h"
#include "ui/GameInterface.h"

namespace {

constexpr const char* kPlank = "most_balka.tga";
constexpr const char* kPost = "most_post.tga";
constexpr const char* kBox = "moving_box.tga";

Vector2 SizeOf(const std::string& picture)
{
    const Manifest::PictureRow* row = Manifest::FindPicture(picture);
    return Vector2(static_cast<float>(row->width), static_cast<float>(row->height));
}

class PlanksTest : public CrusherWorld {
protected:
    // The picture with its lower edge's middle at the point.
    static LevelWriter::Object Over(const std::string& key, const Vector2& at)
    {
        return LevelWriter::Placed(key, key, {at - Vector2(SizeOf(key).x * 0.5f, 0.0f)}, 1);
    }
};

TEST_F(PlanksTest, TheHeroOnAPlanksEndTipsItAndRidesItDownThenItLevelsAgain)
{
    const float top = 300.0f + SizeOf(kPlank).y;
    Load(Level(300.0f, {Over(kPlank, Vector2(1000.0f, 300.0f))}));
    MostBalka* plank = All<MostBalka>("MostBalka").front();
    ASSERT_NE(plank, nullptr);
    Steps(10);
    EXPECT_NEAR(plank->GetAxisAngle(), 0.0f, 0.5f);
    StandHero(Vector2(1000.0f + 100.0f, top + 5.0f), 0);
    float lowest = top;
    for (int i = 0; i < 30; ++i) {
        Step();
        lowest = std::min(lowest, hero->GetAABB().min.y);
    }
    // The right end went down with him on it.
    EXPECT_LT(plank->GetAxisAngle(), -3.0f);
    EXPECT_LT(lowest, top - 10.0f);
    // Left alone, its swing brakes to a stop, then it creeps back toward level.
    hero->MoveTo(Vector2(300.0f, kGround + 60.0f));
    hero->SetVelocity(Vector2(0.0f, 0.0f));
    Steps(120);
    const float tipped = std::fabs(plank->GetAxisAngle());
    EXPECT_GT(tipped, 3.0f);
    Steps(240);
    EXPECT_LT(std::fabs(plank->GetAxisAngle()), tipped - 0.5f);
}

TEST_F(PlanksTest, ALogOnAPostNeverTurnsBeyond54Degrees)
{
    const Vector2 log = SizeOf("bervno_up.tga");
    Load(Level(300.0f, {Over(kPost, Vector2(1000.0f, kGround)),
                        // A heavy box dropped on the log's right end.
                        Over(kBox, Vector2(1000.0f + log.x * 0.5f - 40.0f,
                                           kGround + SizeOf(kPost).y + 19.0f + log.y))}));
    MostBalka2* post = All<MostBalka2>("MostBalka2").front();
    ASSERT_NE(post, nullptr);
    float steepest = 0.0f;
    for (int i = 0; i < 180; ++i) {
        Step();
        steepest = std::max(steepest, std::fabs(post->GetLog().GetAxisAngle()));
    }
    EXPECT_GT(steepest, 20.0f);
    // The log turns within 54 degrees either way.
    EXPECT_LE(steepest, 54.0f + 1.0f);
}

}  // namespace
