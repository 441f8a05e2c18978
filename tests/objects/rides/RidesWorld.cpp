/*
 * Writes flat test levels to the test's own folder and runs one at a time, with a sound kit that
 * needs no device. FlatLevel builds a level, WriteLevels stores it with the registry, and Enter
 * replaces the running world with it. The kit starts after the base world and is shut down last.
 */
#include "objects/rides/RidesWorld.h"

#include <cstring>

#include "platform/ck/Ck.h"
#include "tools/LevelAssets.h"

namespace {

// Every ground block: the collider picture scaled about its centre to
// 1920 units square, its top at the ground line.
constexpr float kBlock = 1920.0f;
constexpr int kBlocks = 4;

}  // namespace

void RidesWorld::SetUp()
{
    HeroWorld::SetUp();
    CkConfig config(nullptr);
    config.noDevice = true;
    config.clock = [] { return 0.0; };
    ASSERT_TRUE(CkInit(&config));
}

void RidesWorld::TearDown()
{
    input.left = input.right = input.up = false;
    HeroWorld::TearDown();
    // The manager goes before the kit it plays through, and after the world that may still use it.
    sounds.reset();
    CkShutdown();
}

void RidesWorld::WriteLevels(const std::vector<std::pair<std::string, LevelWriter>>& levels, const std::string& extra)
{
    std::string registry = LevelAssets::Registry();
    // Goes in front of the last closing tag, so the extra elements follow the pack's own in the
    // same list.
    registry.insert(registry.rfind("</Objects>"), extra);
    std::vector<std::pair<std::string, std::string>> files = {{LevelAssets::kRegistryName, registry}};
    for (const auto& level : levels)
        files.emplace_back(level.first, Encode(level.second));
    UseOwnFolder(files);
}

void RidesWorld::Enter(const std::string& level)
{
    // The game and hero pointers belong to the world destroyed here, so both are cleared before
    // the load. A new sound manager starts with nothing played.
    levels.reset();
    game = nullptr;
    hero = nullptr;
    sounds.reset();
    sounds = std::make_unique<SoundManager>("");
    LoadLevel(0, level);
}

void RidesWorld::LoadRides(const std::vector<LevelWriter::Object>& objects, const Vector2& heroFeet,
                           const std::string& extra)
{
    WriteLevels({{"rides.bin", FlatLevel(objects, heroFeet)}}, extra);
    Enter("rides.bin");
}

LevelWriter RidesWorld::FlatLevel(const std::vector<LevelWriter::Object>& objects, const Vector2& heroFeet)
{
    LevelWriter writer(Box2(Vector2(kBlock * kBlocks, 3000.0f), Vector2(0.0f, 0.0f)));
    for (int i = 0; i < kBlocks; ++i) {
        // The first centre is (960, -860), as 960 below the ground line puts the block's top at
        // 100. The corner is 32 less each way because the picture is 64 square, which also gives
        // the scale of 30.
        const Vector2 centre(kBlock * (static_cast<float>(i) + 0.5f), kGround - kBlock * 0.5f);
        LevelWriter::Object block = Placed("collider.tga", {centre - Vector2(32.0f, 32.0f)});
        block.record.scale = kBlock / 64.0f;
        writer.Add(block);
    }
    // The hero's body stands 3 units above its picture's corner, 64 right of it.
    writer.Add(Placed("hero.tga", {heroFeet - Vector2(64.0f, 3.0f)}));
    for (const LevelWriter::Object& o : objects)
        writer.Add(o);
    return writer;
}

LevelWriter::Object RidesWorld::Placed(const std::string& key, std::vector<Vector2> points, const std::string& picture)
{
    return LevelWriter::Placed(key, picture.empty() ? key : picture, std::move(points), 0);
}

void RidesWorld::SetFloat(LevelWriter::Object& o, int index, float value)
{
    std::memcpy(o.record.param2 + 4 * index, &value, sizeof value);
}

std::vector<std::string> RidesWorld::Played() const
{
    std::vector<std::string> ids;
    for (const auto& entry : sounds->GetActiveSounds())
        ids.push_back(entry.first);
    return ids;
}

float RidesWorld::JumpSpeed(float height)
{
    // Only the velocity is put back at the end; whatever else SetJump changes on the hero stays
    // changed.
    const Vector2 keep = hero->GetVelocity();
    hero->SetVelocity(Vector2(0.0f, 0.0f));
    hero->SetJump(height, false, false);
    const float vy = hero->GetVelocity().y;
    hero->SetVelocity(keep);
    return vy;
}
