#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <set>
#include <vector>

#include "objects/containers/BoxWorld.h"
#include "objects/containers/FontanBox.h"
#include "hero/pickups/Monetka.h"
#include "tools/Manifest.h"

namespace {

class FontanBoxTest : public BoxWorld {
protected:
    int Held(const FontanBox& box) const
    {
        int held = 0;
        for (int arc = 0; arc < FontanBox::kArcs; ++arc)
            held += static_cast<int>(box.GetArc(arc).size());
        return held;
    }
};

TEST_F(FontanBoxTest, InOpenSpaceItLays244CoinsNumberedFromTheBoxUpward)
{
    // Far from the only ground, high in the air.
    const Vector2 at(4000.0f, 800.0f);
    Load(Level(100.0f, {Put("box_fontan.tga", "box.tga", at, "", 2)}, {0.0f}, 6000.0f));
    auto* box = dynamic_cast<FontanBox*>(BoxAt(at.x));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Held(*box), 244);
    std::set<int> numbers;
    for (int arc = 0; arc < FontanBox::kArcs; ++arc) {
        SCOPED_TRACE(arc);
        const auto& coins = box->GetArc(arc);
        ASSERT_EQ(coins.size(), static_cast<size_t>(FontanBox::kMaxCoins));
        // Laid pass by pass, the arcs interleaved.
        EXPECT_EQ(coins.front()->obj_num, box->obj_num + arc + 1);
        EXPECT_EQ(coins[1]->obj_num, box->obj_num + FontanBox::kArcs + arc + 1);
        for (const Monetka* coin : coins) {
            numbers.insert(coin->obj_num);
            // Type 0 in the record is the small coin.
            EXPECT_EQ(coin->GetValue(), 25);
        }
        // Each arc bends over and falls: it ends far below the box.
        EXPECT_LT(box->GetArcEnd(arc).y, at.y - 2000.0f);
    }
    EXPECT_EQ(*numbers.begin(), box->obj_num + 1);
    EXPECT_EQ(*numbers.rbegin(), box->obj_num + 244);
    EXPECT_EQ(numbers.size(), 244u);
    // Held coins are not in the level yet, but they count.
    EXPECT_TRUE(game->GetObjects("Monetka").empty());
    EXPECT_GE(game->coins_total, 244);
}

TEST_F(FontanBoxTest, UnderALowCeilingTheArcsStopAtItAndAnArcMeetingItAtOnceStillLaysItsFirstCoin)
{
    const struct {
        // The ceiling's underside over the box's centre.
        float gap;
        // Per arc: stopped by the ceiling, else 61 coins falling into the open.
        bool stopped[FontanBox::kArcs];
        int coins[FontanBox::kArcs];
    } cases[] = {
        // The first segment of every arc reaches it.
        {80.0f, {true, true, true, true}, {1, 1, 1, 1}},
        // Only the steep middle arcs rise that high, in their third segment.
        {200.0f, {false, true, true, false}, {61, 3, 3, 61}},
    };
    const Vector2 at(4000.0f, 800.0f);
    const float half = static_cast<float>(Manifest::FindPicture("box.tga")->height) / 2.0f;
    const auto name = [](float gap) { return "ceiling" + std::to_string(static_cast<int>(gap)) + ".bin"; };
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& c : cases) {
        // A ground block turned into a ceiling, its underside at the gap: the
        // 64-unit picture scaled 30 times about its centre.
        LevelWriter::Object ceiling =
            LevelWriter::Placed("collider.tga", "collider.tga", {Vector2(at.x - 64.0f, at.y + half + c.gap + 928.0f)});
        ceiling.record.scale = 30.0f;
        files.emplace_back(name(c.gap),
                           Encode(Level(100.0f, {Put("box_fontan.tga", "box.tga", at, "", 2), ceiling}, {0.0f}, 6000.0f)));
    }
    UseOwnFolder(files);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        Enter(name(c.gap));
        auto* box = dynamic_cast<FontanBox*>(BoxAt(at.x));
        ASSERT_NE(box, nullptr);
        const Vector2 centre = box->GetSpriteBox().GetCentre();
        for (int arc = 0; arc < FontanBox::kArcs; ++arc) {
            SCOPED_TRACE(arc);
            const auto& coins = box->GetArc(arc);
            EXPECT_EQ(static_cast<int>(coins.size()), c.coins[arc]);
            for (const Monetka* coin : coins)
                EXPECT_LT(coin->position.y, centre.y + c.gap);
            if (c.stopped[arc]) {
                EXPECT_NEAR(box->GetArcEnd(arc).y, centre.y + c.gap, 2.0f);
            }
        }
    }
}

TEST_F(FontanBoxTest, AHitLetsOneCoinOfEveryArcIntoTheLevelAboutEveryTwentiethOfASecond)
{
    // Second in the row, its arcs all over the ground.
    LoadRow({"box_money.tga", "box_fontan.tga"});
    auto* box = dynamic_cast<FontanBox*>(BoxAt(BoxX(1)));
    ASSERT_NE(box, nullptr);
    // Over the ground the arcs stop where they meet it.
    const int laid = Held(*box);
    ASSERT_GT(laid, FontanBox::kArcs);
    for (int arc = 0; arc < FontanBox::kArcs; ++arc)
        EXPECT_NEAR(box->GetArcEnd(arc).y, kGround, 1.0f);
    const std::set<uint64_t> mark = Mark();
    ASSERT_LE(HeadHit(box), 60);
    EXPECT_TRUE(box->IsStarted());
    std::map<uint64_t, std::pair<std::string, int>> added;
    std::vector<int> releases;
    for (int k = 0; k < 400 && box->IsStarted(); ++k) {
        int arcsWithCoins = 0;
        for (int arc = 0; arc < FontanBox::kArcs; ++arc)
            arcsWithCoins += box->GetArc(arc).empty() ? 0 : 1;
        const int before = Held(*box);
        Step();
        Collect(mark, added);
        if (Held(*box) != before) {
            // One coin from every arc that still had one.
            EXPECT_EQ(before - Held(*box), arcsWithCoins);
            releases.push_back(frame);
        }
    }
    EXPECT_FALSE(box->IsStarted());
    EXPECT_EQ(Held(*box), 0);
    EXPECT_EQ(static_cast<int>(added.size()), laid);
    ASSERT_GE(releases.size(), 2u);
    for (size_t i = 1; i < releases.size(); ++i) {
        const float gap = (releases[i] - releases[i - 1]) * kDt;
        EXPECT_GE(gap, 1.0f / 20.0f);
        EXPECT_LE(gap, 1.0f / 20.0f + 2.0f * kDt);
    }
    // A second hit does nothing.
    HeadHit(box, 30);
    EXPECT_FALSE(box->IsStarted());
}

}  // namespace
