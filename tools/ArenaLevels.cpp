#include "ArenaLevels.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "WorldScenes.h"

namespace {

// How far the drawn ground and walls reach past the box, so that the wider
// 16:9 view (which ends at the box's right edge) and the taller 4:3 one
// (which ends at its top) show no empty corner.
constexpr float kMargin = 256.0f;
constexpr float kBlockSide = 128.0f;
constexpr float kWallThickness = 32.0f;
// The sky and backdrop pictures, 2:1; the sky scaled to cover either
// view, the backdrops standing a little into the floor.
constexpr float kPictureWidth = 512.0f, kPictureHeight = 256.0f;
constexpr float kSkyScale = 4.0f;
constexpr float kBackdropScale = 2.0f;
constexpr float kBackdropSink = 40.0f;
constexpr float kBankRise = 40.0f;

const Vector2 kBlock(kBlockSide, kBlockSide);

LevelWriter::Object Repeated(const std::string& picture, const Vector2& min, const Vector2& max, int z)
{
    return LevelWriter::Decoration(picture, 8, {min, max - kBlock}, z);
}

// A solid block of the world's ground, from min to max.
LevelWriter::Object Solid(const WorldScene& scene, const Vector2& min, const Vector2& max)
{
    LevelWriter::Object o = Repeated(scene.block, min, max, 0);
    o.record.collider_top = o.record.collider_bottom = o.record.collider_left = o.record.collider_right = true;
    return o;
}

// The sky and the two backdrops behind the floor, each one picture tall;
// the view does not move.
void AddScenery(LevelWriter& writer, const WorldScene& scene)
{
    const Vector2 picture(kPictureWidth, kPictureHeight);
    const Vector2 corner(-kMargin, ArenaLevels::kFloor - kPictureHeight);
    LevelWriter::Object sky = LevelWriter::Decoration(scene.sky, 8, {corner, corner + picture * (kSkyScale - 1.0f)}, -16);
    sky.record.scale = kSkyScale;
    sky.record.tag = "[NoStencil]";
    writer.Add(sky);
    // A low bank of the world's ground along the back of the floor.
    writer.Add(LevelWriter::Decoration(scene.spline, 1,
                                       {Vector2(-kMargin, ArenaLevels::kFloor + kBankRise * 0.5f),
                                        Vector2(ArenaLevels::kWidth * 0.5f, ArenaLevels::kFloor + kBankRise),
                                        Vector2(ArenaLevels::kWidth + kMargin, ArenaLevels::kFloor + kBankRise * 0.5f)},
                                       -13));
    // One row: the repeat's box is no taller than its corner.
    const Vector2 low(-kMargin, ArenaLevels::kFloor - kBackdropSink);
    const Vector2 high(ArenaLevels::kWidth + kMargin - kPictureWidth, low.y);
    for (const auto& [name, z] : {std::make_pair(scene.far_back, -15), std::make_pair(scene.near_back, -14)}) {
        LevelWriter::Object back = LevelWriter::Decoration(name, 8, {low, high}, z);
        back.record.scale = kBackdropScale;
        writer.Add(back);
    }
}

// The floor, its grassy edge, and the walls at both ends up past the top.
void AddFrame(LevelWriter& writer, const WorldScene& scene, int surface, float height)
{
    const float floor = ArenaLevels::kFloor;
    const float width = ArenaLevels::kWidth;
    const float top = height + kMargin;
    LevelWriter::Object edge = LevelWriter::Decoration(
        scene.spline, 1, {Vector2(-kMargin, floor), Vector2(width + kMargin, floor)}, 0);
    edge.record.collider_top = true;
    edge.record.grass = surface >= 0;
    edge.record.surface = static_cast<int8_t>(std::max(surface, 0));
    writer.Add(edge);
    writer.Add(Repeated(scene.block, Vector2(-kMargin, floor - 2.0f * kMargin), Vector2(width + kMargin, floor), 0));
    writer.Add(Solid(scene, Vector2(-kMargin, floor), Vector2(kWallThickness, top)));
    writer.Add(Solid(scene, Vector2(width - kWallThickness, floor), Vector2(width + kMargin, top)));
}

LevelWriter::Object Placed(const char* key, const Vector2& at, int z)
{
    return LevelWriter::Placed(key, key, {at}, z);
}

// forest10: the dragon hops to and fro across the middle of the glade; the
// hero starts by the left wall with the checkpoint behind it.
void Forest10(LevelWriter& writer)
{
    writer.Add(Placed("restore_point.tga", Vector2(40.0f, ArenaLevels::kFloor), 1));
    writer.Add(Placed("hero.tga", Vector2(80.0f, ArenaLevels::kFloor + 5.0f), 1));
    // The dragon's picture stands 16 below its body; its bounds lie 120
    // right of the two points.
    writer.Add(LevelWriter::Placed("forest_dragon.tga", "forest_dragon.tga",
                                   {Vector2(600.0f, ArenaLevels::kFloor - 16.0f), Vector2(220.0f, ArenaLevels::kFloor - 16.0f)}, 3));
}

// pesch10: the big spider drops on its strand into the cave, swings low
// over the floor, its back in reach of a jump, and climbs away out of view,
// so the level rises far above the floor.
constexpr float kSpiderHang = 180.0f;

void Pesch10(LevelWriter& writer)
{
    writer.Add(Placed("restore_point.tga", Vector2(40.0f, ArenaLevels::kFloor), 1));
    writer.Add(Placed("hero.tga", Vector2(60.0f, ArenaLevels::kFloor + 5.0f), 1));
    // The spider's picture corners: its start, then the places it hangs at.
    writer.Add(LevelWriter::Placed(
        "big_spider.tga", "big_spider.tga",
        {Vector2(380.0f, kSpiderHang), Vector2(280.0f, kSpiderHang), Vector2(480.0f, kSpiderHang)}, 8));
}

struct Arena {
    const char* level;
    int surface;  // the floor's edge grass, -1 for none
    // The level's height: above the view's, the camera follows the hero up
    // and down, held down to the floor while the hero is in the arena.
    float height;
    std::function<void(LevelWriter&)> layout;
};

const Arena kArenas[] = {
    {"forest10.bin", 0, ArenaLevels::kHeight, Forest10},
    {"pesch10.bin", 1, 2400.0f, Pesch10},
};

// A camera trigger over the whole arena whose bottom holds the ground the
// camera follows low enough for the view's bottom to rest on the level's.
void HoldCamera(LevelWriter& writer, float height)
{
    constexpr float kTriggerSide = 64.0f;
    constexpr float kHeldGround = 100.0f;  // below the floor
    const Vector2 min(kWallThickness, ArenaLevels::kFloor - kHeldGround);
    const Vector2 max(ArenaLevels::kWidth - kWallThickness, height);
    writer.Add(LevelWriter::Placed("script_enabler_2", "script_enabler.tga",
                                   {min, max - Vector2(kTriggerSide, kTriggerSide)}, 1));
}

const Arena* Find(const std::string& level)
{
    const auto found = std::find_if(std::begin(kArenas), std::end(kArenas),
                                    [&level](const Arena& arena) { return level == arena.level; });
    return found == std::end(kArenas) ? nullptr : found;
}

}  // namespace

bool ArenaLevels::Has(const std::string& level)
{
    return Find(level) != nullptr;
}

std::vector<unsigned char> ArenaLevels::Level(const std::string& level)
{
    const Arena* arena = Find(level);
    LevelWriter writer(Box2(Vector2(kWidth, arena ? arena->height : kHeight), Vector2(0.0f, 0.0f)));
    if (!arena)
        return writer.Encode();
    const WorldScene& scene = WorldScene::Of(level);
    AddScenery(writer, scene);
    AddFrame(writer, scene, arena->surface, arena->height);
    if (arena->height > kHeight)
        HoldCamera(writer, arena->height);
    arena->layout(writer);
    return writer.Encode();
}
