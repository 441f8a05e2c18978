#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using Bytes = std::vector<unsigned char>;

// Sound files for tests: a sine tone as WAVE bytes, a bank file in the
// kit's format, and the WAVE files the kit writes of its mix.
namespace SoundFiles {

Bytes ToneWav(double seconds, int channels = 1, int rate = 22050, int bits = 16, double frequency = 440.0);
Bytes Bank(const std::vector<std::pair<std::string, Bytes>>& entries);

void Write(const std::string& path, const Bytes& bytes);
Bytes Read(const std::string& path);

// A file of the sample pack the build makes.
std::string SamplePack(const std::string& name);

// The samples of a 16-bit WAVE file as the kit writes it; empty when its
// header does not match the file's size.
std::vector<int16_t> MixSamples(const std::string& path);
// Root mean square of samples [from, to), as a fraction of full scale.
double Rms(const std::vector<int16_t>& samples, size_t from, size_t to);

} // namespace SoundFiles
