#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "objects/props/Bacila.h"
#include "objects/containers/BarrelBomb.h"
#include "objects/DecorWorld.h"
#include "objects/decor/Flower.h"
#include "tools/LevelAssets.h"
#include "world/Camera.h"

namespace {

// Each class of the family with the key the pack registers for it.
const struct Member {
    const char* class_name;
    const char* key;
    // Removes itself as soon as it is built.
    bool gone;
} kFamily[] = {
    {"BendGrass", "bend_grass.tga", false},
    {"BendGrass2", "bend_grass2.tga", false},
    {"BackAniObject", "shimmer_cloud.tga", false},
    {"Back", "helowin_back1.tga", false},
    {"AniBack", "hell_fire_0001.tga", false},
    {"Flower", "flower01.tga", false},
    {"DynamicDecorObject", "sway_bush.tga", false},
    {"DestructObject", "stone_block_all_128.tga", false},
    {"Bacila", "bacila_bubble.tga", false},
    {"Liana", "liana_leaf.tga", false},
    {"LianaHor", "liana_leaf_hor.tga", false},
    {"RopeHor", "rope_hor.tga", true},
};

class DecorFamilyTest : public DecorWorld {
protected:
    std::map<std::string, size_t> Census() const
    {
        std::map<std::string, size_t> count;
        for (GameObject* object : game->GetAllObjects())
            if (object->alive)
                ++count[object->GetClassName()];
        return count;
    }
};

TEST_F(DecorFamilyTest, TheWholeFamilyBuildsFromTheRegistryPlaysAndDraws)
{
    std::vector<LevelWriter::Object> objects;
    float x = 350.0f;
    for (const Member& m : kFamily) {
        const std::string name = m.class_name;
        std::vector<Vector2> points = {Vector2(x, kGround)};
        if (name == "Liana")
            points = {Vector2(x, 500), Vector2(x, 300)};
        else if (name == "LianaHor" || name == "RopeHor")
            points = {Vector2(x, 450), Vector2(x + 300, 470)};
        objects.push_back(At(m.key, points, 1));
        x += 60.0f;
    }
    LoadDecor(200.0f, objects);
    std::map<std::string, size_t> census = Census();
    for (const Member& m : kFamily) {
        SCOPED_TRACE(m.class_name);
        EXPECT_EQ(census[m.class_name], m.gone ? 0u : 1u);
    }
    // The hero runs through them for two seconds.
    input.right = true;
    float widest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Step();
        widest = std::max(widest, First<Flower>("Flower")->open);
    }
    input.right = false;
    census = Census();
    for (const Member& m : kFamily) {
        SCOPED_TRACE(m.class_name);
        EXPECT_EQ(census[m.class_name], m.gone ? 0u : 1u);
        if (!m.gone) {
            EXPECT_TRUE(First<GameObject>(m.class_name)->seen);
        }
    }
    // The flower opened fully as the hero passed.
    EXPECT_EQ(widest, 1.0f);
}

TEST_F(DecorFamilyTest, TheSampleLevelShowsEachOfTheFamilyInItsFirstView)
{
    const std::vector<std::string> names = LevelAssets::LevelNames();
    const int index = static_cast<int>(std::find(names.begin(), names.end(), "helowin02.bin") - names.begin());
    LoadLevel(index);
    Frames(60);
    const std::map<std::string, size_t> expected = {
        {"BendGrass", 4},       {"BendGrass2", 1}, {"BackAniObject", 1},  {"Back", 1},
        {"AniBack", 1},         {"Flower", 1},     {"DynamicDecorObject", 1}, {"DestructObject", 1},
        {"Bacila", 3},          {"Liana", 2},      {"LianaHor", 1},       {"RopeHor", 0},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.first);
        const std::deque<GameObject*> found = game->GetObjects(e.first);
        EXPECT_EQ(found.size(), e.second);
        for (GameObject* object : found)
            EXPECT_TRUE(object->seen);
    }
    // The later back replaced the first.
    EXPECT_NE(static_cast<LoadedGameObject*>(game->GetObjects("Back").front())->tag.find("[RemBacks]"),
              std::string::npos);
    // The bomb barrel just past the view rests close enough to shatter the stone.
    const std::deque<GameObject*> barrels = game->GetObjects("BarrelBomb");
    ASSERT_EQ(barrels.size(), 1u);
    const Vector2 stone =
        static_cast<LoadedGameObject*>(game->GetObjects("DestructObject").front())->GetSpriteBox().GetCentre();
    // A bomb barrel's blast of radius 130 shatters what lies within 1.5 times that.
    EXPECT_LT((barrels.front()->GetCameraBox().GetCentre() - stone).Length(), 1.5f * 130.0f);
    // The rings stay in view, resting against the stone.
    for (GameObject* ring : game->GetObjects("Bacila"))
        EXPECT_TRUE(ring->camera_box.TestIntersection(Camera::Instance()->GetBox()));
    // Set off, it shatters the stone at the edge of the view.
    static_cast<BarrelBomb*>(barrels.front())->Destruct();
    Frames(2);
    EXPECT_TRUE(game->GetObjects("BarrelBomb").empty());
    EXPECT_TRUE(game->GetObjects("DestructObject").empty());
}

}  // namespace
