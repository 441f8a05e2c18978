#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "app/core/Box2.h"
#include "app/events/CDelegate.h"
#include "app/events/ManagerForManagers.h"
#include "app/core/Vector2.h"
#include "world/DisplayEvents.h"
#include "world/GameObject.h"

class File;
class PhysicsHeroObject;

// The level world: the one object that exists while a level is played. It
// owns the level's objects and managers, runs the frame (activation near the
// camera, updates by update level, drawing by z-level) and keeps the level's
// events and statistics.
class Game {
public:
    static constexpr int kMinZ = -16;
    static constexpr int kMaxZ = 16;
    // Draw z-level of the list whose objects are offered every z-level.
    static constexpr int kMultiZ = 17;
    static constexpr int kDrawLists = kMultiZ - kMinZ + 1;
    // Activation tests per frame, whatever the size of the level.
    static constexpr int kRoundRobin = 1100;
    static constexpr int kWarmUpUpdates = 10;
    static constexpr float kWarmUpStep = 0.05f;

    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The world of the loaded level; null between levels.
    static Game* Instance();
    static bool IsSet();

    // The loading screen the first load of a level shows while it reads the
    // objects; the loop sets it, and without one nothing is shown.
    using LoadingScreen = void (*)(int percent, float);
    static void SetLoadingScreen(LoadingScreen draw);

    // Reads the object registry and the level file, creates the twelve
    // per-level managers and builds every object. Fatal when either file
    // cannot be read.
    void Load(const std::string& fileName);
    // Deletes every object, then every manager in creation order.
    void Clear();
    // Rebuilds the same level in place: from the start (full) or from the
    // checkpoint, which keeps the statistics and the level time.
    void ReloadLevel(bool full);
    // Continues after the save-me offer without reloading.
    void ReloadLevelSaveMe();
    // At full speed (pause off, time scale 1) or stopped (pause on, time
    // scale 0).
    void SetRunning(bool run);
    // The current world, when there is one, set running or stopped, and the
    // controls let go, so that none held before acts after the change.
    static void SetCurrentRunning(bool run);
    // Runs a freshly loaded level for a moment behind the curtain, so that it
    // opens on settled bodies and a placed camera: kWarmUpUpdates updates of
    // kWarmUpStep seconds, one while a boss dialog waits, the controls
    // neutral before each; the world is left stopped, the controls neutral.
    void WarmUp();

    // Takes ownership of an object made during play; it is active at once.
    void Add(GameObject* object);
    // Deletes an object of this world; anything else is ignored.
    void Del(GameObject* object);

    std::deque<GameObject*> GetObjects(const std::string& className) const;
    std::deque<GameObject*> GetObjectsView(const std::string& className) const;
    std::deque<GameObject*> GetUPDObjects() const;
    // Registry settings of a class, by name regardless of case; fatal when
    // the registry has none.
    TiXmlElement* GetOrrinChildByClassName(const std::string& className);

    // Statistics by object number: each number counts once, except coins
    // through IncCC_I.
    bool isIgnoreObject(int n) const;
    void IncCFR(int n);
    void IncCSR(int n);
    void IncCC(int n);
    void IncCC_I(int n);

    // The frame step in seconds.
    float GetDeltaTime() const;

    // One frame; a second pass follows when an object asks for a re-run.
    void Update();
    // Counts the passes of every world the program runs: the value names the
    // pass under way, for work that objects share once a pass.
    static uint64_t PassCount();
    // Counts the changes to the object list of every world the program
    // runs, worlds made and gone among them: an index of a list holds as
    // long as the count stays.
    static uint64_t ObjectListChanges();
    void Update1();
    // Wide activation around the camera, the level's music and the effect
    // textures kept loaded; at level start and after camera jumps.
    void UpdateViewObjects();
    // The world by z-level, its screen-space pass and its last pass.
    void Draw();
    void PostDraw();
    void PostPostDraw();
    void ReloadSprites();
    bool isExsistsReloadObjects() const;
    void MoveScaled(const Vector2& point, float scale);
    void Update2() {}
    void DeleteNonUsedObjects() {}

    // Builds the object a registry element names and appends it to the
    // all-objects list; false, with nothing read, for an unknown class.
    bool OrrinObjectLoad(File& file, const TiXmlElement* element);
    // The object of the named class read from the file, or null.
    GameObject* OrrinGetObjectClassName(File& file, const std::string& className, const std::string& key,
                                        const TiXmlElement* element);

    // The level's head-up display, made by the class factory that knows the
    // windows; the world raises its display events and never sees it.
    static BaseManager* MakeDisplay();
    // The coins the level's coin boxes and sacks still hold, counted beside
    // the class factory that knows them, for the level's result.
    int32_t HeldCoins() const;

    // The class factory above the world, which installs it at start. Without
    // one no class is known (every object is plain decoration), the level
    // has no display and its boxes hold no coins.
    struct Classes {
        GameObject* (*make)(File& file, const std::string& className, const std::string& key,
                            const TiXmlElement* element);
        BaseManager* (*make_display)();
        int32_t (*held_coins)(const Game& game);
    };
    // The factory the calls above go to; null takes it away.
    static void SetClasses(const Classes* factory);

    // Parses the object registry and fills the key table from its Object
    // elements; false, with the parser's reason, for a broken document.
    static bool ParseRegistry(const std::string& text, TiXmlDocument& document,
                              std::map<std::string, const TiXmlElement*>& keys, std::string& error);

    const std::deque<GameObject*>& GetAllObjects() const { return objects; }
    const std::set<GameObject*, ByCreation>& GetActiveObjects() const { return active; }
    const std::deque<GameObject*>& GetUpdateList() const { return update_list; }
    const std::vector<GameObject*>& GetDrawList(int z) const { return draw_lists[z - kMinZ]; }
    const Box2& GetLevelBox() const { return level_box; }
    const std::string& GetLevelFileName() const { return level_file_name; }

    // Owns the level's managers and deletes them in creation order.
    ManagerForManagers managers;

    bool pause = false;
    // Stops one pass; cleared at the end of every pass.
    bool freeze = false;
    // Asks for a second pass in the same frame.
    bool rerun = false;
    // 0 means the world is stopped; eases toward 0 or 1 after the pause flag.
    float time_scale = 1.0f;
    // Seconds played in this level while not paused.
    float level_time = 0.0f;

    int32_t secrets_total = 0;
    int32_t enemies_total = 0;
    int32_t coins_total = 0;
    int32_t secrets_found = 0;
    int32_t enemies_killed = 0;
    int32_t coins_collected = 0;
    // Set while the level's objects are built from the file; constructors of
    // secrets and enemies count themselves only then.
    bool loading = false;
    // Set by a boss: the fight, not the level end, shows the result window.
    bool boss_level = false;
    int32_t record_counter = 0;
    int32_t rewarded_videos = 0;
    std::string reload_file_name;

    // Raised once all objects exist; handlers run in subscription order.
    CDelegate0<void> level_loaded;
    CDelegate0<void> post_load;
    // Source object, centre, radius.
    CDelegate3<void, GameObject*, const Vector2&, float> explosion;
    CDelegate0<void> per_frame;
    CDelegate0<void> level_end;
    // What the level tells its head-up display and asks of it.
    DisplayEvents display;

private:
    static void ObjectListChanged();
    // The first load of a level reports its progress and ends the loading
    // mark; a reload refills the hearts instead.
    enum class LevelBuild { kFirst, kReload };

    // What Load and ReloadLevel share once the file names and counters are
    // set: registry, level file, managers, objects, activation, the loaded
    // events, the view objects and the touches.
    void BuildLevel(LevelBuild build);
    void LoadRegistry(int attempt);
    void OpenLevel(File& file, int32_t& count);
    void CreateManagers();
    // Reports the per cent read every kProgressRecords records.
    void BuildObjects(File& file, int32_t count, const std::function<void(int)>& progress);
    void BuildObject(File& file);
    void ActivateAll();
    void RaiseLoaded();
    void ClearEvents();
    void Count(int n, int32_t& counter);
    Box2 ActivationBox() const;
    bool Activates(GameObject& object, const Box2& box) const;
    void DeleteDead();
    void RoundRobin(const Box2& box);
    void BuildDrawLists(const Box2& box);
    void UpdateObjects();
    void UpdateManagers();
    void PlayLevelMusic() const;
    void KeepEffectTextures() const;
    void DrawZLevel(int z, const Box2& view);

    TiXmlDocument registry;
    std::deque<GameObject*> objects;
    int32_t round_robin = 0;
    // Ordered by creation, so that updates run in the same order every run.
    std::set<GameObject*, ByCreation> active;
    std::deque<GameObject*> update_list;
    Box2 level_box;
    std::vector<GameObject*> draw_lists[kDrawLists];
    std::vector<Box2> draw_boxes[kDrawLists];
    std::string level_file_name;
    std::map<std::string, const TiXmlElement*> keys;
    std::map<int32_t, int32_t> counted;

    static LoadingScreen loading_screen;
    static const Classes* classes;
};

// The hero's physics part, or null when the level has no hero.
PhysicsHeroObject* GetHeroPhysics();
