#pragma once

#include <cstdint>
#include <string>

// The one way from the game to the app's Java activity. Every operation
// calls one static method of the activity and answers a fixed default when
// that method cannot be found; the look-up is tried again at every call.
class JNIMetods {
public:
    JNIMetods() = delete;

    // Sound kit start-up with the activity object.
    static void initCK();

    static int giftC();
    static int getMC();
    static void hideIntroProgress();
    static void showTerms();
    static void setNoTerms();
    static void onPP();

    // Rewarded videos and advertisements.
    static bool canShowVideoAD();
    static int rewardsPerLevel();
    // The rewarded videos the running level has paid so far: the world
    // installs the query while it exists; without one there is no level.
    static void SetLevelRewardsQuery(int32_t (*query)());
    static bool showVideoAD(bool revive);
    // Whether a rewarded video was watched to its end: each watched video
    // answers true to one reader only.
    static bool isVideoSawn();
    // Asks the same and keeps a true answer for the next reader, taking
    // nothing itself.
    static void checkVideoSawn();
    static bool showAdDown();
    static bool hideAdDown();
    static bool showAdDown2();
    static bool hideAdDown2();
    static bool showAdDown3();
    static bool hideAdDown3();
    static bool showAdDown4();
    static bool hideAdDown4();
    static bool showAdLevel();
    static bool showAdLevel2();

    // Java is asked on the first call and every second call after it.
    static bool isSkipUpdate();
    // Asked until Java has answered once; that answer holds from then on.
    static bool isLowMemory();

    // Social, rating and legal pages and the exit dialog.
    static void showFB();
    static void showTW();
    static void showRate(int level);
    static int isRateLevel(int level);
    static void showExitDlg();
    static void showEULA();
    static void showPP();
    static void showTOS();

    static std::string getBounsText1();
    static std::string getBounsText2();
    // Java is asked once per name.
    static bool isFileExists(const std::string& name);
    static void setSettingsValue(const std::string& key, int value);
    static int getSettingsValue(const std::string& key);
    static void addEvent(const std::string& name);
    static void updateIntroProgress(int percent);
    static int restoreConis();
    static int getLangId();
    // Java's first answer is kept for the rest of the process.
    static int getNewWidth();
    static int getNewHeight();
    static void setIsLoaded();
    static void systemGC();
    static void setThreadPrior();

    // Answered here without Java.
    static bool isSkipFB() { return true; }
    static bool isGamepad() { return false; }
    static bool isGamepad2() { return false; }
    static bool isForceReload() { return false; }
    static void unsetForceReload() {}
    static void skipShow() { skip_show = true; }
    static void skipSkipShow() { skip_show = false; }
    static void showOffers() {}
    static void hideOffers() {}
    // The Java side's loading overlay while a level loads.
    static void showLoadingProgress();
    static void hideLoadingProgress();
    static void showLoadingProgress2(int) {}
    static void hideLoadingProgress2() {}
    static void updateLoadingProgress(int percent);
    static void updateLoadingProgress2(int, int, int) {}

    static int32_t is_skip_upd_counter;  // isSkipUpdate calls so far
    static bool is_skip_upd;             // Java's last skip answer
    static int32_t is_low_mem;           // 0 not yet known, 1 low, -1 not low
    static bool skip_show;
    // A watched video that no reader has taken yet.
    static bool video_sawn_pending;

private:
    static int32_t (*level_rewards)();
};
