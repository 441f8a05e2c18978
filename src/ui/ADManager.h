#pragma once

#include <deque>
#include <string>

#include "graphics/Sprite.h"

// Achievement messages: a queue of the text keys of messages to show, the
// two pictures to show them with, and the player's statistics as they stood
// when the service started (or was last brought up to date), against which
// achievements are measured. No message is drawn yet.
class ADManager {
public:
    struct AchievementMessage {
        std::string key;
        float time = 1.0f;
    };

    // Made on first use.
    static ADManager* Instance();

    ADManager();
    ADManager(const ADManager&) = delete;
    ADManager& operator=(const ADManager&) = delete;

    // Queues the message of a key the text table holds, and saves; a key it
    // lacks changes nothing.
    void AddMsg(std::string key);
    // The statistics read again from the player data.
    void UpdateOld();
    void Draw() {}

    Sprite whitePicture;
    Sprite starPicture;
    std::deque<AchievementMessage> messages;
    int oldCoins = 0;
    int oldKills = 0;
    int oldMaxLevel = 0;

};
