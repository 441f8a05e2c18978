#include "ProgramOptions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "physics/PhysicsSystem.h"
#include "world/LevelManager.h"

namespace {

// Every lookup of an asset goes through this list of the folder's files.
const char* const kAssetIndex = "files.txt";

bool ToLong(const char* text, long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0';
}

bool ToDouble(const char* text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(value);
}

bool ToSize(const char* text, int& width, int& height)
{
    long w = 0;
    long h = 0;
    std::string s(text);
    size_t x = s.find('x');
    if (x == std::string::npos || !ToLong(s.substr(0, x).c_str(), w) || !ToLong(s.substr(x + 1).c_str(), h))
        return false;
    if (w < 16 || h < 16 || w > 16384 || h > 16384)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates or truncates the file, as the sound kit will when it starts.
bool CanWrite(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

} // namespace

const char* ProgramOptions::Usage()
{
    return "usage: stupendous-tobb [--assets DIR] [--data DIR] [--lang ID] [--size WxH]\n"
           "                      [--headless] [--frames N] [--dt SECONDS] [--touches FILE]\n"
           "                      [--capture DIR [--capture-every N]] [--log FILE] [--audio-out FILE.wav]\n"
           "                      [--level FILE.bin] [--videos] [--physics-threads N]\n"
           "       stupendous-tobb --check-save FILE\n";
}

bool ProgramOptions::Parse(int argc, const char* const* argv, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            help = true;
            continue;
        }
        if (option == "--headless") {
            shell.headless = true;
            continue;
        }
        if (option == "--videos") {
            videos = true;
            continue;
        }
        static const char* const valued[] = {"--assets", "--data", "--lang", "--size", "--frames", "--dt",
                                             "--touches", "--capture", "--capture-every", "--log",
                                             "--audio-out", "--level", "--check-save", "--physics-threads"};
        bool known = false;
        for (const char* name : valued)
            known = known || option == name;
        if (!known) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        const char* value = argv[++i];
        long number = 0;
        bool ok = true;
        if (option == "--assets")
            assets = value;
        else if (option == "--data")
            data = value;
        else if (option == "--log")
            log = value;
        else if (option == "--audio-out")
            audioOut = value;
        else if (option == "--check-save")
            checkSave = value;
        else if (option == "--level")
            ok = LevelManager::FindLevel(value) >= 0 && ((level = value), true);
        else if (option == "--touches")
            shell.touchScript = value;
        else if (option == "--capture")
            shell.captureDir = value;
        else if (option == "--lang")
            ok = ToLong(value, number) && number >= 0 && number <= 10 && ((lang = int(number)), true);
        else if (option == "--frames")
            ok = ToLong(value, number) && number >= 0 && ((shell.frames = number), true);
        else if (option == "--physics-threads")
            ok = ToLong(value, number) && number >= 1 && number <= long(PhysicsSystem::kMaxStepThreads) &&
                 ((physicsThreads = int(number)), true);
        else if (option == "--capture-every")
            ok = ToLong(value, number) && number > 0 && ((shell.captureEvery = number), true);
        else if (option == "--dt")
            ok = ToDouble(value, shell.fixedDt) && shell.fixedDt > 0.0 && shell.fixedDt <= 1.0;
        else if (option == "--size")
            ok = ToSize(value, shell.width, shell.height);
        if (!ok) {
            error = "bad value for " + option + ": " + value;
            return false;
        }
    }
    if (!shell.captureDir.empty() && shell.captureEvery == 0)
        shell.captureEvery = 1;
    return true;
}

bool ProgramOptions::Check(std::string& error) const
{
    if (!IsFolder(assets)) {
        error = "assets folder not found: " + assets;
        return false;
    }
    const std::string index = assets + "/" + kAssetIndex;
    if (access(index.c_str(), R_OK) != 0) {
        error = "assets folder " + assets + " has no readable asset index " + kAssetIndex + ": " + std::strerror(errno);
        return false;
    }
    if (!shell.captureDir.empty() && !IsFolder(shell.captureDir) && mkdir(shell.captureDir.c_str(), 0755) != 0) {
        error = "cannot create capture folder " + shell.captureDir + ": " + std::strerror(errno);
        return false;
    }
    if (!audioOut.empty() && !CanWrite(audioOut)) {
        error = "cannot write " + audioOut + ": " + std::strerror(errno);
        return false;
    }
    return true;
}
