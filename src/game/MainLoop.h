#pragma once

#include <memory>
#include <string>

class Angel;
class DialogManager;
class FontProvider;
class IntroAni;
class LevelManager;
class Lexicon;
class Map;
class Menu;
class MyInput;
class PlayersManager;
class SoundManager;

// The start-up objects, each made once by the staged start-up of mUpdate
// and never replaced; null until made. mDestroy deletes them: the program
// calls it before the platform goes, since they hold its textures and
// sounds.
extern std::unique_ptr<IntroAni> iani;
extern std::unique_ptr<PlayersManager> player_manager;
extern std::unique_ptr<Map> pmap;
extern std::unique_ptr<SoundManager> psm;
extern std::unique_ptr<Lexicon> lex;
extern std::unique_ptr<FontProvider> pfonts;
extern std::unique_ptr<LevelManager> plm;
extern std::unique_ptr<Menu> pmenu;
extern std::unique_ptr<MyInput> pinput;
extern std::unique_ptr<DialogManager> dialog_manager;
extern std::unique_ptr<Angel> pangel;

// Frames that show only the intro; mRender counts it down.
extern int draw_intro_c;
// Updated frames in which the device keys are still ignored.
extern int skip_c;

// A level file to enter straight after start-up, as a tap on the world map
// would; empty for the title screen.
void SetStartLevel(const std::string& fileName);

// True once the start-up has built everything.
bool isLoaded();
// Deletes everything the start-up made.
void mDestroy();

// The device keys and the app's passage to the background.
void onBackButton();
void onMenuButton();
void mOnBackground();
void mRotateDevice();

// The rated mark of the player record; setting it does not save.
bool isRated();
void setRated();
