#pragma once

#include <functional>
#include <string>

// How the kit starts. The game builds one from the app's activity; the
// program's output choices (headless, a WAVE file of the mix, the clock the
// mix follows) are set process-wide before that and copied into every new
// configuration.
class CkConfig {
public:
    explicit CkConfig(const void* activity);

    const void* activity;
    // Mix without a sound card: nothing is heard; sounds still play and end
    // as the clock runs.
    bool noDevice;
    // A WAVE file that receives the mix; when set the kit mixes without a
    // sound card too.
    std::string waveOutput;
    // Seconds; without a sound card the kit mixes up to this time at every
    // update. The default is the wall clock; a headless run passes its game
    // time so that the file follows the frames whatever the machine's speed.
    std::function<double()> clock;

    static void SetHeadless(bool on);
    static void SetWaveOutput(const std::string& path);
    static void SetClock(std::function<double()> clock);
};
