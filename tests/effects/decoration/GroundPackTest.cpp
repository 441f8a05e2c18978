/*
 * Loads real levels of the sample pack and checks the grass rims and decorations they end up with.
 * SetUp indexes the object registry by key; Load then walks a level's records, looks each key up,
 * builds the ground classes and plain decorations, and raises the loaded event. The tests read the
 * result from the shared GrassManager and, through Of, from the objects built.
 */
#include <map>
#include <mutex>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "GroundFixture.h"
#include "app/files/AssetIndex.h"
#include "app/files/File.h"
#include "app/engine/GameSystem.h"
#include "effects/decoration/Grass.h"
#include "effects/decoration/GrassManager.h"
#include "effects/decoration/PatchedBlock.h"
#include "graphics/SimpleSpriteManager.h"
#include "platform/AssetManager.h"
#include "support/SamplePack.h"
#include "world/LevelFile.h"

namespace {

// Names as the registry's ClassName attribute spells them; records of other classes are skipped
// unless they are plain decorations.
const std::set<std::string> kGroundClasses = {"PatchedBlock", "Relsa", "WaterRelsa", "Grass", "Palm", "Seaweed"};

// The sample pack's levels, read the way the world reads them, with only
// the ground classes and plain decorations built.
class GroundPackTest : public SamplePackTest {
protected:
    void SetUp() override
    {
        SamplePackTest::SetUp();
        File file;
        file.Open("orrin_objects.xml");
        ASSERT_FALSE(!file);
        // Parse wants text ending in a zero, while the file gives a pointer and a length, so the
        // bytes go through a string that lives until the call returns.
        registry.Parse(std::string(reinterpret_cast<const char*>(file.GetData()),
                                   static_cast<size_t>(file.GetLength()))
                           .c_str());
        ASSERT_FALSE(registry.Error());
        // The map points into the registry document, which must outlive it. A later element with
        // the same File replaces the earlier one.
        for (const TiXmlElement* e = registry.RootElement()->FirstChildElement("Object"); e;
             e = e->NextSiblingElement("Object"))
            entries[e->Attribute("File")] = e;
    }

    void TearDown() override
    {
        // Objects go before the managers, so none of them outlives the world it was built in.
        objects.clear();
        managers.reset();
        SamplePackTest::TearDown();
    }

    void Load(const std::string& level)
    {
        managers = std::make_unique<GroundManagers>();
        File file;
        file.Open(level);
        const LevelFile::Header header = LevelFile::ReadHeader(file, level);
        // Each branch has to consume exactly one record, because the next key is read from
        // wherever the last branch left the file.
        for (int32_t i = 0; i < header.object_count; ++i) {
            const LevelFile::Key key = LevelFile::ReadKey(file);
            const auto entry = entries.find(key.key);
            const char* className = entry == entries.end() ? nullptr : entry->second->Attribute("ClassName");
            // This test comes first, so a plain decoration is built as such even if its key has a
            // registry entry.
            if (key.plain_decoration) {
                objects.emplace_back(new LoadedGameObject(file, key.key, false));
            } else if (className && kGroundClasses.count(className)) {
                objects.emplace_back(
                    Game::Instance()->OrrinGetObjectClassName(file, className, key.key, entry->second));
            } else {
                LevelFile::SkipRecord(file);
            }
        }
        // Raised once, after the last record, so that handlers find the complete level.
        managers->RaiseLoaded();
    }

    // T must be the named class or one of its bases, as a failed cast would add a null. The
    // pointers stay owned by objects and end with it.
    template <class T>
    std::vector<T*> Of(const std::string& className)
    {
        std::vector<T*> found;
        for (const auto& o : objects) {
            if (o->GetClassName() == className)
                found.push_back(dynamic_cast<T*>(o.get()));
        }
        return found;
    }

    TiXmlDocument registry;
    std::map<std::string, const TiXmlElement*> entries;
    std::unique_ptr<GroundManagers> managers;
    std::vector<std::unique_ptr<GameObject>> objects;
};

TEST_F(GroundPackTest, AForestLevelHasGrassRimmedGroundAStripAndTuftsOnTheGround)
{
    Load("forest02.bin");
    std::set<int> rims;
    for (const GrassManager::UpGrass& strip : GrassManager::Instance()->GetStrips()) {
        EXPECT_FALSE(strip.quads.empty());
        rims.insert(strip.type);
    }
    // The whole set is compared, so a single strip of another type fails the test.
    EXPECT_EQ(rims, std::set<int>{0});
    const std::vector<PatchedBlock*> strips = Of<PatchedBlock>("PatchedBlock");
    // Without this an empty list would pass the loop below unnoticed.
    ASSERT_FALSE(strips.empty());
    for (const PatchedBlock* s : strips) {
        EXPECT_FALSE(s->segments.empty());
        EXPECT_TRUE(s->has_edge);
        EXPECT_TRUE(s->has_shadow);
    }
    const std::vector<Grass*> tufts = Of<Grass>("Grass");
    ASSERT_FALSE(tufts.empty());
    for (const Grass* t : tufts)
        EXPECT_TRUE(t->alive);
}

TEST_F(GroundPackTest, EachWorldRimsItsPlatformWithItsOwnGrassAndPlacesItsDecorations)
{
    const struct {
        const char* level;
        int surface;
        const char* decoration;
    } cases[] = {
        {"pesch01.bin", 1, "Relsa"},  {"water01.bin", 2, "Seaweed"}, {"winter01.bin", 3, nullptr},
        {"helowin01.bin", 4, nullptr}, {"egipth02.bin", 5, "Palm"},    {"forest03.bin", 0, "Relsa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Load appends, so objects of the previous level would otherwise be counted in this one.
        objects.clear();
        Load(c.level);
        std::set<int> rims;
        for (const GrassManager::UpGrass& strip : GrassManager::Instance()->GetStrips())
            rims.insert(strip.type);
        // Other rim types may occur as well; for water01.bin type 2 must be among them.
        EXPECT_EQ(rims.count(c.surface), 1u);
        if (c.decoration) {
            const std::vector<GameObject*> placed = Of<GameObject>(c.decoration);
            EXPECT_FALSE(placed.empty());
            for (const GameObject* o : placed)
                EXPECT_TRUE(o->alive);
        }
    }
}

}  // namespace
