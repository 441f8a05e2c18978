#pragma once

#include "graphics/Sprite.h"

// Achievement messages, measured against the player's statistics as they
// stood when the service started.
class ADManager {
public:
    // Made on first use.
    static ADManager* Instance();

    ADManager();
    ADManager(const ADManager&) = delete;
    ADManager& operator=(const ADManager&) = delete;

    // No message is ever queued, so there is nothing to draw.
    void Draw() {}

    Sprite whitePicture;
    Sprite starPicture;
    int oldCoins = 0;
    int oldKills = 0;
    int oldMaxLevel = 0;

private:
    static ADManager* inst;
};
