#pragma once

#include <memory>

#include "app/engine/GameEngine.h"
#include "audio/SoundEffect.h"
#include "audio/SoundManager.h"
#include "platform/ck/Ck.h"
#include "platform/ck/CkConfig.h"
#include "support/HeroWorld.h"

// A HeroWorld with the sound kit on its own mixer (no sound card) at the
// game's clock and the sound manager over the sample pack's bank, so that
// the sounds the level plays can be read back.
class HeroSoundWorld : public HeroWorld {
protected:
    void SetUp() override
    {
        HeroWorld::SetUp();
        CkConfig config(nullptr);
        config.noDevice = true;
        if (standingClock)
            config.clock = [] { return 0.0; };
        else
            config.clock = [] { return static_cast<double>(GameEngine::GetGameTime()); };
        ASSERT_TRUE(CkInit(&config));
        sounds = std::make_unique<SoundManager>("");
        // Class-wide sound slots may still hold sounds of an earlier kit.
        SoundEffect::Update();
    }

    void TearDown() override
    {
        HeroWorld::TearDown();
        sounds.reset();
        CkShutdown();
    }

    // Whether the named sound was started without position lately.
    bool PlayedSur(const std::string& id) const
    {
        const std::string file = sounds->GetSoundFileName(id);
        for (const std::string& recent : sounds->GetRecentSounds())
            if (recent == file)
                return true;
        return false;
    }

    std::unique_ptr<SoundManager> sounds;
    // Set before SetUp: the kit's clock stands still, so that no sound ever
    // ends and every one started stays listed.
    bool standingClock = false;
};
