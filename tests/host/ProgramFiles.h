#pragma once

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "player/PlayersManager.h"

// Reading what the program leaves in its data folder and log, for the tests
// that run it.

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// The lines of text that are exactly line.
inline int CountLines(const std::string& text, const std::string& line)
{
    std::istringstream in(text);
    int count = 0;
    for (std::string l; std::getline(in, l);)
        count += l == line;
    return count;
}

// Waits up to seconds until the file holds at least count lines equal to
// line; false when it never did.
inline bool WaitForLines(const std::string& path, const std::string& line, int count, double seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (CountLines(ReadAll(path), line) < count) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The save file read with the game's own reader; why tells what is wrong.
inline bool ReadRecord(const std::string& path, PlayerRecord& record, std::string& why)
{
    return PlayersManager::ReadSaveFile(path, record, why) == PlayersManager::SaveFile::Whole;
}

// The options every run of these tests shares: headless, 60 frames a
// second in a small 16:9 window, the sample pack, a data folder and a log.
inline std::vector<std::string> HeadlessRun(const std::string& data, const std::string& log)
{
    return {"--headless", "--dt", "0.016666667", "--size", "320x180", "--assets", TOBB_SAMPLE_ASSETS,
            "--data", data, "--log", log};
}

// Appends more options to a run's.
inline std::vector<std::string> With(std::vector<std::string> run, const std::vector<std::string>& more)
{
    run.insert(run.end(), more.begin(), more.end());
    return run;
}
