#pragma once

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
// and never replaced; null until made.
extern IntroAni* iani;
extern PlayersManager* player_manager;
extern Map* pmap;
extern SoundManager* psm;
extern Lexicon* lex;
extern FontProvider* pfonts;
extern LevelManager* plm;
extern Menu* pmenu;
extern MyInput* pinput;
extern DialogManager* dialog_manager;
extern Angel* pangel;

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
