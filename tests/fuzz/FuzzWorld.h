#pragma once

#include <string>
#include <vector>

// What the fuzz targets that build a level world share: the game's services
// over the sample pack, and one level of a record of each registry key the
// pack's levels place.
namespace FuzzWorld {

// The GL context, the hooks, the engine, the sound kit without a device,
// the sounds, the windows and the animation list, with the sample pack's
// files linked beside every input but for the one named except; the effect
// files are read by the first world only.
void Start(const std::string& except = "");
// A world's thousands of features make the entropic schedule's bookkeeping
// cost a third of each input; the plain schedule runs more of them. The
// fuzzer reads its options after the target's start, so this makes the
// plain one the default, however the target is run.
void PreferThePlainSchedule(int* argc, char*** argv);
// A record of the pack's levels with the header of the level it stands in.
struct Record {
    std::string header;
    std::string entry;
    bool hero = false;
};
// The first record of each key the pack's registry names in the pack's
// levels.
std::vector<Record> EveryKeyRecords();
// Those records in one level, under bounds wide enough for records from
// every level.
std::string EveryKeyLevel(const std::vector<Record>& records);
// Builds the world of "level.bin" and runs and draws it for one frame; a
// fatal error ends it early.
void RunOneFrame();

}  // namespace FuzzWorld
