/*
 * Jumps the hero into bonus boxes and checks what each releases, when, how fast, and the state it
 * is left in. The first test plays its whole table in one level: the keys become a row of boxes,
 * each box is found by its x and hit from below, and objects with serials newer than a mark count
 * as its output. Since the row shares one hero and one frame counter, a revival at the end can
 * look back at all the boxes. The other tests follow a coin box's count down and compare the
 * pictures of full and emptied boxes.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "objects/containers/BaseBox.h"
#include "objects/containers/BombBox.h"
#include "objects/containers/BoxWorld.h"
#include "objects/containers/FontanBox.h"
#include "objects/containers/HeartsBox.h"
#include "hero/pickups/Monetka.h"
#include "objects/containers/ScoresBox.h"
#include "physics/PhysicsObject.h"

namespace {

constexpr float kPi = 3.14159265f;

using BonusBoxTest = BoxWorld;

TEST_F(BonusBoxTest, EveryKindTakesAHeadHitAsItsKindDoesAndOnlyTheFlightBoxIsRefilledByARevival)
{
    const struct Case {
        const char* key;
        const char* kind;
        // A released object passes if its class is any one of these. An empty list marks a box
        // destroyed by the hit instead of left emptied.
        std::vector<std::string> gives;
        // -1: the coins the fountain laid out.
        int count;
        // Launch speed, and tilt in degrees from straight up. A zero min_speed switches off the
        // launch and timing checks.
        float min_speed, max_speed, min_tilt, max_tilt;
        bool refilled;
    } cases[] = {
        {"box_heart.tga", "HeartsBox", {"HeartBonus", "PhysicsMonetka"}, 1, 600, 700, 10, 30, false},
        {"box_lifes.tga", "LifeBox", {"LifeBonus", "PhysicsMonetka"}, 1, 600, 700, 10, 30, false},
        {"box_magnit.tga", "MagnitBox", {"MagnitBonus"}, 1, 600, 700, 10, 30, false},
        {"box_money.tga", "ScoresBox", {"PhysicsMonetka"}, 1, 600, 700, 10, 30, false},
        {"box.tgi", "ScoresBox", {"PhysicsMonetka"}, 5, 600, 700, 10, 30, false},
        {"box_life.tgi", "ScoresBox", {"PhysicsMonetka"}, 10, 600, 700, 10, 30, false},
        {"box_bombs.tga", "ManyBombsBox", {"LittleBomb"}, 5, 700, 900, 0, 45, false},
        {"box_ponchik.tga", "PonchikBox", {"PonchikBonus"}, 1, 600, 700, 10, 30, false},
        {"box_boty.tga", "BotyBox", {"BotyBonus"}, 1, 600, 700, 10, 30, false},
        {"box_imm.tga", "UndeadBox", {"UndeadBonus"}, 1, 600, 700, 10, 30, false},
        {"box_destr.tga", "DestrBox", {}, 0, 0, 0, 0, 0, false},
        {"box_bomb_fuse.tga", "BombBox", {}, 0, 0, 0, 0, 0, false},
        {"box_fontan.tga", "FontanBox", {"Monetka"}, -1, 0, 0, 0, 0, false},
        // Last: the hero flies once he has taken it.
        {"box_fly.tga", "FlyBox", {"FlyBonus"}, 1, 600, 700, 10, 30, true},
    };
    std::vector<std::string> keys;
    for (const Case& c : cases)
        keys.push_back(c.key);
    LoadRow(keys);
    // Parallel to cases and keys: index 2 is the box at x = 300 + 2 * 400 = 1100.
    std::vector<BaseBox*> boxes;
    for (size_t i = 0; i < keys.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.key);
        BaseBox* box = BoxAt(BoxX(i));
        ASSERT_NE(box, nullptr);
        boxes.push_back(box);
        EXPECT_EQ(box->GetClassName(), c.kind);
        int count = c.count;
        // Counted before the hit, because releasing coins empties the arcs.
        if (const auto* fountain = dynamic_cast<FontanBox*>(box)) {
            count = 0;
            for (int arc = 0; arc < FontanBox::kArcs; ++arc)
                count += static_cast<int>(fountain->GetArc(arc).size());
            EXPECT_GT(count, FontanBox::kArcs);
        }
        if (const auto* coins = dynamic_cast<ScoresBox*>(box)) {
            EXPECT_EQ(coins->GetC(), c.count);
        }

        // Taken before the hit, so that nothing the box releases can pass for an older object.
        const std::set<uint64_t> mark = Mark();
        // A missed box gives limit + 1, here 61, so staying within 60 proves the hit.
        ASSERT_LE(HeadHit(box), 60);
        const int hit = frame;
        std::map<uint64_t, std::pair<std::string, int>> made;
        // Pick-ups come about 7.5 frames apart, so ten frames each plus 80 leaves room: 130 frames
        // for five coins that need about 38. With a count of 0 the loop never runs.
        const int limit = count * 10 + 80;
        for (int k = 0; k < limit && static_cast<int>(made.size()) < count; ++k) {
            Step();
            // Zero here and something after Collect singles out the one step that brought the
            // first pick-up, before later steps can change its velocity.
            const size_t before = made.size();
            Collect(mark, made);
            if (before == 0 && !made.empty() && c.min_speed > 0.0f) {
                // The first pick-up, as launched.
                PhysicsObject* body = nullptr;
                for (GameObject* object : game->GetAllObjects())
                    if (object->serial == made.begin()->first)
                        body = dynamic_cast<PhysicsObject*>(object);
                ASSERT_NE(body, nullptr);
                const Vector2 v = body->GetVelocity();
                // Within one frame of 0.125 s means 7 or 8 frames: 0.117 or 0.133 s.
                EXPECT_NEAR((frame - hit) * kDt, 1.0f / 8.0f, kDt);
                EXPECT_GE(v.Length(), c.min_speed - 0.5f);
                EXPECT_LE(v.Length(), c.max_speed + 0.5f);
                // Left and right count alike: a velocity of (-325, 563) has length 650 and tilt
                // 30.
                const float tilt = std::atan2(std::fabs(v.x), v.y) * 180.0f / kPi;
                EXPECT_GE(tilt, c.min_tilt - 0.01f);
                EXPECT_LE(tilt, c.max_tilt + 0.01f);
            }
        }
        ASSERT_EQ(static_cast<int>(made.size()), count);
        for (const auto& m : made)
            EXPECT_NE(std::find(c.gives.begin(), c.gives.end(), m.second.first), c.gives.end()) << m.second.first;
        // The map is ordered by serial, so its last entry is the newest. The tolerance grows by a
        // frame per pick-up, as each release falls on a whole frame: five coins are due at 0.625
        // s, give or take 0.083.
        if (c.min_speed > 0.0f && count > 1) {
            // One every 1/8 s, the first 1/8 s after the hit, at 60 frames a second.
            EXPECT_NEAR((made.rbegin()->second.second - hit) * kDt, count / 8.0f, count * kDt);
        }
        if (dynamic_cast<BombBox*>(box)) {
            // Matching the source keeps another object's blast from ending the wait.
            const int blast = StepsUntil([this, box] { return !blasts.empty() && blasts.back().source == box; }, 90);
            EXPECT_LE(blast, 90);
            EXPECT_EQ(blasts.back().radius, 120.0f);
        }
        if (c.gives.empty()) {
            EXPECT_FALSE(box->alive);
        } else {
            EXPECT_TRUE(box->IsEmptied());
        }
        if (const auto* coins = dynamic_cast<ScoresBox*>(box)) {
            EXPECT_EQ(coins->GetC(), 0);
        }
        // A second head hit does nothing.
        if (box->alive) {
            const std::set<uint64_t> again = Mark();
            // The result is ignored, since a spent box need not react. The 20 steps after it
            // outlast the 1/8 s a release would take.
            HeadHit(box, 40);
            Steps(20);
            std::map<uint64_t, std::pair<std::string, int>> more;
            Collect(again, more);
            for (const auto& m : more)
                EXPECT_EQ(std::find(c.gives.begin(), c.gives.end(), m.second.first), c.gives.end());
        }
    }

    // LoadRow made the hero immune for the hits above; that ends before he is killed.
    hero->immune = false;
    hero->Kill();
    const int revival = StepsUntil([this] { return menu->IsShow("RestoreWindow"); }, 1500);
    ASSERT_LE(revival, 1500);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(cases[i].key);
        // The breakable and the bomb box are gone for good.
        if (!cases[i].gives.empty()) {
            // Only the flight box must be full again; the others stay emptied.
            EXPECT_EQ(boxes[i]->IsEmptied(), !cases[i].refilled);
        }
    }
}

TEST_F(BonusBoxTest, TheCoinBoxesCountTheirCoinsFromFullToNone)
{
    LoadRow({"box.tgi"});
    auto* box = dynamic_cast<ScoresBox*>(BoxAt(BoxX(0)));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetC(), 5);
    ASSERT_LE(HeadHit(box), 60);
    // The hit alone takes no coin; the first leaves 1/8 s later.
    EXPECT_EQ(box->GetC(), 5);
    // A timeout is not checked here, but the count below would then differ from 3.
    StepsUntil([box] { return box->GetRemaining() == 3; }, 60);
    EXPECT_EQ(box->GetC(), 3);
    StepsUntil([box] { return box->IsEmptied(); }, 60);
    EXPECT_EQ(box->GetC(), 0);
}

TEST_F(BonusBoxTest, ABoxIsDrawnAndEmptiedAsTheWorldBoxItsRecordNamesAndOtherwiseAsTheCommonBox)
{
    const struct Case {
        const char* key;
        const char* picture;
        const char* drawn;
        const char* emptied;
    } cases[] = {
        {"box.tgi", "box_hell.tga", "box_hell.tga", "box_hell_none.tga"},
        {"box_heart.tga", "box_hell.tga", "box_hell.tga", "box_hell_none.tga"},
        {"box_money.tga", "box.tga", "box.tga", "box_none.tga"},
        {"box_magnit.tga", "box.tga", "box.tga", "box_none.tga"},
    };
    // Placed by hand because LoadRow gives every box the same picture, while here the picture
    // varies independently of the key.
    std::vector<LevelWriter::Object> boxes;
    for (size_t i = 0; i < std::size(cases); ++i)
        boxes.push_back(Put(cases[i].key, cases[i].picture, Vector2(BoxX(i), kGround + kHeadHeight), "", 2));
    Load(Level(100.0f, boxes));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].key);
        BaseBox* box = BoxAt(BoxX(i));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->sprite.name, cases[i].drawn);
        // Asked of a box that was never hit, so the emptied look is known while it is still full.
        EXPECT_EQ(box->EmptyPicture().name, cases[i].emptied);
        ASSERT_NE(box->sprite.texture, nullptr);
        // A world's box is the common box's size, so its body is the same.
        EXPECT_FLOAT_EQ(box->GetSpriteBox().max.x - box->GetSpriteBox().min.x, 64.0f);
    }
}

}  // namespace
