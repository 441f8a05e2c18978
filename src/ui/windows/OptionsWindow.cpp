/*
 * Holds the options page: music and sound switches, a language button, a privacy button and back.
 * The handlers write each choice to the player data, apply it to the sound or the texts, and save
 * it locally; the cloud save comes once, when the flight out has ended. OnShowWindow reads the
 * switches back from the player data, and Update places the four middle controls on every call.
 * The flight in is started by the opener after the window is shown.
 */
#include "ui/windows/OptionsWindow.h"

#include "app/engine/DeviceQueries.h"
#include "app/events/Current.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "text/Languages.h"
#include "text/Lexicon.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/controls/ClickGlowTable.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/SidePanel.h"
#include "world/Game.h"
#include "world/LevelManager.h"

namespace {

// The window and the about page fly in from this far above, and out to it.
const Vector2 kFlyAway(0.0f, 900.0f);
const char* const kButtonPicture = "button_reset.png";
constexpr int kLabelFont = 5;
constexpr int kTitleFont = 1;
constexpr float kButtonScaleY = 0.75f;
constexpr float kBackScaleY = 0.5f;
constexpr float kPanelMargin = 170.0f;
constexpr int32_t kMuteFrames = 10;
// Heights of the controls above the layout's base, without and with a
// level: privacy, language, sound, music.
constexpr float kAtStart[] = {70.0f, 170.0f, 270.0f, 370.0f};
// The entries go from the lowest control to the highest, in the order of the array in Update. Both
// must change together.
constexpr float kMenuLayout[] = {190.0f, 285.0f, 380.0f, 475.0f};
// In a level the privacy button takes the row below the language button,
// 110 units down like the rows above, instead of staying where the title's
// layout left it, half a button below the language button.
constexpr float kLevelLayout[] = {130.0f, 240.0f, 350.0f, 460.0f};
// Update takes this off each height, so an entry of 80 would stand exactly at the margin.
constexpr float kLayoutBase = 80.0f;

// The margin that centres a 600-unit column on the screen.
float Margin()
{
    // A height of 768 gives 84. Below 600 the margin turns negative, as -20 at 560, and the column
    // reaches past both edges.
    return (DXRenderSystem::screen_size.y - 600.0f) / 2.0f;
}

float Cx()
{
    return DXRenderSystem::screen_center.x;
}

void Save()
{
    if (PlayersManager* players = PlayersManager::Instance())
        players->SaveState();
}

bool LevelLoaded()
{
    const LevelManager* levels = LevelManager::Instance();
    return levels && levels->GetCurlevel();
}

// Makes the button only; the caller binds its handler and puts it among the controls.
Button* TextButton(const Vector2& at, const std::string& label)
{
    Button* button = new Button(at, kButtonPicture, "", Vector2(0.0f, 0.0f));
    button->label = label;
    button->labelFont = kLabelFont;
    button->labelDy = 0.0f;
    // Only the width follows ksr; the height scale is fixed.
    button->scale = Vector2(DXRenderSystem::ksr, kButtonScaleY);
    return button;
}

ClickGlowTable* Toggle(const Vector2& at, const char* onLabel, const char* offLabel)
{
    // All three pictures are the same, so the two labels set below are what tells on from off.
    ClickGlowTable* toggle = new ClickGlowTable(at, kButtonPicture, kButtonPicture, kButtonPicture, DXRenderSystem::ksr);
    toggle->onLabel = onLabel;
    toggle->offLabel = offLabel;
    toggle->labelFont = kLabelFont;
    toggle->labelDy = 0.0f;
    return toggle;
}

} // namespace

OptionsWindow::OptionsWindow()
{
    Current<OptionsWindow>::Set(this);
    const float m = Margin();
    // Each control goes in front of the ones before it.
    privacyButton = TextButton(Vector2(Cx(), m + kAtStart[0]), "Privacy Policy");
    privacyButton->onClick.Add(delegates.NewDelegate(this, &OptionsWindow::OnReset));
    controls.push_front(privacyButton);

    // The caption for id 0 only fills the place until ApplyLanguage sets the real one at the end
    // of the constructor.
    languageButton = TextButton(Vector2(Cx(), m + kAtStart[1]), LangCaptionKey(0));
    languageButton->onClick.Add(delegates.NewDelegate(this, &OptionsWindow::OnLang));
    controls.push_front(languageButton);

    soundToggle = Toggle(Vector2(Cx(), m + kAtStart[2]), "SoundOn", "SoundOff");
    soundToggle->onToggle.Add(delegates.NewDelegate(this, &OptionsWindow::OnSound));
    controls.push_front(soundToggle);

    musicToggle = Toggle(Vector2(Cx(), m + kAtStart[3]), "MusicOn", "MusicOff");
    musicToggle->onToggle.Add(delegates.NewDelegate(this, &OptionsWindow::OnMusic));
    musicToggle->setFocus();
    controls.push_front(musicToggle);

    Button* back = new Button(Vector2(70.0f, 70.0f), "button_back.png", "", Vector2(0.0f, 0.0f));
    back->scale = Vector2(DXRenderSystem::ksr, kBackScaleY);
    // Left out of the focus, so it is reached by touch or by its key.
    back->focusable = false;
    back->key = Button::kKeyD;
    back->badgeDir = Vector2(1.0f, 1.0f);
    back->onClick.Add(delegates.NewDelegate(this, &OptionsWindow::OnBack));
    controls.push_front(back);

    // The language the player data holds; it reaches the save file with the
    // next save.
    const PlayersManager* players = PlayersManager::Instance();
    // Must come after languageButton is made, because ApplyLanguage writes its label. The
    // remainder brings an id past the end back into the table: kLanguageCount + 1 reads as 1.
    ApplyLanguage(players ? players->lang_id % kLanguageCount : 0);
}

// The pointer is not left dangling for a stack made later.
OptionsWindow::~OptionsWindow()
{
    Current<OptionsWindow>::Clear(this);
}

OptionsWindow* OptionsWindow::Instance()
{
    return Current<OptionsWindow>::Get();
}

std::string OptionsWindow::GetClassName() const
{
    return "OptionsWindow";
}

// Brings the window, the player data and the texts to one language, without saving. OnLang saves
// afterwards; the constructor does not.
void OptionsWindow::ApplyLanguage(int id)
{
    // A negative stored id would leave the table; it reads as its place
    // counted from the end.
    id = ClampLangId(id);
    languageIndex = id;
    languageButton->label = LangCaptionKey(id);
    languageButton->labelFont = kLabelFont;
    languageButton->labelDy = 0.0f;
    // Stores the corrected id, so an id out of range does not stay in the player data.
    if (PlayersManager* players = PlayersManager::Instance())
        players->lang_id = id;
    SetLanguage(id);
    // Cleared after the language is set, so what the helper builds from here on comes from the new
    // texts.
    FontHelper::Instance()->Clear();
}

void OptionsWindow::OnLang()
{
    // Steps through the languages in a ring: after kLanguageCount - 1 comes 0.
    ApplyLanguage((languageIndex + 1) % kLanguageCount);
    Save();
}

void OptionsWindow::OnSound(bool on)
{
    PlayersManager* players = PlayersManager::Instance();
    // Without player data nothing could keep the choice, so the volume is left alone too.
    if (!players)
        return;
    players->sound_on = on ? 1 : 0;
    // The switch is set from the stored value, so the label shown and the saved setting agree.
    soundToggle->isOn = players->sound_on != 0;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->SetSoundVolume(on ? 1.0f : 0.0f);
    players->SaveState();
}

// Works as OnSound does, but on the music's flag, switch and volume, so either can be off while
// the other is on.
void OptionsWindow::OnMusic(bool on)
{
    PlayersManager* players = PlayersManager::Instance();
    if (!players)
        return;
    players->music_on = on ? 1 : 0;
    musicToggle->isOn = players->music_on != 0;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->SetMusicVolume(on ? 1.0f : 0.0f);
    players->SaveState();
}

void OptionsWindow::OnReset()
{
    // Resets nothing despite the method's name: the privacy button is bound to it, and it only
    // passes the request on.
    JNIMetods::onPP();
}

void OptionsWindow::OnBack()
{
    EndFly(kFlyAway);
}

void OptionsWindow::OnAbout()
{
    // Shown before its Instance is asked for, which is null until the stack has made the page.
    // This window is not closed, so the page opens over it.
    if (Menu* menu = Menu::Instance())
        menu->ShowWindow("AboutWindow");
    if (AboutWindow* about = AboutWindow::Instance())
        about->BeginFly(kFlyAway);
}

void OptionsWindow::OnSlider(bool slider)
{
    if (PlayersManager* players = PlayersManager::Instance()) {
        players->control_slider = slider ? 1 : 0;
        players->SaveState();
    }
}

void OptionsWindow::OnShowWindow()
{
    // The flags may have changed since the last showing, since MainWindow::OnSound also writes
    // sound_on. Setting isOn here changes no volume and saves nothing.
    if (const PlayersManager* players = PlayersManager::Instance()) {
        musicToggle->isOn = players->music_on != 0;
        soundToggle->isOn = players->sound_on != 0;
    }
    // Every control loses the focus first, so a focus left from the last showing cannot stand
    // beside the one on the music switch.
    for (Control* control : controls)
        control->unsetFocus();
    musicToggle->setFocus();
}

void OptionsWindow::OnEndEndFly()
{
    Menu* menu = Menu::Instance();
    if (menu)
        menu->HideWinodw("OptionsWindow");
    // The single cloud save for all changes made while the window was open; the handlers
    // themselves call only SaveState.
    if (PlayersManager* players = PlayersManager::Instance())
        players->iCloudSave();
    // Offers belong to the title, where OnOptionsButton hid them; with no title on the stack they
    // are not asked for.
    if (menu && menu->IsShow("MainWindow"))
        JNIMetods::showOffers();
}

void OptionsWindow::Update()
{
    FlyWindow::Update();
    // At a height of 720 the margin is 60 and b is -20, so without a game the privacy button
    // stands at 170 and the music switch at 455.
    const float b = Margin() - kLayoutBase;
    const float x = Cx();
    // Chosen anew on each call, so the column changes its spacing as soon as a game exists or is
    // gone. The constructor's heights hold only until the first Update.
    const float* layout = Game::Instance() ? kLevelLayout : kMenuLayout;
    Control* order[] = {privacyButton, languageButton, soundToggle, musicToggle};
    for (size_t i = 0; i < 4; ++i)
        order[i]->SetPos(Vector2(x, b + layout[i]));
}

void OptionsWindow::Draw(const Vector2& v)
{
    // The mute is renewed with each Draw while a level is loaded, so it lasts as long as the
    // window is drawn.
    if (LevelLoaded())
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->silence_frames = kMuteFrames;
    // The panel's dim goes from dimFrom at flyProgress 1 to dimTo at 0. The title below fades with
    // alpha instead, and moves with ofs.
    const float d = dimFrom + (dimTo - dimFrom) * (1.0f - flyProgress);
    DrawSidePanel(dimPicture, kPanelMargin * DXRenderSystem::ksr, d);
    Window::Draw(v);
    const float H = DXRenderSystem::screen_size.y;
    const float top = isIpad() ? 60.0f : 55.0f;
    FontHelper::Instance()->PrintC(kTitleFont, Vector2(DXRenderSystem::screen_size.x / 2.0f, H - top) + ofs,
                                   TR("Options"), alpha, -1);
}
