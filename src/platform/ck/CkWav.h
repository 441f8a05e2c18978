#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ck/CkPcm.h"

// RIFF WAVE files of integer PCM: the kit reads 8- and 16-bit mono or stereo
// and writes 16-bit.

// Whether the bytes begin as a RIFF WAVE file does.
bool CkIsWav(const unsigned char* data, size_t size);

// Reads the "fmt " and "data" chunks, each checked against the bytes there
// are; a trailing partial frame is dropped. False with the reason in error.
bool CkReadWav(const unsigned char* data, size_t size, CkPcm& pcm, std::string& error);

constexpr size_t kCkWavHeaderSize = 44;

// The 44-byte header of a 16-bit PCM file whose samples take dataBytes.
std::vector<unsigned char> CkWavHeader(int channels, int rate, uint32_t dataBytes);
