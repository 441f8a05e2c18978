/*
 * Runs a window with two states, a question and an offer, told apart by one flag that routes
 * drawing, touches and key A. The draw call for the current state also decides which buttons are
 * enabled, so a change of state reaches the buttons with the next draw. Closing goes in steps: a
 * button or the coin check in Update starts the flight out, and the end of that flight takes the
 * window off the menu. The coin count on show is a separate number that is stepped towards the
 * player's real one while the offer is drawn.
 */
#include "ui/shop/CoinsWindow.h"

#include <algorithm>

#include "app/engine/DeviceQueries.h"
#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "graphics/FontProvider.h"
#include "text/Lexicon.h"
#include "ui/InterfaceSound.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/shop/CoinItem.h"
#include "ui/shop/ShopWindow.h"

namespace {

// The window flies out to this far above its place.
const Vector2 kFlyAway(0.0f, 900.0f);
constexpr float kDimAlpha = 0.6f;
constexpr float kTopBarDepth = 135.0f;
constexpr float kTopBarAlpha = 0.3f;
// The answers stand either side of the centre, below it.
constexpr float kAnswerDx = 160.0f;
constexpr float kAnswerDrop = 110.0f;
// The shop's line under its top bar.
constexpr float kLineDepth = 16.0f;
// The question's panel keeps this far from the answers and the shop's bar
// and from the screen's sides, and its text this far inside it.
constexpr float kPanelGap = 16.0f;
constexpr float kPanelPadding = 16.0f;
constexpr float kPanelMaxHeight = 180.0f;
constexpr float kPanelMaxHalfWidth = 380.0f;
constexpr float kPanelAlpha = 0.45f;
constexpr int kQuestionFont = 19;
constexpr int kAnswerFont = 24;
constexpr int kGroupFont = 3;
constexpr int kMissingFont = 20;
constexpr int kTitleFont = 1;
constexpr int kCoinFontSlot = 7;
const char* const kCoinFormat = "xX%d";

// Counts as 0 while there is no players manager, so callers need no check of their own.
int Coins()
{
    const PlayersManager* players = PlayersManager::Instance();
    return players ? players->tcoins : 0;
}

void Band(Sprite& picture, const Vector2& min, const Vector2& max, float r, float g, float b, float a)
{
    const Vector2 corners[4] = {min, Vector2(max.x, min.y), max, Vector2(min.x, max.y)};
    const Vector2 rel[4] = {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2(0.0f, 1.0f)};
    picture.DrawQuad(corners, rel, r, g, b, a);
}

Button* MakeButton(const Vector2& at, const char* picture)
{
    return new Button(at, picture, "", Vector2(0.0f, 0.0f));
}

} // namespace

CoinsWindow::CoinsWindow()
{
    agreed = false;
    Current<CoinsWindow>::Set(this);
    CoinItem& video = coinRows.emplace_back("SaveMeVideo", "Buy_10_D", "Free", "icon_coin_0.png", kVideoId);
    video.onBuy.Add(delegates.NewDelegate(this, &CoinsWindow::OnShopFB));
    video.buyPicture.Load("button_buy.png");
    video.buyCaption = "Go!";
    video.param = str_fb;
    whitePicture.Load("white.tga");

    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const float cy = DXRenderSystem::screen_center.y;
    const float k = DXRenderSystem::ksr;
    backButton = MakeButton(Vector2(69.0f, H - 69.0f), "button_back.png.32");
    backButton->onClick.Add(delegates.NewDelegate(this, &CoinsWindow::OnBack));
    backButton->SetPushSprite("button_hiscore.png");
    backButton->scale = Vector2(k, 0.75f);
    backButton->key = Button::kKeyD;
    backButton->focusable = false;
    backButton->badgeDir = Vector2(1.1584558f, 0.81115955f);
    AddControl(backButton);

    coinBackPicture.Load("plus_back.png.32");
    neededCoins = 0;
    linePicture.Load("shop_line.png.32");
    linePicture.blend = DXRenderSystem::kBlendPremultiplied;

    // The button field is a reference to the window's own pointer, so storing through it in the
    // loop below fills yesButton and noButton even though the table is const. Yes stands right of
    // the centre and No left: on a screen 1280 wide, at 800 and 480.
    struct Answer {
        Button*& button;
        float dx;
        void (CoinsWindow::*handler)();
        const char* label;
        int key;
    };
    const Answer answers[] = {{yesButton, kAnswerDx, &CoinsWindow::OnYes, "Buy_Y", Button::kKeyA},
                              {noButton, -kAnswerDx, &CoinsWindow::OnNo, "Buy_N", Button::kKeyD}};
    for (const Answer& answer : answers) {
        Button* button = MakeButton(Vector2(W / 2.0f + answer.dx, cy - kAnswerDrop), "button_buy.png");
        button->onClick.Add(delegates.NewDelegate(this, answer.handler));
        button->scale = Vector2(1.1f * k, 0.6f);
        button->label = TR(answer.label);
        button->labelFont = kAnswerFont;
        button->labelDy = 0.0f;
        button->focusable = false;
        button->key = answer.key;
        button->badgeDir = Vector2(1.0f, 1.0f);
        AddControl(button);
        answer.button = button;
    }
}

CoinsWindow::~CoinsWindow()
{
    Current<CoinsWindow>::Clear(this);
}

CoinsWindow* CoinsWindow::Instance()
{
    return Current<CoinsWindow>::Get();
}

std::string CoinsWindow::GetClassName() const
{
    return "CoinsWindow";
}

void CoinsWindow::OnShowWindow()
{
    // Starts the shown number at the real one, so the counter does not run on from what an earlier
    // showing left.
    shownCoins = Coins();
    PlayInterfaceSound("Pop2");
    agreed = false;
    for (CoinItem& row : coinRows) {
        row.focused = false;
        // A press left from an earlier showing does not carry over.
        row.buyPressed = 0;
    }
    if (!coinRows.empty())
        coinRows.front().focused = true;
}

void CoinsWindow::OnYes()
{
    // Only the flag changes here; the next Draw takes the offer branch and swaps the buttons.
    agreed = true;
}

void CoinsWindow::OnNo()
{
    EndFly(kFlyAway);
}

void CoinsWindow::OnBack()
{
    EndFly(kFlyAway);
}

void CoinsWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("CoinsWindow");
}

void CoinsWindow::OnShopFB(CoinItem*)
{
    AddToLog("ON SHOW FB");
    PlayInterfaceSound("ButtonClick2");
    JNIMetods::addEvent("earn_money2");
    JNIMetods::showVideoAD(false);
}

void CoinsWindow::Update()
{
    // Waits for flyProgress to be exactly 0, where the dimming has fully reached dimTo, so coins
    // that arrive during a flight do not start another. Clearing neededCoins makes this fire once:
    // with 50 needed and 40 held, a gain of 20 closes the window, and later updates find 0 and
    // leave it alone.
    if (neededCoins != 0 && Coins() >= neededCoins && flyProgress == 0.0f) {
        EndFly(kFlyAway);
        neededCoins = 0;
    }
    FlyWindow::Update();
    // Written on every update and not just on opening, so the lock holds for as long as the window
    // is being updated.
    if (Map* map = Map::Instance())
        map->inputLock = Map::kWindowInputLock;
}

// Input. The row's touch area is where the offer last drew it, so it takes
// touches only while the offer shows.

void CoinsWindow::OnTouchBeg(const Vector2& p)
{
    Window::OnTouchBeg(p);
    if (agreed)
        for (CoinItem& row : coinRows)
            row.OnTouchBeg(p);
}

void CoinsWindow::OnTouchMove(const Vector2& p)
{
    Window::OnTouchMove(p);
}

void CoinsWindow::OnTouchEnd(const Vector2& p)
{
    // The base window goes first and may run OnYes, which sets the flag just before it is tested.
    // The rows can then get the end of a touch whose beginning they never saw; their buyPressed is
    // still 0, so the tap on Yes does not also click the offer.
    Window::OnTouchEnd(p);
    if (agreed)
        for (CoinItem& row : coinRows)
            row.OnTouchEnd(p);
}

CoinsWindow::CoinItem* CoinsWindow::FocusedRow()
{
    auto found = std::find_if(coinRows.begin(), coinRows.end(), [](const CoinItem& row) { return row.focused; });
    return found == coinRows.end() ? nullptr : &*found;
}

bool CoinsWindow::MoveFocus(int step)
{
    if (coinRows.empty())
        return false;
    CoinItem* focused = nullptr;
    // Keeps the first focused row and clears the rest, so at most one is focused from here on;
    // with none focused, the first row becomes the starting point.
    for (CoinItem& row : coinRows) {
        if (row.focused && !focused)
            focused = &row;
        else
            row.focused = false;
    }
    if (!focused) {
        focused = &coinRows.front();
        focused->focused = true;
    }
    const int n = static_cast<int>(coinRows.size());
    const int from = static_cast<int>(focused - &coinRows.front());
    // Adding n before the second remainder keeps the index from going negative: with 3 rows, a
    // step of -1 from row 0 gives (-1 + 3) % 3 = 2.
    CoinItem& next = coinRows[static_cast<size_t>(((from + step) % n + n) % n)];
    // Cleared before the next row is set, because with a single row both are the same and the
    // other order would leave nothing focused.
    focused->focused = false;
    next.focused = true;
    return true;
}

bool CoinsWindow::OnRD()
{
    return MoveFocus(1);
}

bool CoinsWindow::OnLU()
{
    return MoveFocus(-1);
}

void CoinsWindow::OnADown()
{
    // While the question shows, key A belongs to the base window and its buttons; in the offer it
    // goes to the focused row alone.
    if (!agreed) {
        Window::OnADown();
        return;
    }
    if (CoinItem* row = FocusedRow())
        row->OnADown();
}

void CoinsWindow::OnAUp()
{
    if (!agreed) {
        Window::OnAUp();
        return;
    }
    if (CoinItem* row = FocusedRow())
        row->OnAUp();
}

// Drawing.

void CoinsWindow::ShowButtons(bool offer, float a)
{
    // Alpha and enabled change together, so a button that is not seen is also disabled. No and the
    // back button share key D, and this leaves just one of them enabled at a time.
    for (Button* button : {yesButton, noButton}) {
        button->alphaMul = offer ? 0.0f : a;
        button->enabled = !offer;
    }
    backButton->alphaMul = offer ? a : 0.0f;
    backButton->enabled = offer;
}

void CoinsWindow::Draw(const Vector2& v)
{
    if (agreed)
        DrawOffer(v);
    else
        DrawAgree(v);
}

void CoinsWindow::DrawAgree(const Vector2& v)
{
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    // Runs from dimFrom at progress 1 to dimTo at progress 0. Going from 0 to 1, a progress of
    // 0.25 gives 0.75, and the screen is darkened by 0.6 * 0.75 = 0.45.
    const float x = dimFrom + (dimTo - dimFrom) * (1.0f - flyProgress);
    if (x != 0.0f)
        Band(whitePicture, Vector2(-1.0f, -1.0f), Vector2(W + 1.0f, H + 1.0f), 0.0f, 0.0f, 0.0f, kDimAlpha * x);
    const Box2 panel = QuestionPanel();
    const float a = kPanelAlpha * x;
    // QuestionPanel gives the place at rest, so the flight offset is added here and again for the
    // text; both must have it to move together.
    Band(whitePicture, panel.min + ofs, panel.max + ofs, 0.0f, 0.0f, 0.0f, a);
    const Vector2 room = panel.max - panel.min - Vector2(2.0f, 2.0f) * kPanelPadding;
    FontHelper::Instance()->PrintCWrapFit(kQuestionFont, panel.GetCentre() + ofs, room.x, room.y, TR("Buy_Q"), x);
    // Looked up every frame, so a language change shows at once.
    noButton->label = TR("Buy_N");
    yesButton->label = TR("Buy_Y");
    noButton->labelFont = yesButton->labelFont = kAnswerFont;
    // Must come before Window::Draw, which draws the controls with the alpha set here.
    ShowButtons(false, x);
    Window::Draw(v);
}

// The question's panel: over the answers, under the shop's top bar, as
// wide as the screen lets it be.
Box2 CoinsWindow::QuestionPanel() const
{
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const float cx = DXRenderSystem::screen_center.x;
    // Where the answers stand once flown in: their controls move with the fly.
    const float answersTop = DXRenderSystem::screen_center.y - kAnswerDrop +
                             yesButton->picture.height * yesButton->scale.x / 2.0f;
    const float bottom = answersTop + kPanelGap;
    // The lower of two limits: the space under the shop's bar and the greatest height. On a screen
    // 720 high with bottom at 321, these are 553 and 501, so the panel ends at 501. The half width
    // works likewise: 380 on a screen 1280 wide, but 344 on one 720 wide.
    const float top = std::min(H - kTopBarDepth - kLineDepth - kPanelGap, bottom + kPanelMaxHeight);
    const float half = std::min(W / 2.0f - kPanelGap, kPanelMaxHalfWidth);
    return Box2(Vector2(cx + half, top), Vector2(cx - half, bottom));
}

void CoinsWindow::DrawCoins(float a)
{
    const Vector2 c = DXRenderSystem::screen_center;
    const float k = DXRenderSystem::ksr;
    // The result is kept as the next call's start, so each call is one step of the counter; a
    // second call in a frame would speed it up.
    shownCoins = ShopWindow::StepCoins(shownCoins, Coins());
    const float r = isIpad() ? 60.0f : 40.0f;
    const Vector2 Z = Vector2(2.0f * c.x - 128.0f, c.y + r + 83.0f) + ofs;
    coinBackPicture.DrawCR(Z + Vector2(40.0f, 0.0f), 0.8f * k, 0.0f, 1.0f, 1.0f, 1.0f, a);
    // Without fonts only the number is left out: the plate is already drawn and the counter
    // already stepped.
    FontProvider* fonts = FontProvider::Instance();
    if (!fonts)
        return;
    ImgFontMultiline& font = fonts->fonts[kCoinFontSlot];
    // The half-transparent black copy is the shadow and has to be drawn before the white text that
    // covers it.
    font.PrintL(0.0f, 0.0f, 0.0f, 0.5f * a, 0.6f * k, Z + Vector2(2.0f, -2.0f), kCoinFormat, shownCoins);
    font.PrintL(1.0f, 1.0f, 1.0f, a, 0.6f * k, Z, kCoinFormat, shownCoins);
}

void CoinsWindow::DrawOffer(const Vector2& v)
{
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const Vector2 c = DXRenderSystem::screen_center;
    const float x = dimFrom + (dimTo - dimFrom) * (1.0f - flyProgress);
    if (x != 0.0f)
        Band(whitePicture, Vector2(-1.0f, -1.0f), Vector2(W + 1.0f, H + 1.0f), 0.0f, 0.0f, 0.0f, kDimAlpha * x);
    ShowButtons(true, x);
    const float a = x * alpha;
    // The lower edge of the top bar, which moves with the flight. At rest on a screen 720 high it
    // is 585, and the line fills 569 to 585.
    const float T = ofs.y + H - kTopBarDepth;
    Band(whitePicture, Vector2(-1.0f, T), Vector2(W + 1.0f, H + 1.0f), 0.0f, 0.0f, 0.0f, kTopBarAlpha * a);
    Band(linePicture, Vector2(-1.0f, T - kLineDepth), Vector2(W + 1.0f, T), 1.0f, 1.0f, 1.0f, kTopBarAlpha * a);
    FontHelper* fonts = FontHelper::Instance();
    const Vector2 R = Vector2(c.x, c.y - 238.0f) + ofs;
    fonts->PrintC(kGroupFont, R + Vector2(0.0f, 80.0f), TR("BuyGroup_4"), a, -1);
    const bool video = JNIMetods::canShowVideoAD();
    // All rows are drawn at the same place, which suits the single row the constructor adds; a
    // second one would need a position of its own. This call also refreshes the touch box that the
    // row's touches are tested against.
    for (CoinItem& row : coinRows)
        row.Draw(R, video ? a : 0.5f);
    // With 100 needed and 60 held the text names 40. When nothing is needed the result is 0 or
    // less and no text appears. Without a lexicon the bare key is printed.
    const int missing = neededCoins - Coins();
    if (missing > 0) {
        const std::string text = Lexicon::Instance() ? Lexicon::Instance()->ReadString("BuyMoreD2", missing, -1)
                                                     : std::string("BuyMoreD2");
        fonts->PrintC(kMissingFont, Vector2(W / 2.0f + 50.0f, H - 117.0f) + ofs, text, a, -1);
    }
    DrawCoins(a);
    fonts->PrintC(kTitleFont, Vector2(0.55f * W, H - 50.0f) + ofs, TR("NotCoins"), alpha, -1);
    Window::Draw(v);
    // Asked for only while the offer is drawn, so a reward is not collected here during the
    // question. It comes after the drawing, so coins gained now show from the next frame, and a
    // later Update can then close the window.
    ShopWindow::TakeVideoReward();
}
