#pragma once

#include <string>
#include <utility>
#include <vector>

// Builds a sound bank file (the format is told in platform/ck/CkBankFile.h)
// from named sound files: WAVE or Ogg Vorbis, kept as they are.
class BankWriter {
public:
    // False with the reason when the name is empty, does not fit the bank's
    // name field, or was added before.
    bool Add(const std::string& name, std::vector<unsigned char> bytes, std::string& error);
    // Every regular file of the folder, in name order, under its file name
    // up to the first dot: "Heart.wav" and "Heart.ogg.mp3" are both "Heart".
    bool AddFolder(const std::string& dir, std::string& error);
    // The bank's bytes; false when they would not fit its 32-bit offsets.
    bool Encode(std::vector<unsigned char>& out, std::string& error) const;

private:
    std::vector<std::pair<std::string, std::vector<unsigned char>>> entries_;
};
