/*
 * Builds, rebuilds and takes down a level, and keeps its object list and statistics. Load and
 * ReloadLevel set the names and counters, then share BuildLevel, which reads the registry and the
 * level file, makes the managers, turns each record into an object and raises the loaded events.
 * One list owns the objects; the active set, the update list and the draw lists hold plain
 * pointers to the same objects, so whatever deletes an object must first take it out of all of
 * them. The constructor makes the world current, which is how the free functions here reach it.
 */
#include "world/Game.h"

#include <algorithm>
#include <cmath>
#include <strings.h>

#include "app/events/Current.h"
#include "app/files/File.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "app/engine/TouchPads.h"
#include "app/files/XmlText.h"
#include "audio/SoundManager.h"
#include "graphics/FontHelper.h"
#include "graphics/SimpleSpriteManager.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsSystem.h"
#include "world/ScoreSystem.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/GameObject.h"
#include "world/LevelEffects.h"
#include "world/LevelFile.h"
#include "world/LevelHero.h"
#include "world/Messager.h"
#include "world/PortalManager.h"
#include "world/RestoreManager.h"
#include "world/StaticSpriteObject.h"

Game::LoadingScreen Game::loading_screen = nullptr;
const Game::Classes* Game::classes = nullptr;

namespace {

constexpr const char* kRegistryName = "orrin_objects.xml";
// Reading the objects takes the load from 5 to 90 per cent, reported every
// kProgressRecords records.
constexpr int kProgressRecords = 200;
constexpr float kObjectsFrom = 5.0f;
constexpr float kObjectsShare = 85.0f;

void StopSounds()
{
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopAll();
        sounds->StopBackFast();
    }
}

void DropRasterisedTexts()
{
    if (FontHelper* texts = FontHelper::Instance())
        texts->Clear();
}

void RefillHearts(int count)
{
    if (DisplayEvents* display = DisplayEvents::Current())
        display->energy_set.Raise(count);
}

// Every coin counts double in the player's lifetime total.
void CountPlayerCoin()
{
    if (PlayersManager* players = PlayersManager::Instance()) {
        players->IncC();
        players->IncC();
    }
}

void Raise(CDelegate0<void>& event)
{
    if (event.Count() > 0)
        event.Raise();
}

// For the code below the world, which may not ask the world itself.
bool WorldStopped()
{
    const Game* game = Game::Instance();
    return game && (game->pause || game->freeze);
}

int32_t LevelRewards()
{
    return Game::Instance()->rewarded_videos;
}

}  // namespace

Game::Game()
{
    // A new world starts with another, empty list, so the change count goes up and an index built
    // from an earlier world no longer counts as valid.
    ObjectListChanged();
    Current<Game>::Set(this);
    GameEngine::SetWorldStoppedQuery(WorldStopped);
    JNIMetods::SetLevelRewardsQuery(LevelRewards);
    DropRasterisedTexts();
}

Game::~Game()
{
    if (level_file_name.find("10.bin") != std::string::npos) {
        if (SimpleSpriteManager* textures = SimpleSpriteManager::Instance())
            textures->Delete(false);
    }
    // Clear runs while this world is still the current one, so destructors of objects and managers
    // can still reach it through Instance.
    Clear();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->StopAll();
    DropRasterisedTexts();
    // Another world may have become current in the meantime; its registration and its queries are
    // then left alone.
    if (Current<Game>::Get() == this) {
        Current<Game>::Set(nullptr);
        GameEngine::SetWorldStoppedQuery(nullptr);
        JNIMetods::SetLevelRewardsQuery(nullptr);
    }
}

Game* Game::Instance()
{
    return Current<Game>::Get();
}

bool Game::IsSet()
{
    return Current<Game>::Get() != nullptr;
}

void Game::SetLoadingScreen(LoadingScreen draw)
{
    loading_screen = draw;
}

void Game::SetClasses(const Classes* factory)
{
    classes = factory;
}

float Game::GetDeltaTime() const
{
    return GameEngine::GetDeltaTime();
}

// Clears no objects, events or found counts, so it relies on a freshly made world; ReloadLevel is
// the way to build again in the same one.
void Game::Load(const std::string& fileName)
{
    StopSounds();
    AddToLog("Load Level: %s", fileName.c_str());
    rewarded_videos = 0;
    reload_file_name = fileName;
    JNIMetods::updateLoadingProgress(0);
    record_counter = 0;
    loading = true;
    // The totals must be zero before BuildLevel, because constructors add themselves to them while
    // the loading mark is set.
    secrets_total = enemies_total = coins_total = 0;
    level_file_name = fileName;
    BuildLevel(LevelBuild::kFirst);
}

void Game::ReloadLevel(bool full)
{
    StopSounds();
    const std::string fileName = reload_file_name;
    if (full) {
        record_counter = rewarded_videos = 0;
        loading = true;
        secrets_total = enemies_total = coins_total = 0;
        secrets_found = enemies_killed = coins_collected = 0;
        // Forgetting the counted numbers lets every object score again. A checkpoint reload keeps
        // them, and since records are numbered from 1 again, a rebuilt object has its old number
        // and is not counted twice.
        counted.clear();
        level_file_name = fileName;
        level_time = 0.0f;
    }
    // The events belong to the world and survive the rebuild, so they are emptied here; otherwise
    // they would keep handlers of the objects and managers that Clear deletes. The new ones
    // subscribe again as they are built.
    ClearEvents();
    Clear();
    record_counter = 0;
    // False for a checkpoint reload, so that rebuilt secrets and enemies do not add themselves to
    // totals that were kept.
    loading = full;
    reload_file_name = fileName;
    BuildLevel(LevelBuild::kReload);
}

void Game::BuildLevel(LevelBuild build)
{
    const bool first = build == LevelBuild::kFirst;
    // Only the first load shows its progress; a reload happens mid-level.
    const auto progress = [first](int percent) {
        if (first)
            JNIMetods::updateLoadingProgress(percent);
    };
    // The number goes only into the error text, where it tells a first load from a reload.
    LoadRegistry(first ? 1 : 2);
    File file;
    int32_t count = 0;
    OpenLevel(file, count);
    progress(2);
    CreateManagers();
    progress(4);
    BuildObjects(file, count, [first, &progress](int percent) {
        if (first && loading_screen)
            loading_screen(percent, 1.0f);
        progress(percent);
    });
    // Activation comes before the loaded events, so their handlers already find every object of
    // the file through GetObjectsView.
    ActivateAll();
    progress(91);
    RaiseLoaded();
    progress(98);
    // Has to follow CreateManagers: ReloadLevel emptied the display events, and the refill reaches
    // only a display that has subscribed anew.
    if (!first)
        RefillHearts(3);
    AddToLog("OnPostLoadLevel Beg. \n");
    if (post_load.Count() > 0) {
        if (!first)
            AddToLog("OnPostLoadLevel Call. \n");
        post_load.Raise();
    }
    AddToLog("OnPostLoadLevel End. \n");
    progress(100);
    UpdateViewObjects();
    // A reload leaves the loading mark as ReloadLevel set it.
    if (first)
        loading = false;
    mClearTouch();
}

void Game::ReloadLevelSaveMe()
{
    // Set directly, because clearing the pause flag alone would let the scale ease up to 1 over
    // several frames.
    time_scale = 1.0f;
    pause = freeze = false;
    if (LevelHero* hero = LevelHero::Instance())
        hero->SaveMe();
    RefillHearts(3);
    PlayLevelMusic();
}

void Game::LoadRegistry(int attempt)
{
    File file;
    file.Open(kRegistryName);
    std::string text;
    if (file.GetLength() > 0)
        text.assign(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
    std::string error;
    if (!file)
        error = File::WhyNotRead(kRegistryName);
    // An unreadable file skips the parse, so the reason found above stays in the message.
    if (!file || !ParseRegistry(text, registry, keys, error))
        AppError("Could not load test file%d '%s'. Error='%s'. Exiting.\n", attempt, kRegistryName, error.c_str());
}

bool Game::ParseRegistry(const std::string& text, TiXmlDocument& document,
                         std::map<std::string, const TiXmlElement*>& keys, std::string& error)
{
    // The table points at elements inside the document, so it is emptied before the document frees
    // them. For the same reason the document must live, unchanged, as long as the table is used.
    keys.clear();
    document.Clear();
    if (!ParseXmlText(document, text)) {
        error = document.ErrorDesc();
        return false;
    }
    const TiXmlElement* root = document.FirstChildElement("Objects");
    // A document without an Objects root is no error: the table stays empty, and every record then
    // becomes a static sprite.
    const TiXmlElement* element = root ? root->FirstChildElement("Object") : nullptr;
    for (; element; element = element->NextSiblingElement()) {
        const char* key = element->Attribute("File");
        if (!key || !element->Attribute("ClassName")) {
            AddToLog("Registry entry on line %d without File or ClassName skipped", element->Row());
            continue;
        }
        // When two entries name the same File, the later one wins.
        keys[key] = element;
    }
    return true;
}

void Game::OpenLevel(File& file, int32_t& count)
{
    file.Open(reload_file_name);
    if (!file)
        AppError("void Game::Load( std::string file_name ): level_ini.Open( fname ) - Error: %s: %s",
                 reload_file_name.c_str(), File::WhyNotRead(reload_file_name).c_str());
    const LevelFile::Header header = LevelFile::ReadHeader(file, reload_file_name);
    // The camera and the physics system are made from this box, so the header must be read before
    // CreateManagers.
    level_box = header.bounds;
    count = header.object_count;
}

// The order here is also the order of deletion, so moving a line changes which managers are still
// there when another one goes.
void Game::CreateManagers()
{
    managers.addManager(new Camera(level_box));
    managers.addManager(new PhysicsSystem(level_box));
    managers.addManager(LevelEffects::MakeEmitters());
    managers.addManager(LevelEffects::MakeParticles());
    managers.addManager(new ScoreSystem());
    managers.addManager(new ComboManager());
    auto* colliders = new ColliderSystem();
    // Subscribed before any object exists, so the colliders' handler runs ahead of those that the
    // level's objects add.
    colliders->ListenToLevelLoaded(level_loaded);
    managers.addManager(colliders);
    managers.addManager(new PortalManager());
    managers.addManager(MakeDisplay());
    managers.addManager(LevelEffects::MakeGrass());
    managers.addManager(new Messager());
    managers.addManager(new RestoreManager());
}

void Game::BuildObjects(File& file, int32_t count, const std::function<void(int)>& progress)
{
    round_robin = 0;
    record_counter = 0;
    for (int32_t i = 0; i < count; ++i) {
        BuildObject(file);
        // With 1000 records, record 200 reports 200 * 85 / 1000 + 5 = 22 per cent. The last report
        // falls short of 90 unless the count is large, and an empty level reports nothing and
        // never divides by zero.
        if (i % kProgressRecords == 0)
            progress(static_cast<int>(static_cast<float>(i) * kObjectsShare / static_cast<float>(count) + kObjectsFrom));
    }
}

void Game::BuildObject(File& file)
{
    const LevelFile::Key key = LevelFile::ReadKey(file);
    // Counted for every record, built by class or not, so an object's number depends on its place
    // in the file alone.
    const int32_t number = ++record_counter;
    bool built = false;
    if (!key.plain_decoration) {
        const auto entry = keys.find(key.key);
        built = entry != keys.end() && OrrinObjectLoad(file, entry->second);
    }
    // Plain decoration, keys without a registry entry and classes the factory refuses all end
    // here. The sprite reads its data from the same file position, which is why a refused class
    // must have read nothing.
    if (!built) {
        GameObject* sprite = new StaticSpriteObject(file, key.key);
        sprite->UpdateCameraBoxC();
        objects.push_back(sprite);
        ObjectListChanged();
    }
    // The record's object is the last in the list, since it is appended after its constructor has
    // run. The third record gets number 3000.
    objects.back()->SetObjNum(number * 1000);
}

bool Game::OrrinObjectLoad(File& file, const TiXmlElement* element)
{
    const char* className = element->Attribute("ClassName");
    const char* key = element->Attribute("File");
    GameObject* object = OrrinGetObjectClassName(file, className ? className : "", key ? key : "", element);
    if (!object)
        return false;
    objects.push_back(object);
    ObjectListChanged();
    return true;
}

GameObject* Game::OrrinGetObjectClassName(File& file, const std::string& className, const std::string& key,
                                          const TiXmlElement* element)
{
    return classes ? classes->make(file, className, key, element) : nullptr;
}

BaseManager* Game::MakeDisplay()
{
    return classes ? classes->make_display() : nullptr;
}

int32_t Game::HeldCoins() const
{
    return classes ? classes->held_coins(*this) : 0;
}

void Game::ActivateAll()
{
    active.insert(objects.begin(), objects.end());
}

void Game::RaiseLoaded()
{
    AddToLog("OnLoadLevel Beg. \n");
    Raise(level_loaded);
    AddToLog("OnLoadLevel End. \n");
}

void Game::ClearEvents()
{
    level_loaded.Clear();
    post_load.Clear();
    explosion.Clear();
    per_frame.Clear();
    level_end.Clear();
    display.Clear();
}

void Game::Clear()
{
    AddToLog(" - Begin Clear\n");
    // The lists are emptied before the deletions so that an object's
    // destructor never finds a freed neighbour through them.
    std::deque<GameObject*> doomed;
    // From here on the world looks empty to GetObjects and Del, while the objects are still to be
    // deleted from the local list.
    doomed.swap(objects);
    ObjectListChanged();
    update_list.clear();
    for (int i = 0; i < kDrawLists; ++i) {
        draw_lists[i].clear();
        draw_boxes[i].clear();
    }
    active.clear();
    for (GameObject* object : doomed)
        delete object;
    rewarded_videos = 0;
    AddToLog(" - Delete Particles\n");
    LevelEffects::ClearParticles();
    AddToLog(" - Delete Colliders\n");
    if (ColliderSystem* colliders = ColliderSystem::Instance())
        colliders->Clear();
    AddToLog(" - Delete Partal Manager\n");
    if (PortalManager* rooms = PortalManager::Instance())
        rooms->Clear();
    AddToLog(" - Delete Other Managers\n");
    // Managers go after the objects, so an object's destructor can still call on them.
    managers.clearAll();
    AddToLog(" - End Clear\n");
}

void Game::Add(GameObject* object)
{
    objects.push_back(object);
    ObjectListChanged();
    active.insert(object);
}

void Game::Del(GameObject* object)
{
    // Looked up by pointer value alone, so a pointer to an object already gone is not followed,
    // just not found.
    const auto found = std::find(objects.begin(), objects.end(), object);
    if (found == objects.end())
        return;
    active.erase(object);
    update_list.erase(std::remove(update_list.begin(), update_list.end(), object), update_list.end());
    for (int i = 0; i < kDrawLists; ++i) {
        std::vector<GameObject*>& list = draw_lists[i];
        // Walks backwards so that an erase does not shift entries still to be checked. Boxes and
        // objects pair up by index, so both lose the same entry.
        for (size_t k = list.size(); k-- > 0;) {
            if (list[k] == object) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
                draw_boxes[i].erase(draw_boxes[i].begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
    }
    objects.erase(found);
    ObjectListChanged();
    // Deleted last, once no list holds it, so its destructor cannot meet itself there.
    delete object;
}

std::deque<GameObject*> Game::GetObjects(const std::string& className) const
{
    std::deque<GameObject*> found;
    for (GameObject* object : objects) {
        // Dead objects can still be in the list and are passed over. The name must match exactly,
        // unlike in the registry lookup below.
        if (object->alive && object->GetClassName() == className)
            found.push_back(object);
    }
    return found;
}

std::deque<GameObject*> Game::GetObjectsView(const std::string& className) const
{
    std::deque<GameObject*> found;
    for (GameObject* object : active) {
        if (object->alive && object->GetClassName() == className)
            found.push_back(object);
    }
    return found;
}

std::deque<GameObject*> Game::GetUPDObjects() const
{
    // A copy in creation order, dead objects included, so the caller's walk is not upset when the
    // active set changes.
    return std::deque<GameObject*>(active.begin(), active.end());
}

TiXmlElement* Game::GetOrrinChildByClassName(const std::string& className)
{
    TiXmlElement* root = registry.FirstChildElement("Objects");
    for (TiXmlElement* e = root ? root->FirstChildElement("Object") : nullptr; e; e = e->NextSiblingElement("Object")) {
        const char* name = e->Attribute("ClassName");
        // The first match in document order is taken, so with several entries for a class the
        // later ones have no effect here.
        if (name && strcasecmp(name, className.c_str()) == 0)
            return e;
    }
    AppError("Child CN = %s not found", className.c_str());
}

bool Game::isIgnoreObject(int n) const
{
    const auto found = counted.find(n);
    return found != counted.end() && found->second != 0;
}

// Raises the level counter once per number. The marks are shared by enemies, secrets and coins, so
// a number counted as one kind is not counted again as another.
void Game::Count(int n, int32_t& counter)
{
    if (isIgnoreObject(n))
        return;
    ++counter;
    counted[n] = 1;
}

void Game::IncCFR(int n)
{
    Count(n, enemies_killed);
    // The player's lifetime total goes up on every call, even when Count has passed over a number
    // it already knows.
    if (PlayersManager* players = PlayersManager::Instance())
        players->IncFR();
}

void Game::IncCSR(int n)
{
    Count(n, secrets_found);
    if (PlayersManager* players = PlayersManager::Instance())
        players->IncSC();
}

void Game::IncCC(int n)
{
    Count(n, coins_collected);
    CountPlayerCoin();
}

// The number is ignored and nothing is marked, so repeated calls for one object each add a coin.
void Game::IncCC_I(int)
{
    ++coins_collected;
    CountPlayerCoin();
}

PhysicsHeroObject* GetHeroPhysics()
{
    LevelHero* hero = LevelHero::Instance();
    return hero ? hero->GetHeroPhysics() : nullptr;
}
