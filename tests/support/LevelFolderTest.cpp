#include "support/LevelFolderTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "support/GLContext.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SamplePackNames()
{
    std::ifstream in(fs::path(TOBB_SAMPLE_ASSETS) / "files.txt");
    std::vector<std::string> names;
    for (std::string name; in >> name;)
        names.push_back(name);
    return names;
}

}  // namespace

void LevelFolderTest::SetUp()
{
    // Pictures load through the renderer and its texture registry.
    GLContext::WithRenderer();
    AssetFolderTest::SetUp();
    names = SamplePackNames();
    for (const std::string& name : names) {
        const fs::path link = fs::path(assets.path()) / name;
        fs::create_directories(link.parent_path());
        fs::create_symlink(fs::path(TOBB_SAMPLE_ASSETS) / name, link);
    }
    Index();
    AnimatedSprite::LoadAniList();
    WriteRegistry("");
}

void LevelFolderTest::TearDown()
{
    // The animations' frames point at textures about to go.
    AnimatedSprite::ClearAniList();
    SimpleSpriteManager::Instance()->Clear();
    AssetFolderTest::TearDown();
}

void LevelFolderTest::WriteRegistry(const std::string& objects)
{
    WriteAsset("orrin_objects.xml", "<?xml version=\"1.0\"?>\n<Objects>\n" + objects + "</Objects>\n");
}

void LevelFolderTest::WriteLevel(const std::string& name, const LevelWriter& writer)
{
    const std::vector<unsigned char> bytes = writer.Encode();
    WriteAsset(name, std::string(bytes.begin(), bytes.end()));
}

void LevelFolderTest::WriteAsset(const std::string& name, const std::string& bytes)
{
    const fs::path path = fs::path(assets.path()) / name;
    // Never write through a link into the sample pack itself.
    fs::remove(path);
    Write(name, bytes);
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
    Index();
}

void LevelFolderTest::Index()
{
    std::string index;
    for (const std::string& n : names)
        index += n + "\n";
    fs::remove(fs::path(assets.path()) / "files.txt");
    Write("files.txt", index);
    ForgetIndex();
}

LevelWriter LevelFolderTest::Decorations(int count)
{
    LevelWriter writer(Box2(Vector2(100000, 2000), Vector2(0, 0)));
    for (int i = 0; i < count; ++i)
        writer.Add(Decoration(Vector2(100.0f * static_cast<float>(i), 100.0f)));
    return writer;
}

LevelWriter::Object LevelFolderTest::Decoration(const Vector2& at, int z)
{
    LevelWriter::Object o;
    o.key = "tree.tga";
    o.record.picture = "tree.tga";
    o.record.points = {at};
    o.record.z_level = z;
    return o;
}
