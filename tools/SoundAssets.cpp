/*
 * Generates the pack's audio in two stages that both hand their bytes to the caller's writer: the
 * bank's WAV files and the bank itself, then the music. BankIds and MusicFiles split one built-in
 * table by its voices column, where -1 marks music. A sound's position in those lists is the
 * number ToneSynth receives, so reordering the table changes which tone a name gets. The first
 * failure ends the run, and music is not started unless the bank succeeded.
 */
#include "SoundAssets.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "BankWriter.h"
#include "OggVorbisWriter.h"
#include "ToneSynth.h"
#include "audio/SoundManager.h"
#include "text/SoundTable.h"
#include "platform/ck/CkWav.h"

namespace {

constexpr float kMusicQuality = 0.2f;

std::vector<unsigned char> WavBytes(const std::vector<int16_t>& samples, int channels, int rate)
{
    std::vector<unsigned char> bytes =
        CkWavHeader(channels, rate, static_cast<uint32_t>(samples.size() * sizeof(int16_t)));
    // WAV data is little-endian. The unsigned copy keeps the bits of negative samples: -2 becomes
    // 0xFFFE and is stored as FE, FF.
    for (int16_t sample : samples) {
        const uint16_t v = static_cast<uint16_t>(sample);
        bytes.push_back(static_cast<unsigned char>(v));
        bytes.push_back(static_cast<unsigned char>(v >> 8));
    }
    return bytes;
}

// The bank holds exactly the folder, so what an older run left there goes.
bool WriteBank(const std::string& outDir, const SoundAssets::Writer& write, std::string& error)
{
    const std::string folder = outDir + "/" + SoundAssets::kSoundFolder;
    std::error_code failure;
    // A folder that does not exist is no failure here, so a first run passes.
    std::filesystem::remove_all(folder, failure);
    if (failure) {
        error = "cannot clear " + folder;
        return false;
    }
    const std::vector<std::string> ids = SoundAssets::BankIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::vector<int16_t> samples = ToneSynth::Sound(static_cast<int>(i));
        if (!write(std::string(SoundAssets::kSoundFolder) + "/" + ids[i] + ".wav",
                   WavBytes(samples, 1, ToneSynth::kSoundRate)))
            return false;
    }
    // AddFolder gets a path, not the samples, so the writer must already have put the WAV files
    // below outDir.
    BankWriter bank;
    std::vector<unsigned char> bytes;
    if (!bank.AddFolder(folder, error) || !bank.Encode(bytes, error))
        return false;
    return write(SoundManager::kBankName, bytes);
}

bool WriteMusic(const SoundAssets::Writer& write, std::string& error)
{
    const std::vector<std::string> files = SoundAssets::MusicFiles();
    for (size_t i = 0; i < files.size(); ++i) {
        std::vector<unsigned char> bytes;
        if (!OggVorbisWriter::Encode(ToneSynth::Music(static_cast<int>(i)), 2, ToneSynth::kMusicRate,
                                     kMusicQuality, bytes, error) ||
            !write(files[i], bytes))
            return false;
    }
    return true;
}

} // namespace

bool SoundAssets::Write(const std::string& outDir, const Writer& write, std::string& error)
{
    return WriteBank(outDir, write, error) && WriteMusic(write, error);
}

std::vector<std::string> SoundAssets::BankIds()
{
    std::vector<std::string> ids;
    for (const SoundXMlD& row : BuiltInSounds())
        if (row.voices != -1)
            ids.push_back(row.id);
    return ids;
}

std::vector<std::string> SoundAssets::MusicFiles()
{
    std::vector<std::string> files;
    for (const SoundXMlD& row : BuiltInSounds())
        if (row.voices == -1 && std::find(files.begin(), files.end(), row.file) == files.end())
            files.push_back(row.file);
    return files;
}
