/*
 * Loads small levels written by the tests and checks the objects, managers, events, progress
 * reports and log lines that Game::Load produces. The fixture sends the log to a file in the asset
 * folder and replaces the Java progress call, so that both can be read back. The level, and the
 * registry where a test needs its own, must be written before Load, because a record's key is
 * looked up there to choose its class. Further tests cover reloading, statistics, deletion and the
 * fatal exits.
 */
#include "world/Game.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/events/CMethodDelegate.h"
#include "app/log/Globals.h"
#include "game/EntryFunctions.h"
#include "platform/JavaHost.h"
#include "world/GameObject.h"
#include "support/LevelFolderTest.h"
#include "world/StaticSpriteObject.h"

namespace {

std::vector<std::string> LinesWith(const std::string& path, const std::string& part)
{
    // A file that cannot be opened gives an empty list, because getline fails at once.
    std::ifstream in(path);
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);) {
        if (line.find(part) != std::string::npos)
            found.push_back(line);
    }
    return found;
}

class GameLoadTest : public LevelFolderTest {
protected:
    void SetUp() override
    {
        LevelFolderTest::SetUp();
        log_path = assets / "game.log";
        // log_path is a member, so the characters behind this pointer last until TearDown detaches
        // the log.
        SetLogFile(log_path.c_str());
        Game::SetLoadingScreen(mDrawLoading);
        // The JNI signature (I)V means one int argument and no result, so the progress value is at
        // index 0. The lambda captures this, and RestoreAll has to remove it before the fixture is
        // destroyed.
        JavaHost::Replace("updateLoadingProgress", "(I)V", [this](const JavaArgs& args) {
            progress.push_back(std::get<int32_t>(args.at(0)));
            return JavaValue();
        });
    }

    void TearDown() override
    {
        SetLogFile(nullptr);
        Game::SetLoadingScreen(nullptr);
        JavaHost::RestoreAll();
        LevelFolderTest::TearDown();
    }

    std::string log_path;
    std::vector<int> progress;
};

TEST_F(GameLoadTest, ALevelOf450RecordsReportsItsProgressAndNumbersItsObjects)
{
    WriteLevel("big.bin", Decorations(450));
    {
        Game game;
        game.Load("big.bin");
        // 5, 42 and 80 come from the records: a level without objects reports just 0, 2, 4, 91, 98
        // and 100. The same three values are the ones logged for the loading screen.
        EXPECT_EQ(progress, (std::vector<int>{0, 2, 4, 5, 42, 80, 91, 98, 100}));
        EXPECT_EQ(LinesWith(log_path, "Loading screen"),
                  (std::vector<std::string>{"Loading screen 5", "Loading screen 42", "Loading screen 80"}));
        ASSERT_EQ(game.GetAllObjects().size(), 450u);
        for (size_t i = 0; i < 450; ++i) {
            // Numbers follow the record order in steps of 1000: index 0 gets 1000 and index 449
            // gets 450000.
            ASSERT_EQ(game.GetAllObjects()[i]->obj_num, static_cast<int>(i + 1) * 1000);
            ASSERT_EQ(game.GetAllObjects()[i]->GetClassName(), "StaticSpriteObject");
        }
        EXPECT_EQ(game.GetActiveObjects().size(), 450u);
        EXPECT_FALSE(game.loading);
        EXPECT_EQ(game.GetLevelBox().max, Vector2(100000, 2000));
    }
    EXPECT_EQ(Game::Instance(), nullptr);
    // The effect player, the edge grass and the messages do not name
    // themselves: they answer the base class's name.
    const std::vector<std::string> managers = {
        "- Delete Manager Camera",        "- Delete Manager PhysicsSystem", "- Delete Manager BaseManager",
        "- Delete Manager ParticleManager", "- Delete Manager ScoreSystem", "- Delete Manager ComboManager",
        "- Delete Manager ColliderSystem", "- Delete Manager PortalManager", "- Delete Manager GameInterface",
        "- Delete Manager BaseManager",   "- Delete Manager BaseManager",     "- Delete Manager RestoreManager",
    };
    // These lines are written when the game is destroyed at the end of the block above, so the log
    // is read after it.
    EXPECT_EQ(LinesWith(log_path, "- Delete Manager"), managers);
}

struct Listener {
    void OnLoaded() { order.push_back("loaded"); }
    void OnPostLoad() { order.push_back("post"); }
    std::vector<std::string> order;
};

TEST_F(GameLoadTest, AnEmptyLevelStillHasItsManagersAndRaisesItsEvents)
{
    WriteLevel("empty.bin", LevelWriter(Box2(Vector2(1024, 512), Vector2(0, 0))));
    Game game;
    Listener listener;
    game.level_loaded.Add(new CMethodDelegate0<Listener, void>(&listener, &Listener::OnLoaded));
    game.post_load.Add(new CMethodDelegate0<Listener, void>(&listener, &Listener::OnPostLoad));
    game.Load("empty.bin");
    EXPECT_EQ(game.managers.managers().size(), 12u);
    EXPECT_TRUE(game.GetAllObjects().empty());
    EXPECT_EQ(listener.order, (std::vector<std::string>{"loaded", "post"}));
    EXPECT_EQ(progress, (std::vector<int>{0, 2, 4, 91, 98, 100}));
}

TEST_F(GameLoadTest, RecordsWithoutABuildableClassBecomeDecoration)
{
    // Known key with a class the factory lacks, a near miss of a class name,
    // an element without a class, and a key the registry lacks.
    WriteRegistry("<Object File=\"a\" ClassName=\"NoSuchClass\"/>\n"
                  "<Object File=\"b\" ClassName=\"storepoint\"/>\n"
                  "<Object File=\"c\"/>\n"
                  "<Object File=\"d\" ClassName=\"Hero \"/>\n");
    LevelWriter writer = Decorations(0);
    for (const char* key : {"a", "b", "c", "d", "e"}) {
        LevelWriter::Object o = Decoration(Vector2(10, 10));
        o.key = key;
        // Cleared so that the key decides the class of the record.
        o.plain_decoration = false;
        writer.Add(o);
    }
    WriteLevel("keys.bin", writer);
    Game game;
    game.Load("keys.bin");
    ASSERT_EQ(game.GetAllObjects().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(game.GetAllObjects()[i]->GetClassName(), "StaticSpriteObject") << i;
        EXPECT_EQ(game.GetAllObjects()[i]->obj_num, static_cast<int>(i + 1) * 1000);
    }
    // The one message belongs to c, which has no ClassName. An unknown class, a name in the wrong
    // case and an unknown key fall back to decoration without it, and the numbering goes on
    // unbroken.
    EXPECT_EQ(LinesWith(log_path, "without File or ClassName").size(), 1u);
}

TEST_F(GameLoadTest, TheLaterOfTwoEntriesWithOneKeyDecidesTheClass)
{
    // If the first entry for k won, its NoSuchClass would make the second object a
    // StaticSpriteObject.
    WriteRegistry("<Object File=\"k\" ClassName=\"NoSuchClass\"/>\n"
                  "<Object File=\"k\" ClassName=\"RestorePoint\"/>\n"
                  "<Object File=\"s\" ClassName=\"RestorePoint\"/>\n");
    LevelWriter writer = Decorations(1);
    for (const char* key : {"k", "s"}) {
        LevelWriter::Object o = Decoration(Vector2(300, 100));
        o.key = key;
        o.plain_decoration = false;
        writer.Add(o);
    }
    writer.Add(Decoration(Vector2(600, 100)));
    WriteLevel("keys.bin", writer);
    Game game;
    game.Load("keys.bin");
    std::vector<std::string> classes;
    for (const GameObject* o : game.GetAllObjects())
        classes.push_back(o->GetClassName());
    EXPECT_EQ(classes, (std::vector<std::string>{"StaticSpriteObject", "RestorePoint", "RestorePoint",
                                                 "StaticSpriteObject"}));
    EXPECT_EQ(game.GetAllObjects()[3]->obj_num, 4000);
    EXPECT_EQ(game.GetObjects("RestorePoint").size(), 2u);
}

TEST_F(GameLoadTest, RegistryLookupsByClassNameIgnoreCase)
{
    WriteRegistry("<Object File=\"p1\" ClassName=\"StorePoint\" Speed=\"1\"/>\n"
                  "<Object File=\"p2\" ClassName=\"StorePoint\" Speed=\"2\"/>\n");
    WriteLevel("one.bin", Decorations(1));
    Game game;
    game.Load("one.bin");
    const TiXmlElement* found = game.GetOrrinChildByClassName("storepoint");
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->Attribute("File"), "p1");
    // EXPECT_EXIT runs the statement in a child process, so the exit with code 1 ends the child
    // and not the test run.
    EXPECT_EXIT(game.GetOrrinChildByClassName("Nothing"), ::testing::ExitedWithCode(1), "Child CN = Nothing not found");
}

TEST_F(GameLoadTest, StatisticsCountEachNumberOnceExceptCoinsByTheirOwnCall)
{
    WriteLevel("one.bin", Decorations(1));
    Game game;
    game.Load("one.bin");
    // IncCC remembers the number, so 5000 counts once; IncCC_I counts each call, so 6000 adds two
    // and the total is 3.
    game.IncCC(5000);
    game.IncCC(5000);
    EXPECT_EQ(game.coins_collected, 1);
    game.IncCC_I(6000);
    game.IncCC_I(6000);
    EXPECT_EQ(game.coins_collected, 3);
    game.IncCFR(7000);
    game.IncCSR(8000);
    game.enemies_total = 4;
    game.level_time = 12.0f;

    // With false the counted numbers stay along with the totals and the clock, so 7000 is still
    // known and does not count again. With true they are forgotten, and the same number counts
    // once more.
    game.ReloadLevel(false);
    game.IncCFR(7000);
    EXPECT_EQ(game.enemies_killed, 1);
    EXPECT_EQ(game.enemies_total, 4);
    EXPECT_EQ(game.level_time, 12.0f);
    EXPECT_TRUE(game.isIgnoreObject(8000));
    EXPECT_EQ(game.GetAllObjects().size(), 1u);
    EXPECT_FALSE(game.loading);

    game.ReloadLevel(true);
    EXPECT_EQ(game.enemies_killed, 0);
    EXPECT_EQ(game.coins_collected, 0);
    EXPECT_FALSE(game.isIgnoreObject(7000));
    EXPECT_EQ(game.level_time, 0.0f);
    game.IncCFR(7000);
    EXPECT_EQ(game.enemies_killed, 1);
}

TEST_F(GameLoadTest, DelForgetsTheObjectEverywhereAndIgnoresStrangers)
{
    WriteLevel("three.bin", Decorations(3));
    Game game;
    game.Load("three.bin");
    GameObject* middle = game.GetAllObjects()[1];
    // One update runs first, so that Del meets lists a frame has already worked on.
    game.Update();
    game.Del(middle);
    EXPECT_EQ(game.GetAllObjects().size(), 2u);
    // The deleted pointer is just compared with list entries here, not followed.
    for (const GameObject* o : game.GetActiveObjects())
        EXPECT_NE(o, middle);
    for (const GameObject* o : game.GetUpdateList())
        EXPECT_NE(o, middle);
    int stranger = 0;
    // The address belongs to an int, so Del has to find the pointer in its list before it reads
    // anything through it.
    game.Del(reinterpret_cast<GameObject*>(&stranger));
    EXPECT_EQ(game.GetAllObjects().size(), 2u);
}

using GameLoadDeathTest = GameLoadTest;

TEST_F(GameLoadDeathTest, AnUnreadableRegistryOrLevelIsFatal)
{
    WriteLevel("one.bin", Decorations(1));
    // The text breaks off in the middle of an element, so parsing fails; the pattern accepts
    // whatever error text the parser gives.
    AddAsset("orrin_objects.xml", "<Objects><Object File=\"x\"");
    EXPECT_EXIT(Game().Load("one.bin"), ::testing::ExitedWithCode(1),
                "Could not load test file1 'orrin_objects.xml'. Error='.+'. Exiting.");
    // The registry has to load again here, or the exit would come from it and not from the missing
    // level.
    WriteRegistry("");
    EXPECT_EXIT(Game().Load("missing.bin"), ::testing::ExitedWithCode(1),
                "void Game::Load\\( std::string file_name \\): level_ini.Open\\( fname \\) - Error");
}

}  // namespace
