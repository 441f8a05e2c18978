#pragma once

#include <functional>
#include <string>
#include <vector>

// The sample pack's sounds, from the built-in sound table: a made-up WAVE
// file for every bank sound in "sounds/", named by its id, the bank
// "outfile.ckb" built from that folder, and an Ogg Vorbis file of chords
// for every music file the table names.
class SoundAssets {
public:
    // Writes one pack file; false stops the generator.
    using Writer = std::function<bool(const std::string& name, const std::vector<unsigned char>& bytes)>;

    static constexpr const char* kSoundFolder = "sounds";

    static bool Write(const std::string& outDir, const Writer& write, std::string& error);

    // The ids of the table's bank sounds, in table order.
    static std::vector<std::string> BankIds();
    // The table's music files, each once, in table order.
    static std::vector<std::string> MusicFiles();
};
