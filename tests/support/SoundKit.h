#pragma once

#include <string>

#include <gtest/gtest.h>

#include "support/SoundFiles.h"
#include "support/TempDir.h"

// Runs each test with the sound kit started on its own mixer (no sound
// card) at a clock the test moves, writing the mix to a WAVE file, and with
// the packaged assets in a fresh folder.
class SoundKit : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Moves the kit's clock on and lets it mix up to there.
    void Advance(double seconds);
    std::string Asset(const std::string& name) const { return folder / ("assets/" + name); }
    void AddAsset(const std::string& name, const Bytes& bytes) const { SoundFiles::Write(Asset(name), bytes); }
    // Copies a file of the sample pack into the test's assets.
    void AddSampleAsset(const std::string& name) const;
    std::string MixPath() const { return folder / "mix.wav"; }

    TempDir folder;
    double clock = 0.0;

private:
    std::string previous_root;
};
