#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What every fuzz target shares: a private asset folder that holds the
// input under one name, and fatal errors turned into a return, so that a
// broken file ends the reader's work instead of the fuzzer.
namespace FuzzInput {

// Writes the input as a packaged asset, under name; the index lists it and
// the fixed assets only.
void PutAsset(const std::string& name, const uint8_t* data, size_t size);
// The input as the asset index itself.
void PutIndex(const uint8_t* data, size_t size);
// An asset that stays beside every input, such as the picture an outline
// belongs to.
void AddFixedAsset(const std::string& name, const std::string& bytes);
// Links every file that folder's index lists beside every input, as a
// whole pack of assets for the input to use, but for the one named except
// (which the inputs stand for).
void LinkAssets(const std::string& folder, const std::string& except = "");
// The writable data folder, as the save file reader finds it.
void PutDataFile(const std::string& name, const uint8_t* data, size_t size);

// Runs the reader; a fatal error it reports ends it early.
template <class Reader>
void Run(Reader read);

struct Fatal {};
void Install();

}  // namespace FuzzInput

template <class Reader>
void FuzzInput::Run(Reader read)
{
    Install();
    try {
        read();
    } catch (const Fatal&) {
    }
}
