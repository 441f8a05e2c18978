/*
 * Loads two sample levels through Game and compares the objects found by class name, and the count
 * of secrets, with a table of expected values. Each level gets a fresh Game, so nothing carries
 * over from the one before.
 */
#include <mutex>
#include <set>

#include <gtest/gtest.h>

#include "app/files/AssetIndex.h"
#include "app/engine/GameSystem.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "platform/AssetManager.h"
#include "support/SamplePack.h"
#include "world/Game.h"
#include "objects/level/ScriptEnabler.h"

namespace {

// The sample levels that hold checkpoints and triggers build them through the factory.
class WorldServicesPackTest : public SamplePackTest {};

TEST_F(WorldServicesPackTest, TheFirstForestLevelsHoldCheckpointsAndTriggers)
{
    const struct {
        const char* level;
        int checkpoints;
        // A multiset ignores the order of the objects but keeps duplicates, so a second trigger of
        // a listed type would fail the comparison.
        std::multiset<int> types;
        int secrets;
    } levels[] = {
        {"forest01.bin", 4, {4, 5, 22, 24}, 1},
        {"forest02.bin", 3, {7, 9, 17, 21, 22}, 1},
    };
    for (const auto& l : levels) {
        Game game;
        game.Load(l.level);
        std::multiset<int> types;
        // The cast is unchecked and relies on the name lookup returning ScriptEnabler objects
        // only.
        for (GameObject* o : game.GetObjects("ScriptEnabler"))
            types.insert(static_cast<ScriptEnabler*>(o)->type);
        EXPECT_EQ(types, l.types) << l.level;
        EXPECT_EQ(static_cast<int>(game.GetObjects("RestorePoint").size()), l.checkpoints) << l.level;
        EXPECT_EQ(game.secrets_total, l.secrets) << l.level;
    }
}

}  // namespace
