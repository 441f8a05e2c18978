// Every screen of the game laid out at the window shapes from 4:3 to 21:9
// and in languages of long words and of other scripts: what is placed on
// the screen shows whole, every text stays inside the picture it is printed
// on, and no two buttons of a window lie over each other. The layout is
// read from what the frame draws: each picture's inked box and each text's
// box as the font measures it.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "player/PlayersManager.h"
#include "graphics/DrawLog.h"
#include "graphics/FontHelper.h"
#include "support/StartupFixture.h"
#include "text/Languages.h"
#include "text/Lexicon.h"
#include "ui/DialogManager.h"
#include "ui/FlyWindow.h"
#include "ui/GameInterface.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/shop/CoinsWindow.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/LevelManager.h"

namespace {

struct WindowSize {
    int width;
    int height;
};

constexpr WindowSize kSizes[] = {{800, 600},   {1024, 768},  {1280, 720},
                                 {1280, 800}, {1920, 1080}, {2560, 1080}};

struct Language {
    const char* name;
    int id;
};

constexpr Language kLanguages[] = {{"English", 0},    {"German", 1},     {"French", 2},
                                   {"Italian", 3},    {"Spanish", 4},    {"Russian", 5},
                                   {"Brazilian", 6},  {"Korean", 7},     {"Japanese", 8},
                                   {"Traditional", 9}, {"Simplified", 10}};

// Rounding of the inked boxes: a texel at the scales drawn.
constexpr float kSlack = 1.5f;
// Neighbouring buttons keep at least this much room between them, so that
// a finger and an eye tell them apart.
constexpr float kButtonGap = 12.0f;
// Pictures that the layout runs off an edge on purpose: the bars that the
// counters and indicators sit on reach out of the screen as tabs.
const char* const kEdgeTabs[] = {"gui_line.png"};

using Entry = DrawLog::Entry;

bool Inside(const Box2& inner, const Box2& outer)
{
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool Contains(const Box2& box, const Vector2& p)
{
    return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y;
}

// The boxes come nearer than the gap.
bool Near(const Box2& a, const Box2& b, float gap)
{
    return a.min.x < b.max.x + gap && b.min.x < a.max.x + gap && a.min.y < b.max.y + gap && b.min.y < a.max.y + gap;
}

std::string Describe(const Box2& b)
{
    std::ostringstream out;
    out << "(" << b.min.x << ", " << b.min.y << ")-(" << b.max.x << ", " << b.max.y << ")";
    return out.str();
}

bool IsEdgeTab(const Entry& e)
{
    return std::any_of(std::begin(kEdgeTabs), std::end(kEdgeTabs), [&](const char* n) { return e.name == n; });
}

// Of the world's drawing only the story bubbles and texts are laid out by
// the interface; the level's own pictures come and go at the view's edges.
bool IsLaidOut(const Entry& e)
{
    return !e.world || e.kind == Entry::kText || e.name.rfind("text_panel", 0) == 0;
}

class ScreenFitTest : public StartupTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        game_system.render->Init(GetParam().width, GetParam().height);
        s_width = GetParam().width;
        s_height = GetParam().height;
        RunToMainPhase();
        Frames(30);
    }

    void TearDown() override
    {
        if (PlayersManager* players = PlayersManager::Instance())
            players->lang_id = 0;
        SetLanguage(0);
        StartupTest::TearDown();
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    static void Speak(const Language& language)
    {
        PlayersManager::Instance()->lang_id = language.id;
        SetLanguage(language.id);
    }

    // The window alone on the stack, flown in and settled.
    static Window* Show(const std::string& name)
    {
        pmenu->ClearWindowStatck();
        pmenu->ShowWindow(name);
        Window* window = pmenu->GetWindow(name);
        if (auto* fly = dynamic_cast<FlyWindow*>(window))
            fly->BeginFly(Vector2(0.0f, 900.0f));
        pmenu->active = true;
        return window;
    }

    // What one frame draws, the world's drawing in world units moved onto
    // the screen.
    std::vector<Entry> Drawn(int settle = 60)
    {
        Frames(settle);
        FontHelper::Instance()->hold_off = 0;
        DrawLog log;
        mUpdate(kStep);
        FontHelper::Instance()->hold_off = 0;
        mRender();
        return log.entries;
    }

    // Checks the screen's layout; what is named tells where a fault lies. A
    // window whose list scrolls out at the bottom may cross the bottom edge.
    void Check(const std::string& screen, const std::vector<Entry>& entries, const Window* window = nullptr,
               bool scrollsOffBottom = false)
    {
        SCOPED_TRACE(screen + " at " + std::to_string(s_width) + "x" + std::to_string(s_height));
        const Vector2 size = DXRenderSystem::screen_size;
        const Box2 whole(size, Vector2(0.0f, scrollsOffBottom ? -1e6f : 0.0f));
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            if (e.shadow || e.clear || !IsLaidOut(e))
                continue;
            const Vector2 extent = e.box.max - e.box.min;
            const bool backdrop = extent.x >= size.x || extent.y >= size.y;
            if (Contains(whole, e.anchor) && !backdrop && !IsEdgeTab(e)) {
                EXPECT_TRUE(Inside(e.box, whole)) << "\"" << e.name << "\" crosses the screen's edge: " << Describe(e.box);
            }
            if (e.kind == Entry::kText)
                CheckOnPanel(entries, i);
        }
        if (window)
            CheckButtonsApart(entries, *window);
    }

    // A text on the screen lies inside the picture drawn last before it
    // under its centre, and crosses no edge of a bar or border drawn across
    // the screen before it: it is either on one or beside it.
    void CheckOnPanel(const std::vector<Entry>& entries, size_t text)
    {
        const Entry& t = entries[text];
        const Vector2 centre = t.box.GetCentre();
        const Vector2 size = DXRenderSystem::screen_size;
        if (!Near(t.box, Box2(size, Vector2(0.0f, 0.0f)), 0.0f))
            return;
        bool under = false;
        for (size_t j = text; j-- > 0;) {
            const Entry& p = entries[j];
            if (p.kind != Entry::kPicture || p.shadow || p.clear || !IsLaidOut(p) || Covers(p))
                continue;
            const Vector2 extent = p.box.max - p.box.min;
            const bool backdrop = extent.x >= size.x || extent.y >= size.y;
            if (!under && Contains(p.box, centre) && (p.quad || !backdrop)) {
                under = true;
                EXPECT_TRUE(Inside(t.box, p.box)) << "the text \"" << t.name << "\" " << Describe(t.box)
                                                  << " leaves \"" << p.name << "\" " << Describe(p.box);
            } else if (p.quad && backdrop && Overlap(t.box, p.box) > kSlack) {
                EXPECT_TRUE(Inside(t.box, p.box)) << "the text \"" << t.name << "\" " << Describe(t.box)
                                                  << " crosses the edge of \"" << p.name << "\" "
                                                  << Describe(p.box) << " by " << Overlap(t.box, p.box);
            }
        }
    }

    // A picture over the whole screen: a dim or a backdrop, no panel.
    static bool Covers(const Entry& p)
    {
        const Vector2 size = DXRenderSystem::screen_size;
        return p.box.min.x <= 0.0f && p.box.min.y <= 0.0f && p.box.max.x >= size.x && p.box.max.y >= size.y;
    }

    // How far the boxes reach into each other: the smaller of the two depths.
    static float Overlap(const Box2& a, const Box2& b)
    {
        const float x = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
        const float y = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
        return std::min(x, y);
    }

    // No two of the window's buttons come nearer than the gap where they are drawn.
    void CheckButtonsApart(const std::vector<Entry>& entries, const Window& window)
    {
        std::vector<std::pair<const Button*, Box2>> drawn;
        for (const Control* control : window.controls) {
            const auto* button = dynamic_cast<const Button*>(control);
            if (!button)
                continue;
            for (const Entry& e : entries)
                if (!e.shadow && !e.clear && e.kind == Entry::kPicture && e.name == button->picture.name &&
                    (e.anchor - button->pos).Length() < 0.01f)
                    drawn.emplace_back(button, e.box);
        }
        for (size_t a = 0; a < drawn.size(); ++a)
            for (size_t b = a + 1; b < drawn.size(); ++b)
                EXPECT_FALSE(Near(drawn[a].second, drawn[b].second, kButtonGap))
                    << "buttons \"" << drawn[a].first->label << "\" " << Describe(drawn[a].second) << " and \""
                    << drawn[b].first->label << "\" " << Describe(drawn[b].second) << " touch";
    }

    // The first level, in play behind the curtain's opening.
    Game* EnterFirstLevel()
    {
        plm->LoadLevel(0);
        pmap->state = Map::kPlay;
        return plm->GetCurlevel();
    }

    // The longest text of the keys in the current language.
    template <typename Keys>
    static std::string Longest(const Keys& keys)
    {
        std::string best;
        for (const std::string& key : keys)
            if (best.empty() || TR(key).size() > TR(best).size())
                best = key;
        return best;
    }
};

TEST_P(ScreenFitTest, TheFrontEndsWindowsFitTheScreenInEveryLanguage)
{
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        Speak(language);
        const struct {
            const char* name;
            bool scrolls;
        } windows[] = {{"MainWindow", false}, {"OptionsWindow", false}, {"ShopWindow", true}, {"CoinsWindow", true}};
        for (const auto& w : windows) {
            Window* window = Show(w.name);
            ASSERT_NE(window, nullptr) << w.name;
            Check(w.name, Drawn(), window, w.scrolls);
        }
        // The coins window as the shop opens it, over the shop's bar: the
        // question, then the offer.
        Show("ShopWindow");
        Drawn();
        pmenu->ShowWindow("CoinsWindow");
        auto* coins = dynamic_cast<CoinsWindow*>(pmenu->GetWindow("CoinsWindow"));
        ASSERT_NE(coins, nullptr);
        coins->neededCoins = PlayersManager::Instance()->tcoins + 500;
        coins->BeginFly(Vector2(0.0f, 900.0f));
        Check("the coins question over the shop", Drawn(), coins, true);
        coins->agreed = true;
        Check("the coins offer over the shop", Drawn(), coins, true);
        pmenu->ClearWindowStatck();
        pmap->state = Map::kIdle;
        pmenu->ShowWindow("MapWindow");
        Check("the world map", Drawn(), pmenu->GetWindow("MapWindow"));
        pmap->state = Map::kTitle;
    }
}

TEST_P(ScreenFitTest, TheLevelsScreensFitTheScreenInEveryLanguage)
{
    // The options seen over the title first, as a player comes to them.
    Show("OptionsWindow");
    Drawn();
    Game* game = EnterFirstLevel();
    ASSERT_NE(game, nullptr);
    DialogManager* dialogs = DialogManager::Instance();
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        Speak(language);
        // The intro story's longest page.
        std::vector<std::string> pages;
        for (const auto& story : dialogs->intro_stories)
            pages.insert(pages.end(), story.second.begin(), story.second.end());
        const std::string page = Longest(pages);
        for (const auto& story : dialogs->intro_stories)
            for (size_t i = 0; i < story.second.size(); ++i)
                if (story.second[i] == page) {
                    dialogs->ShowIntroDialog();
                    dialogs->state = DialogManager::kIntroPage;
                    dialogs->intro_story = story.first;
                    dialogs->line = static_cast<int>(i);
                    dialogs->line_fade = 0.0f;
                }
        std::vector<Entry> intro = Drawn(1);
        Check("the intro page " + page, intro);
        dialogs->Hide();
        // The longest line of every level's talk, spoken at the view's top
        // corners, the hero's bubble going out to the left, the other's to the right.
        std::vector<std::string> lines;
        for (const auto& talk : dialogs->level_dialogs)
            lines.insert(lines.end(), talk.second.begin(), talk.second.end());
        const std::string line = Longest(lines);
        std::deque<std::string>& talk = dialogs->level_dialogs[plm->GetCurLevelData().file_name];
        const std::deque<std::string> kept = talk;
        talk = {line};
        const Box2 shown = Camera::Instance()->GetShownBox();
        dialogs->ShowSoonDialog(Vector2(shown.min.x, shown.max.y), shown.max);
        dialogs->state = DialogManager::kLevelLine;
        dialogs->line_fade = 0.0f;
        Check("the bubble of " + line, Drawn(1));
        talk = kept;
        dialogs->Hide();
        pmenu->ClearWindowStatck();
        for (const char* name : {"GameMenuWindow", "OptionsWindow", "RestoreWindow"}) {
            Window* window = Show(name);
            Check(name, Drawn(), window);
        }
        // The results with every row in, their tally run to its end.
        Window* results = Show("LevelCompleteWindow");
        Check("LevelCompleteWindow", Drawn(480), results);
        pmenu->ClearWindowStatck();
        game->pause = false;
    }
}

TEST_P(ScreenFitTest, TheHeadUpDisplayAndABossBarFitTheScreen)
{
    ASSERT_NE(EnterFirstLevel(), nullptr);
    DialogManager::Instance()->Hide();
    pmenu->ClearWindowStatck();
    GameInterface* hud = GameInterface::Instance();
    ASSERT_NE(hud, nullptr);
    // Every kind of stored bonus, so that the whole column shows.
    PlayersManager* players = PlayersManager::Instance();
    players->acc_c = players->imm_c = players->magnet_c = players->krug_c = 3;
    hud->Show(true);
    std::vector<Entry> entries = Drawn(90);
    {
        DrawLog log;
        Sprite portrait("heart_full2.png");
        hud->DrawBoss(portrait, 15, 15, 0.0f);
        entries.insert(entries.end(), log.entries.begin(), log.entries.end());
    }
    Check("the head-up display", entries);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreenFitTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
