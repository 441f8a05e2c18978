/*
 * Runs the showing between a death and what follows it. The constructor builds five buttons and
 * binds each click to a handler here, and OnShowWindow resets the state of one showing. A handler
 * that settles the matter sets chosen, which stops the others and the polling in Update. A
 * continue or restart then starts the flight out, and OnEndEndFly takes the window off the stack.
 * Opening the shop or the coins window leaves chosen false, so the offer is still open when this
 * window is on top again.
 */
#include "ui/RestoreWindow.h"

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "graphics/FontProvider.h"
#include "text/Lexicon.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/controls/ShopButton.h"
#include "ui/shop/CoinsWindow.h"
#include "world/Angel.h"
#include "world/Game.h"
#include "world/LevelManager.h"

namespace {

// The window and the coins window fly in from this far above their place.
const Vector2 kFlyFrom(0.0f, 900.0f);
// Its flights take a second.
constexpr float kFlySpeed = 0.5f;

constexpr const char* kSaveMePicture = "button_save_me.png.32";
constexpr float kOfferX = 260.0f;
// Measured down from the top edge, since y grows upward here: the offers' centres sit at screen
// height minus 270.
constexpr float kOfferDrop = 270.0f;
constexpr int kOfferFont = 11;
constexpr float kOfferLabelDy = 15.0f;
// Multiplies the gamepad badge's offset in Button::Draw; both parts are positive, so the badge
// sits to the right and up.
const Vector2 kOfferBadge(0.99749994f, 0.76f);

// Opacity of the black backdrop at full dim.
constexpr float kBackdropAlpha = 0.8f;
// The captions swell briefly once every 2 pi / 3 seconds.
constexpr float kPulseRate = 3.0f;
// Only the part of the sine above this value swells the captions: a sine of 0.95 gives 1 + 0.1 *
// 0.05 / 0.1 = 1.05, the peak gives 1.1, and anything up to 0.9 leaves 1.
constexpr float kPulseFrom = 0.9f;
constexpr float kPulseSwell = 0.1f;
constexpr float kCaptionLift = -80.0f;
constexpr int kVideoFont = 24;
constexpr int kPriceFont = 7;
// "▶ " before the video caption.
constexpr const char* kPlayMark = "\xE2\x96\xB6 ";
// Offsets from the centre of the save-me button, multiplied by the pulse before use.
const Vector2 kPriceShift(-5.0f, -80.0f);
const Vector2 kCoinShift(-30.0f, -78.0f);
constexpr float kCoinScale = 0.75f;
const Vector2 kCoinShadow(3.0f, -3.0f);
constexpr float kShadowAlpha = 0.5f;

// The coin counter in the top-right corner.
const Vector2 kCounterBackFromCorner(-172.0f, -49.0f);
const Vector2 kCounterTextFromCorner(-228.0f, -49.0f);
constexpr int kCounterFont = 7;
constexpr float kCounterScale = 0.7f;
const Vector2 kCounterShadow(2.0f, -2.0f);
// The counter covers a third of the way at a time, then single coins.
constexpr int kCountShare = 3;
// Up to this difference the counter goes by single coins. A third of anything larger is at least 1
// in integer division, so the counter cannot stall.
constexpr int kCountSteps = 2;

// The tips take turns, one a showing, in the free space under the offers.
constexpr int kTipCount = 3;
constexpr float kTipY = 150.0f;
constexpr float kTipWrap = 900.0f;
constexpr int kTipFont = 10;

// SetOfs and Move both carry the hit box along, so captions placed from its centre follow the
// button through the flights.
Vector2 Centre(const Button* button)
{
    return button->hitBox.GetCentre();
}

// Both offers share one picture and label; what tells them apart is the text DrawCaptions adds
// under each. The caller must hand the result to AddControl, which takes ownership.
Button* Offer(const Vector2& at)
{
    Button* button = new Button(at, kSaveMePicture, "", Vector2());
    button->label = "SaveMe";
    button->labelFont = kOfferFont;
    button->labelDy = kOfferLabelDy;
    button->noShadow = true;
    button->badgeDir = kOfferBadge;
    button->scale.x = DXRenderSystem::ksr;
    return button;
}

int PlayerCoins()
{
    const PlayersManager* players = PlayersManager::Instance();
    return players ? players->tcoins : 0;
}

// Call it after the coins or free save-mes have been changed, so that the saved state includes the
// spending.
void SaveRecord()
{
    if (PlayersManager* players = PlayersManager::Instance())
        players->SaveState();
}

// The paid, the free and the video continue all end in this one command.
void ContinueCommand()
{
    if (LevelManager* levels = LevelManager::Instance())
        levels->SetCommad(LevelManager::kContinueSaveMe);
}

} // namespace

RestoreWindow::RestoreWindow()
{
    Current<RestoreWindow>::Set(this);
    const Vector2 size = DXRenderSystem::screen_size;
    // Positions are taken from the screen size once, at construction, and are not worked out again
    // on a showing.
    const float cx = DXRenderSystem::screen_center.x;
    const float ksr = DXRenderSystem::ksr;
    menu = new Button(Vector2(size.x - 50.0f, size.y - 50.0f), "button_menu.png.32", "", Vector2());
    menu->scale.x = 0.75f * ksr;
    menu->badgeDir = Vector2(-1.0f, -1.0f);
    shop = new ShopButton(Vector2(120.0f, size.y - 100.0f), "button_shop.png.32", "");
    shop->scale.x = ksr;
    saveMe = Offer(Vector2(cx - kOfferX, size.y - kOfferDrop));
    video = Offer(Vector2(cx + kOfferX, size.y - kOfferDrop));
    reload = new Button(Vector2(300.0f, size.y - 100.0f), "button_reload.png.32", "", Vector2());
    reload->scale.x = ksr;
    menu->onClick.Add(delegates.NewDelegate(this, &RestoreWindow::OnMenu));
    shop->onClick.Add(delegates.NewDelegate(this, &RestoreWindow::OnShop));
    saveMe->onClick.Add(delegates.NewDelegate(this, &RestoreWindow::OnSaveMe));
    video->onClick.Add(delegates.NewDelegate(this, &RestoreWindow::OnSaveMeFree));
    reload->onClick.Add(delegates.NewDelegate(this, &RestoreWindow::OnReload));
    // The window owns the buttons from here on; the named members are only shortcuts to them. List
    // order is also drawing order and the order in which the gamepad focus walks. The cast is
    // needed because the braced list must have a single element type.
    for (Button* button : {menu, static_cast<Button*>(shop), saveMe, video, reload})
        AddControl(button);
    backdrop.Load("map_glow2.png.32");
    coin.Load("coin.png");
    counterBack.Load("plus_back.png.32");
    flySpeed = kFlySpeed;
}

RestoreWindow::~RestoreWindow()
{
    Current<RestoreWindow>::Clear(this);
}

RestoreWindow* RestoreWindow::Instance()
{
    return Current<RestoreWindow>::Get();
}

// Must stay equal to the name OnEndEndFly passes to the stack, which finds windows by this string.
std::string RestoreWindow::GetClassName() const
{
    return "RestoreWindow";
}

void RestoreWindow::OnShowWindow()
{
    BeginFly(kFlyFrom);
    // Every death on the first level can be continued for free.
    PlayersManager* players = PlayersManager::Instance();
    // Tops up from nothing to one and no further: a player who already holds 3 free save-mes keeps
    // 3.
    const LevelManager* levels = LevelManager::Instance();
    if (players && levels && levels->GetCurLevelIndex() <= 0 && players->free_save_me <= 0)
        players->free_save_me = 1;
    // Starts at -1, so the first showing makes it 0 and picks "Tip1".
    ++tipCounter;
    // Starting level with the player's coins means the counter moves only for coins gained during
    // this showing.
    shownCoins = PlayerCoins();
    // Focus left from an earlier showing is cleared first, because MoveFocus starts from the first
    // focused control it finds.
    for (Control* control : controls)
        control->unsetFocus();
    saveMe->setFocus();
    video_used = false;
    chosen = false;
}

void RestoreWindow::Update()
{
    // Comes before the test of chosen, so that the flight out keeps running after a choice.
    FlyWindow::Update();
    if (chosen)
        return;
    // Asked again each frame, as a video may become available while the window is open. Without
    // one the button is disabled and, with its caption, drawn at half opacity.
    const bool available = JNIMetods::canShowVideoAD();
    video->enabled = available;
    video->alphaMul = available ? 1.0f : 0.5f;
    if (!JNIMetods::isVideoSawn())
        return;
    // Set at once, so that later frames of the flight out cannot grant a second continue for the
    // same video.
    chosen = true;
    video_used = true;
    ContinueCommand();
    SaveRecord();
    EndFly(kFlyFrom);
    if (Game* game = Game::Instance())
        ++game->rewarded_videos;
}

// The caller has already taken the payment, a free save-me or the coins, so the save in here
// records it.
void RestoreWindow::Continue()
{
    chosen = true;
    ContinueCommand();
    SaveRecord();
    JNIMetods::hideAdDown();
    EndFly(kFlyFrom);
}

// A free save-me is spent before any coins. With no free one and a price of 30, a player with 30
// coins pays and keeps 0, while one with 20 is sent to the coins window and nothing is taken.
void RestoreWindow::OnSaveMe()
{
    PlayersManager* players = PlayersManager::Instance();
    if (chosen || !players)
        return;
    if (players->free_save_me > 0) {
        --players->free_save_me;
        Continue();
        return;
    }
    const int price = JNIMetods::restoreConis();
    if (players->tcoins < price) {
        if (Menu* stack = Menu::Instance())
            stack->ShowWindow("CoinsWindow");
        if (CoinsWindow* coins = CoinsWindow::Instance()) {
            // The whole price, not the shortfall. chosen stays false, so the player can come back
            // and press again.
            coins->neededCoins = price;
            coins->BeginFly(kFlyFrom);
        }
        JNIMetods::hideAdDown();
        return;
    }
    players->tcoins -= price;
    Continue();
}

// The continue itself comes with the report of the watched video.
void RestoreWindow::OnSaveMeFree()
{
    // A failed start leaves the ad and the music as they were. chosen is not set here, because
    // Update stops looking for the report once it is.
    if (chosen || !JNIMetods::showVideoAD(true))
        return;
    JNIMetods::hideAdDown();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->StopBackground();
}

void RestoreWindow::OnReload()
{
    if (chosen)
        return;
    // The buttons are still drawn and updated during the flight out; this makes their handlers
    // return early.
    chosen = true;
    EndFly(kFlyFrom);
    if (Angel* angel = Angel::Instance())
        angel->SetFlyAngel(Vector2(0.0f, 0.0f), true);
    JNIMetods::hideAdDown();
    JNIMetods::addEvent("show_ad_level_restart");
    JNIMetods::showAdLevel();
}

// Starts no flight out, unlike a continue or a restart: leaving is handed to the map.
void RestoreWindow::OnMenu()
{
    if (chosen)
        return;
    chosen = true;
    if (Map* map = Map::Instance())
        map->SetReturnToMenuGame();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayBackground("Menu");
    JNIMetods::hideAdDown();
}

// Not a choice: this window stays on the stack under the shop.
void RestoreWindow::OnShop()
{
    if (chosen)
        return;
    if (Menu* stack = Menu::Instance())
        stack->ShowWindow("ShopWindow");
    JNIMetods::hideAdDown();
}

// The back key can therefore spend a free save-me or coins. The call after it covers the case
// where OnSaveMe returns early without hiding the ad.
void RestoreWindow::OnBackButton()
{
    OnSaveMe();
    JNIMetods::hideAdDown();
}

void RestoreWindow::OnEndEndFly()
{
    if (Menu* stack = Menu::Instance())
        stack->HideWinodw("RestoreWindow");
    JNIMetods::systemGC();
    JNIMetods::hideAdDown();
}

// Drawing

// The counter only counts up toward the player's coins: coins spent while
// the window is covered leave it at its higher number until the next showing.
void RestoreWindow::StepCounter()
{
    // Ten coins behind, the steps are 3, 2, 1, 1, 1, 1, 1: thirds rounded down while more than two
    // are left, then single coins.
    const int difference = PlayerCoins() - shownCoins;
    if (difference > kCountSteps)
        shownCoins += difference / kCountShare;
    else if (difference > 0)
        ++shownCoins;
}

void RestoreWindow::Draw(const Vector2& v)
{
    const Vector2 size = DXRenderSystem::screen_size;
    // Moves from dimFrom to dimTo as flyProgress falls from 1 to 0. From 0 to 1 with flyProgress
    // at 0.25, dim is 0.75 and the backdrop's opacity 0.6.
    const float dim = dimFrom + (dimTo - dimFrom) * (1.0f - flyProgress);
    if (dim != 0.0f) {
        // One unit past each screen edge, so no bright line shows at the border. The corners must
        // keep the same order as the texture points in rel.
        const Vector2 corners[4] = {Vector2(-1.0f, -1.0f), Vector2(-1.0f, size.y + 1.0f),
                                    Vector2(size.x + 1.0f, size.y + 1.0f), Vector2(size.x + 1.0f, -1.0f)};
        const Vector2 rel[4] = {Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(1.0f, 0.0f)};
        backdrop.DrawQuad(corners, rel, 0.0f, 0.0f, 0.0f, kBackdropAlpha * dim);
    }
    const float T = GameEngine::GetGameTime();
    const float pulse =
        1.0f + kPulseSwell * std::max(std::sin(kPulseRate * T) - kPulseFrom, 0.0f) / (1.0f - kPulseFrom);
    // Window::Draw comes last for two reasons: the buttons lie over these texts where they meet,
    // and it steps alpha, so everything drawn before it uses the previous frame's value.
    DrawCaptions(pulse);
    // Stepped in Draw, not Update, so the number goes on counting while another window is on top.
    StepCounter();
    DrawCounter(dim, ofs + v);
    DrawTip(ofs + v);
    Window::Draw(v);
}

// h stretches the offsets and the coin's size; the text's own size does not change. At the peak of
// 1.1 a caption goes from 80 to 88 units below the centre.
void RestoreWindow::DrawCaptions(float h)
{
    FontHelper* printer = FontHelper::Instance();
    printer->PrintC(kVideoFont, Centre(video) + Vector2(0.0f, kCaptionLift) * h, kPlayMark + TR("SaveMeVideo"),
                    alpha * video->alphaMul, -1);
    const PlayersManager* players = PlayersManager::Instance();
    const Lexicon* lexicon = Lexicon::Instance();
    const Vector2 at = Centre(saveMe);
    // A free save-me replaces the price and the coin altogether.
    if (players && players->free_save_me > 0) {
        const std::string text = lexicon ? lexicon->ReadString("SaveMeFree", players->free_save_me, -1) : "";
        printer->PrintC(kPriceFont, at + Vector2(0.0f, kCaptionLift) * h, text, alpha, -1);
        return;
    }
    printer->PrintL(kPriceFont, at + kPriceShift * h, std::to_string(JNIMetods::restoreConis()), alpha, -1);
    const float scale = kCoinScale * DXRenderSystem::ksr * h;
    const Vector2 coinAt = at + kCoinShift * h;
    coin.DrawCR(coinAt + kCoinShadow, scale, 0.0f, 0.0f, 0.0f, 0.0f, kShadowAlpha * alpha);
    coin.DrawCR(coinAt, scale, 0.0f, 1.0f, 1.0f, 1.0f, alpha);
}

// Fades with both the dimming and the window, so it is invisible while either is 0. Without fonts
// only the backing is drawn.
void RestoreWindow::DrawCounter(float dim, const Vector2& offset)
{
    const Vector2 corner = DXRenderSystem::screen_size + offset;
    const float a = dim * alpha;
    counterBack.DrawCR(corner + kCounterBackFromCorner, DXRenderSystem::ksr, 0.0f, 1.0f, 1.0f, 1.0f, a);
    FontProvider* fonts = FontProvider::Instance();
    if (!fonts)
        return;
    ImgFontMultiline& font = fonts->fonts[kCounterFont];
    const float scale = kCounterScale * DXRenderSystem::ksr;
    const Vector2 at = corner + kCounterTextFromCorner;
    font.PrintL(0.0f, 0.0f, 0.0f, kShadowAlpha * a, scale, at + kCounterShadow, "xX%d", shownCoins);
    font.PrintL(1.0f, 1.0f, 1.0f, a, scale, at, "xX%d", shownCoins);
}

std::string RestoreWindow::TipKey() const
{
    // Counter values 0, 1, 2, 3 give "Tip1", "Tip2", "Tip3", "Tip1". Before the first showing the
    // remainder of -1 is -1, which gives "Tip0".
    return "Tip" + std::to_string(tipCounter % kTipCount + 1);
}

// A tip the language tables lack is left out rather than shown as its key.
void RestoreWindow::DrawTip(const Vector2& offset)
{
    const std::string key = TipKey();
    const Lexicon* lexicon = Lexicon::Instance();
    if (!lexicon || !lexicon->IsExistString(key))
        return;
    const Vector2 at(DXRenderSystem::screen_center.x, kTipY);
    FontHelper::Instance()->PrintCHelp(kTipFont, at + offset, kTipWrap, TR(key), alpha, -1);
}
