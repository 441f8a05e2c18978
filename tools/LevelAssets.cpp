#include "LevelAssets.h"

#include "LevelWriter.h"

namespace {

LevelWriter::Object Decoration(const std::string& picture, int kind, std::vector<Vector2> points, int z)
{
    LevelWriter::Object o;
    o.key = picture;
    o.record.picture = picture;
    o.record.kind = kind;
    o.record.points = std::move(points);
    o.record.z_level = z;
    return o;
}

}  // namespace

std::vector<std::string> LevelAssets::LevelNames()
{
    return {"forest01.bin", "forest02.bin", "forest03.bin"};
}

// Level n stretches wider and gets one more hill than level n - 1.
std::vector<unsigned char> LevelAssets::Level(int number)
{
    const float width = 4000.0f + 1000.0f * static_cast<float>(number);
    LevelWriter writer(Box2(Vector2(width, 2000.0f), Vector2(0.0f, 0.0f)));

    std::vector<Vector2> ground = {Vector2(0, 100)};
    for (int i = 1; i <= number + 2; ++i)
        ground.push_back(Vector2(width * static_cast<float>(i) / static_cast<float>(number + 3), 100.0f + 80.0f * (i % 2)));
    ground.push_back(Vector2(width, 100));
    LevelWriter::Object spline = Decoration("spline_ground.tga", 1, ground, 0);
    spline.record.collider_top = true;
    spline.record.grass = true;
    writer.Add(spline);

    LevelWriter::Object band = Decoration("band_edge.tga", 2, {Vector2(0, 260), Vector2(600, 300), Vector2(1200, 260)}, 1);
    band.record.tag = "[CDIN]";
    band.record.collider_top = true;
    writer.Add(band);

    LevelWriter::Object box = Decoration("stone_block_all_128.tga", 8, {Vector2(1500, 100), Vector2(1700, 300)}, 0);
    box.record.collider_top = box.record.collider_left = box.record.collider_right = true;
    writer.Add(box);

    LevelWriter::Object sky = Decoration("sky.tga", 5, {Vector2(0, 0), Vector2(width, 2000)}, -16);
    sky.record.parallax_factor = Vector2(0.5f, 0.2f);
    writer.Add(sky);

    LevelWriter::Object hidden = Decoration("tree.tga", 0, {Vector2(900, 180)}, 2);
    hidden.record.tag = "[Inv][Down]";
    hidden.record.rotation = 5.0f;
    writer.Add(hidden);

    LevelWriter::Object ray = Decoration("Ray1.tga", 4, {Vector2(300, 400)}, 3);
    ray.record.blend = 1;
    writer.Add(ray);
    return writer.Encode();
}

bool LevelAssets::Write(const Writer& write, std::string& error)
{
    const std::vector<std::string> names = LevelNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (!write(names[i], Level(static_cast<int>(i) + 1))) {
            error = "cannot write " + names[i];
            return false;
        }
    }
    return true;
}
