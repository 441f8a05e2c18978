/*
 * Checks that a registry owns the managers given to it and deletes each of them once, whether by
 * clearAll, by delManager or by its own destructor. The test managers add their name to a list in
 * the fixture when they are destroyed, which shows both who went and in what order. The log goes
 * to a temporary file and is read back to compare the messages. Registries are local to the tests,
 * so they are gone before the fixture's list is.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/events/BaseManager.h"
#include "app/log/Globals.h"
#include "app/events/ManagerForManagers.h"
#include "support/TempDir.h"

namespace {

// Records its own deletion so tests can see who was deleted and when.
class NamedManager : public BaseManager {
public:
    // The list is held by reference and written to in the destructor, so it must outlive the
    // manager.
    NamedManager(std::string name, std::vector<std::string>& deleted)
        : name_(std::move(name)), deleted_(deleted) {}
    ~NamedManager() override { deleted_.push_back(name_); }
    // The registry uses this name in its log lines and to find managers for delManager, so two
    // objects made with the same name count as one class.
    std::string GetClassName() const override { return name_; }

private:
    std::string name_;
    std::vector<std::string>& deleted_;
};

// Keeps the base class name, as some managers do.
class UnnamedManager : public BaseManager {
public:
    explicit UnnamedManager(std::vector<std::string>& deleted) : deleted_(deleted) {}
    ~UnnamedManager() override { deleted_.push_back("unnamed"); }

private:
    std::vector<std::string>& deleted_;
};

class ManagerRegistryTest : public testing::Test {
protected:
    void SetUp() override { SetLogFile(log_path.c_str()); }
    // Logging is switched off before the fixture's path and folder are destroyed.
    void TearDown() override { SetLogFile(nullptr); }

    // Reads the file afresh on each call. A file that is missing or empty gives an empty string,
    // which the tests use to show that nothing was logged.
    std::string Log()
    {
        std::ifstream in(log_path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The caller gets a bare pointer and must either register it or delete it.
    BaseManager* Make(const std::string& name) { return new NamedManager(name, deleted); }

    TempDir dir;
    // Built from dir, so it has to be declared after it.
    std::string log_path = dir / "log.txt";
    std::vector<std::string> deleted;
};

TEST_F(ManagerRegistryTest, ClearAllDeletesInRegistrationOrderLoggingEach)
{
    ManagerForManagers registry;
    registry.addManager(Make("Camera"));
    registry.addManager(Make("PhysicsSystem"));
    registry.addManager(Make("ParticleSystem"));
    // This class does not override GetClassName, so the log calls it BaseManager while the list of
    // deletions says "unnamed".
    registry.addManager(new UnnamedManager(deleted));

    registry.clearAll();

    EXPECT_EQ(deleted, (std::vector<std::string>{"Camera", "PhysicsSystem", "ParticleSystem", "unnamed"}));
    EXPECT_EQ(Log(),
              "- Delete Manager Camera\n"
              "- Delete Manager PhysicsSystem\n"
              "- Delete Manager ParticleSystem\n"
              "- Delete Manager BaseManager\n");
    EXPECT_TRUE(registry.managers().empty());

    // An emptied registry takes managers again.
    registry.addManager(Make("Camera"));
    EXPECT_EQ(registry.managers().size(), 1u);
}

TEST_F(ManagerRegistryTest, ClearAllOnEmptyOrNullEntriesLogsNothing)
{
    ManagerForManagers registry;
    registry.clearAll();
    // A null entry must neither be dereferenced for its name nor leave a line in the log.
    registry.addManager(nullptr);
    registry.clearAll();
    EXPECT_EQ(Log(), "");
    EXPECT_TRUE(registry.managers().empty());
}

TEST_F(ManagerRegistryTest, DestructorDeletesEveryManager)
{
    {
        ManagerForManagers registry;
        registry.addManager(Make("Camera"));
        registry.addManager(Make("ScoreSystem"));
    }
    // The inner block has ended, so the destructor has already run. It deletes in the order of
    // registration and logs as clearAll does.
    EXPECT_EQ(deleted, (std::vector<std::string>{"Camera", "ScoreSystem"}));
    EXPECT_EQ(Log(), "- Delete Manager Camera\n- Delete Manager ScoreSystem\n");
}

TEST_F(ManagerRegistryTest, DelManagerByNameDeletesOnlyThatClass)
{
    ManagerForManagers registry;
    // The pointer is kept to compare what is left in the registry by identity and not just by
    // count.
    BaseManager* physics = Make("PhysicsSystem");
    registry.addManager(Make("Camera"));
    registry.addManager(physics);

    registry.delManager("Camera");
    EXPECT_EQ(deleted, std::vector<std::string>{"Camera"});
    EXPECT_EQ(registry.managers(), std::deque<BaseManager*>{physics});

    registry.delManager("Grass");  // no such class: nothing happens
    EXPECT_EQ(registry.managers(), std::deque<BaseManager*>{physics});
    EXPECT_EQ(Log(), "");  // only clearAll logs
}

TEST_F(ManagerRegistryTest, DelManagerByNameRemovesNeighbouringMatchesToo)
{
    ManagerForManagers registry;
    BaseManager* grass = Make("Grass");
    // The two matches lie side by side because removing the first moves the second into its place,
    // where a loop that simply stepped on would miss it.
    registry.addManager(Make("Camera"));
    registry.addManager(Make("Camera"));
    registry.addManager(grass);

    registry.delManager("Camera");
    EXPECT_EQ(deleted, (std::vector<std::string>{"Camera", "Camera"}));
    EXPECT_EQ(registry.managers(), std::deque<BaseManager*>{grass});
}

TEST_F(ManagerRegistryTest, DelManagerByPointerDeletesOnlyARegisteredManager)
{
    ManagerForManagers registry;
    BaseManager* camera = Make("Camera");
    BaseManager* score = Make("ScoreSystem");
    BaseManager* stranger = Make("Stranger");
    registry.addManager(camera);
    registry.addManager(score);

    registry.delManager(score);
    EXPECT_EQ(deleted, std::vector<std::string>{"ScoreSystem"});
    EXPECT_EQ(registry.managers(), std::deque<BaseManager*>{camera});

    // The list of deletions must not grow here, because the test still owns this manager and
    // deletes it below. A deletion by the registry would make that a second one.
    registry.delManager(stranger);  // not owned by the registry
    EXPECT_EQ(deleted, std::vector<std::string>{"ScoreSystem"});
    delete stranger;
}

TEST_F(ManagerRegistryTest, AManagerAddedTwiceIsDeletedOnce)
{
    ManagerForManagers registry;
    BaseManager* camera = Make("Camera");
    registry.addManager(camera);
    // A second entry for the same pointer would make clearAll delete the object twice, so the
    // registry keeps one.
    registry.addManager(camera);
    EXPECT_EQ(registry.managers().size(), 1u);
    registry.clearAll();
    EXPECT_EQ(deleted, std::vector<std::string>{"Camera"});
}

}  // namespace
