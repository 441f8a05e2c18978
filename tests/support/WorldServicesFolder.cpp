/*
 * Builds a small game world from a level that the test writes. SetUp prepares the renderer, the
 * sound kit, the assets, the class registry and the sound manager. Load then encodes the level
 * into the asset folder, reads it back through LevelFile and passes each record to Build, which
 * picks the object's class by the registry. AddHero adds to the current world, so a Load must come
 * before it.
 */
#include "support/WorldServicesFolder.h"

#include "app/files/File.h"
#include "audio/SoundManager.h"
#include "graphics/AniFiles.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "hero/Hero.h"
#include "platform/ck/Ck.h"
#include "support/GLContext.h"
#include "support/SoundFiles.h"
#include "support/TgaPicture.h"
#include "physics/PhysicsSystem.h"
#include "world/ScoreSystem.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/LevelFile.h"
#include "world/Messager.h"
#include "world/RestoreManager.h"
#include "world/StaticSpriteObject.h"

namespace {

// Each id becomes a bank entry with the same 0.2 second tone, so sounds differ by name and not by
// content.
const char* const kSounds[] = {
    "Secret", "CheckPoint", "JumpFrag1", "JumpFrag2", "JumpFrag3", "JumpFrag4", "JumpFrag5", "JumpFrag6",
    "JumpFrag7", "JumpFrag8", "JumpFrag9", "JumpFrag10", "KillNogi1", "KillNogi2", "KillNogi3", "KillNogi4",
    "KillNogi5", "KillNogi6",
};

// Every built-in animation as one frame of the test picture.
void StandInAnimations()
{
    for (const std::string& name : PreloadedAniNames()) {
        // Each animation is entered twice, for example "x" and "x.2", with data of its own,
        // because the map owns every entry separately.
        for (const std::string& entry : {name, name + ".2"}) {
            auto data = std::make_unique<AnimatedSprite::AniData>();
            data->name = entry;
            data->frame_names = {"rock.tga"};
            data->delay = 0.1f;
            AnimatedSprite::ani_map[entry] = std::move(data);
        }
    }
}

std::string Registry()
{
    std::string objects = "<Object File=\"restore\" ClassName=\"RestorePoint\"/>\n"
                          "<Object File=\"trigger\" ClassName=\"ScriptEnabler\"/>\n";
    // Type 3 gives the key "trigger_3" with Type="3"; the plain "trigger" row above has no Type
    // attribute.
    for (int type = 0; type <= 26; ++type)
        objects += "<Object File=\"trigger_" + std::to_string(type) + "\" ClassName=\"ScriptEnabler\" Type=\"" +
                   std::to_string(type) + "\"/>\n";
    return "<?xml version=\"1.0\"?>\n<Objects>\n" + objects + "</Objects>\n";
}

}  // namespace

void WorldServicesFolder::SetUp()
{
    // Pictures load through the renderer and its texture registry.
    GLContext::WithRenderer();
    AssetFolderTest::SetUp();
    CkConfig config(nullptr);
    config.noDevice = true;
    // The kit's time stands still at zero.
    config.clock = [] { return 0.0; };
    ASSERT_TRUE(CkInit(&config));
    LinkSamplePack();
    AddPicture("rock.tga");
    registry.Parse(Registry().c_str());
    std::vector<std::pair<std::string, Bytes>> bank;
    for (const char* id : kSounds)
        bank.emplace_back(id, SoundFiles::ToneWav(0.2));
    const Bytes bytes = SoundFiles::Bank(bank);
    AddAsset(SoundManager::kBankName, bytes);
    StandInAnimations();
    sounds = std::make_unique<SoundManager>("");
}

void WorldServicesFolder::TearDown()
{
    // The world goes first, while the sound manager and the kit still exist; the kit is shut down
    // only after the sound manager is gone.
    game.reset();
    sounds.reset();
    CkShutdown();
    AnimatedSprite::ClearAniList();
    SimpleSpriteManager::Instance()->Clear();
    AssetFolderTest::TearDown();
}

void WorldServicesFolder::AddPicture(const std::string& name)
{
    AddAsset(name, TgaPicture(32, 32));
}

void WorldServicesFolder::Load(const LevelWriter& writer)
{
    AddAsset("test.bin", writer.Encode());
    // Destroys the old world before the new one is constructed; the assignment alone would let
    // both exist for a moment.
    game.reset();
    game = std::make_unique<Game>();
    File file;
    file.Open("test.bin");
    const LevelFile::Header header = LevelFile::ReadHeader(file, "test.bin");
    // The managers these services use, in the world's order.
    game->managers.addManager(new Camera(header.bounds));
    game->managers.addManager(new PhysicsSystem(header.bounds));
    game->managers.addManager(new ScoreSystem());
    game->managers.addManager(new ComboManager());
    game->managers.addManager(new Messager());
    game->managers.addManager(new RestoreManager());
    game->loading = true;
    // Objects are numbered 1000, 2000, 3000 and so on in file order.
    for (int32_t i = 0; i < header.object_count; ++i)
        Build(file, (i + 1) * 1000);
    game->loading = false;
    if (game->level_loaded.Count() > 0)
        game->level_loaded.Raise();
}

void WorldServicesFolder::Build(File& file, int number)
{
    // Reading the key moves the file on, and the object's constructor then gets the same file, so
    // the key must be read first.
    const LevelFile::Key key = LevelFile::ReadKey(file);
    const TiXmlElement* element = nullptr;
    // A plain decoration skips the search. There is no early exit, so of several rows with the
    // same key the last one counts.
    for (const TiXmlElement* e = registry.RootElement()->FirstChildElement("Object"); e && !key.plain_decoration;
         e = e->NextSiblingElement("Object")) {
        if (key.key == e->Attribute("File"))
            element = e;
    }
    GameObject* object =
        element ? game->OrrinGetObjectClassName(file, element->Attribute("ClassName"), key.key, element) : nullptr;
    // A key without a registry row, and a class for which the factory returns null, both end up as
    // a static sprite.
    if (!object)
        object = new StaticSpriteObject(file, key.key);
    object->UpdateCameraBoxC();
    object->SetObjNum(number);
    game->Add(object);
}

void WorldServicesFolder::Load(const std::vector<LevelWriter::Object>& objects)
{
    LevelWriter writer(Box2(Vector2(20000, 4000), Vector2(0, 0)));
    for (const LevelWriter::Object& o : objects)
        writer.Add(o);
    Load(writer);
}

Hero* WorldServicesFolder::AddHero(const Vector2& at)
{
    // The hero's constructor reads a level record, so a level with a single decoration is written
    // just to supply one.
    LevelWriter writer(Box2(Vector2(20000, 4000), Vector2(0, 0)));
    writer.Add(Decoration("rock.tga", at));
    AddAsset("hero.bin", writer.Encode());
    File file;
    file.Open("hero.bin");
    // The header's values are not needed here; reading it moves the file to the first key.
    LevelFile::ReadHeader(file, "hero.bin");
    const LevelFile::Key key = LevelFile::ReadKey(file);
    Hero* hero = new Hero(file, key.key);
    game->Add(hero);
    return hero;
}

std::string WorldServicesFolder::LastSound() const
{
    const std::deque<std::string>& recent = sounds->GetRecentSounds();
    return recent.empty() ? "" : recent.front();
}

std::string WorldServicesFolder::FileOf(const std::string& id) const
{
    return sounds->GetSoundFileName(id);
}

LevelWriter::Object WorldServicesFolder::Decoration(const std::string& picture, const Vector2& at)
{
    LevelWriter::Object o;
    o.key = picture;
    o.record.picture = picture;
    o.record.points = {at};
    return o;
}

LevelWriter::Object WorldServicesFolder::Checkpoint(const Vector2& at)
{
    LevelWriter::Object o = Decoration("rock.tga", at);
    o.key = "restore";
    o.plain_decoration = false;
    return o;
}

LevelWriter::Object WorldServicesFolder::Trigger(int type, const Vector2& min, const Vector2& max,
                                                 const std::string& tag, const std::string& tag2)
{
    LevelWriter::Object o = Decoration("rock.tga", min);
    // A negative type selects the "trigger" key, which has no type.
    o.key = type < 0 ? "trigger" : "trigger_" + std::to_string(type);
    o.plain_decoration = false;
    // With min (0, 0) and max (100, 100) the stored points are (0, 0) and (68, 68).
    o.record.points = {min, max - Vector2(kPicture, kPicture)};
    o.record.tag = tag;
    o.record.tag2 = tag2;
    return o;
}
