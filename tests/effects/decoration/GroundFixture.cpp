/*
 * Provides the shared scaffolding of the ground decoration tests: generated pictures, a one-record
 * level file, a recording renderer and a small world of managers. Object makes a record,
 * OpenRecord encodes it to a file and reads up to the record's data, and Build passes that file to
 * the factory of the current Game. GroundManagers must therefore be alive before Build is called,
 * and RaiseLoaded comes after the objects are built.
 */
#include "GroundFixture.h"

#include <algorithm>

#include "app/engine/GameSystem.h"
#include "effects/decoration/GrassManager.h"
#include "graphics/SimpleSpriteManager.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsSystem.h"
#include "platform/PngWriter.h"
#include "support/GLContext.h"
#include "support/TgaPicture.h"
#include "world/Camera.h"
#include "world/LevelFile.h"

namespace {

// Box2 takes the maximum corner first, then the minimum.
const Box2 kLevel(Vector2(10000, 4000), Vector2(-10000, -4000));

std::string Png(int width, int height)
{
    // Four bytes a pixel, so a 64 by 16 picture takes 4096 bytes; alpha gets the same middle value
    // as the colours.
    const std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 0x7f);
    std::vector<unsigned char> bytes;
    PngWriter::Encode(width, height, 4, pixels.data(), false, bytes);
    return std::string(bytes.begin(), bytes.end());
}

bool IsPng(const std::string& name)
{
    // The length is tested first, because for a shorter name size() - 4 would wrap round and
    // compare would throw.
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
}

}  // namespace

void QuadRecorder::DrawQuad(float x1, float y1, float, float, float x2, float y2, float, float, float x3, float y3,
                            float, float, float x4, float y4, float, float, float r, float g, float b, float a)
{
    quads.push_back({{Vector2(x1, y1), Vector2(x2, y2), Vector2(x3, y3), Vector2(x4, y4)}, {r, g, b, a}});
}

// This call carries no colour, so the quad is kept as opaque white. The array must hold four
// points.
void QuadRecorder::DrawQuad(const Vector2* points, const Vector2*)
{
    quads.push_back({{points[0], points[1], points[2], points[3]}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

void QuadRecorder::DrawQuadAdv(float x1, float y1, float, float, float r1, float g1, float b1, float a1, float x2,
                               float y2, float, float, float, float, float, float, float x3, float y3, float, float,
                               float, float, float, float, float x4, float y4, float, float, float, float, float,
                               float)
{
    coloured.push_back({{Vector2(x1, y1), Vector2(x2, y2), Vector2(x3, y3), Vector2(x4, y4)}, {r1, g1, b1, a1}});
}

// The current renderer is saved before the body replaces it. Nested recorders must end in reverse
// order for the right one to come back.
RecordedDraws::RecordedDraws() : saved(game_system.render)
{
    game_system.render = &recorder;
}

RecordedDraws::~RecordedDraws()
{
    // The body runs before the members are destroyed, so the game system never points at a dead
    // recorder.
    game_system.render = saved;
}

const std::vector<GroundFixture::PictureSize>& GroundFixture::Pictures()
{
    static const std::vector<PictureSize> pictures = {
        {"forest_block_up_v.png", 64, 16}, {"forest_block_up_l.tga", 8, 16}, {"forest_block_up_r.tga", 8, 16},
        {"pesch_block_up.png", 64, 16},    {"pesch_block_up_L.tga", 8, 16},  {"pesch_block_up_R.tga", 8, 16},
        {"atlantis_block_up_2.png", 64, 32}, {"winter_block_up.png", 64, 16}, {"helowin_block_up1.png", 64, 16},
        {"pust_block_up.tga", 64, 16},     {"empty.tga", 16, 16},            {"shadow2.tga", 32, 8},
        {"strip_block.tga", 64, 32},       {"strip_up.tga", 32, 16},         {"rock.tga", 32, 32},
        {"palm_stem_01.tga", 32, 128},     {"palm_stem_02.tga", 32, 128},    {"palm_list01.tga", 64, 64},
        {"tuft.tga", 64, 32},              {"weed.tga", 32, 32},             {"white.tga", 16, 16},
    };
    return pictures;
}

GroundFixture::PictureSize GroundFixture::SizeOf(const std::string& name)
{
    for (const PictureSize& p : Pictures()) {
        if (name == p.name)
            return p;
    }
    // The failure does not stop the test, so the caller carries on with a zero size.
    ADD_FAILURE() << "no picture " << name;
    return {"", 0, 0};
}

void GroundFixture::SetUp()
{
    // Pictures load through the renderer and its texture registry.
    GLContext::WithRenderer();
    AssetFolderTest::SetUp();
    for (const PictureSize& p : Pictures())
        AddAsset(p.name, IsPng(p.name) ? Png(p.width, p.height) : TgaPicture(p.width, p.height));
    WriteRegistry("");
}

void GroundFixture::TearDown()
{
    // The sprite manager is shared between tests, so its pictures are cleared before the asset
    // folder's own teardown.
    SimpleSpriteManager::Instance()->Clear();
    AssetFolderTest::TearDown();
}

LevelWriter::Object GroundFixture::Object(const std::string& key, std::vector<Vector2> points, int z)
{
    // The key doubles as the picture name, so it must be one of the names in Pictures for the
    // picture to load.
    return LevelWriter::Placed(key, key, std::move(points), z);
}

void GroundFixture::OpenRecord(const LevelWriter::Object& object)
{
    LevelWriter writer(kLevel);
    writer.Add(object);
    AddAsset("one.bin", writer.Encode());
    file.Open("one.bin");
    // Header and key have to be read in this order; what follows in the file is the record the
    // factory expects. The file is a fixture member, so it keeps that position for Build.
    LevelFile::ReadHeader(file, "one.bin");
    LevelFile::ReadKey(file);
}

void GroundFixture::WriteRegistry(const std::string& objects)
{
    AddAsset("orrin_objects.xml", "<?xml version=\"1.0\"?>\n<Objects>\n" + objects + "</Objects>\n");
}

std::unique_ptr<GameObject> GroundFixture::Build(const std::string& className, const LevelWriter::Object& object,
                                                 const TiXmlElement* settings)
{
    OpenRecord(object);
    return std::unique_ptr<GameObject>(Game::Instance()->OrrinGetObjectClassName(file, className, object.key, settings));
}

namespace {

// The collider manager as the world wires it: its load step runs first on
// the level-loaded event.
std::unique_ptr<ColliderSystem> WiredColliders(Game& game)
{
    auto colliders = std::make_unique<ColliderSystem>();
    colliders->ListenToLevelLoaded(game.level_loaded);
    return colliders;
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order here. The game
// must stay ahead of the colliders, whose wiring dereferences it.
GroundManagers::GroundManagers()
    : game(std::make_unique<Game>()), camera(std::make_unique<Camera>(kLevel)), physics(std::make_unique<PhysicsSystem>(kLevel)),
      colliders(WiredColliders(*game)), grass(std::make_unique<GrassManager>())
{
}

// Defined here because the header only forward-declares some managers, and unique_ptr needs the
// full types to delete them.
GroundManagers::~GroundManagers() = default;

void GroundManagers::RaiseLoaded()
{
    game->level_loaded.Raise();
}
