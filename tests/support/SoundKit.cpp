/*
 * Starts the sound kit for each test and stops it afterwards; the kit reads the fixture's clock,
 * so its time moves on only through Advance.
 */
#include "support/SoundKit.h"

#include <sys/stat.h>

#include "platform/AssetManager.h"
#include "platform/ck/Ck.h"

void SoundKit::SetUp()
{
    mkdir((folder / "assets").c_str(), 0755);
    previous_root = AssetManager::GetRoot();
    AssetManager::SetRoot(folder / "assets");
    CkConfig config(nullptr);
    config.noDevice = true;
    config.waveOutput = MixPath();
    config.clock = [this] { return clock; };
    ASSERT_TRUE(CkInit(&config));
}

void SoundKit::TearDown()
{
    CkShutdown();
    // The asset root is shared by the whole process, so the one saved in SetUp is put back.
    AssetManager::SetRoot(previous_root);
}

void SoundKit::Advance(double seconds)
{
    clock += seconds;
    CkUpdate();
}

void SoundKit::AddSampleAsset(const std::string& name) const
{
    AddAsset(name, SoundFiles::Read(SoundFiles::SamplePack(name)));
}
