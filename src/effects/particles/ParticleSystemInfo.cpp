/*
 * Converts effect records between their 128-byte file form and the struct, and checks them on
 * loading. FromBytes(), ToBytes() and NonFinite() all walk the fields through ForEachField(), so
 * its order alone defines the file layout.
 */
#include "effects/particles/ParticleSystemInfo.h"

#include <cmath>
#include <cstring>

#include "app/files/File.h"
#include "app/log/Globals.h"

namespace {

// The record's fields in file order, each 4 bytes.
template <typename Info, typename Visit>
void ForEachField(Info& info, Visit visit)
{
    // Two integers, 20 floats, two colours of four and two closing floats make 32 fields, or 128
    // bytes. Moving a visit here shifts the later fields in the file. Info may be const or not,
    // which lets one list serve reading and writing.
    visit(info.kind);
    visit(info.rate);
    for (auto* f : {&info.duration, &info.life_min, &info.life_max, &info.direction, &info.spread,
                    &info.reserved1, &info.speed_min, &info.speed_max, &info.gravity_min,
                    &info.gravity_max, &info.radial_min, &info.radial_max, &info.reserved2,
                    &info.reserved3, &info.size_start, &info.size_end, &info.size_random,
                    &info.spin_start, &info.spin_end, &info.spin_random})
        visit(*f);
    for (auto& c : info.color_a)
        visit(c);
    for (auto& c : info.color_b)
        visit(c);
    visit(info.color_random);
    visit(info.alpha_random);
}

uint32_t LoadWord(const unsigned char* p)
{
    // Assembled by shifts, so the host's byte order does not matter: 00 00 80 3F becomes
    // 0x3F800000, which is 1.0f. The casts come first to keep the shift by 24 unsigned.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void StoreWord(uint32_t w, unsigned char* p)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(w >> (8 * i));
}

// The file offset of the first field that is not a finite number, or -1.
int NonFinite(const ParticleSystemInfo& info)
{
    int offset = 0;
    int bad = -1;
    ForEachField(info, [&offset, &bad](const auto& field) {
        // The integer fields always pass but still advance the offset, so a bad duration is
        // reported at byte 8.
        if (bad < 0 && !std::isfinite(static_cast<float>(field)))
            bad = offset;
        offset += 4;
    });
    return bad;
}

}  // namespace

// Guards the total size, not the order of the fields.
static_assert(sizeof(ParticleSystemInfo) == ParticleSystemInfo::kRecordSize, "the record is 128 bytes");

ParticleSystemInfo ParticleSystemInfo::FromBytes(const unsigned char* bytes)
{
    ParticleSystemInfo info;
    ForEachField(info, [&bytes](auto& field) {
        const uint32_t word = LoadWord(bytes);
        // memcpy carries the bits over unchanged for int and float fields alike.
        std::memcpy(&field, &word, 4);
        bytes += 4;
    });
    return info;
}

void ParticleSystemInfo::ToBytes(unsigned char* bytes) const
{
    ForEachField(*this, [&bytes](const auto& field) {
        uint32_t word = 0;
        std::memcpy(&word, &field, 4);
        StoreWord(word, bytes);
        bytes += 4;
    });
}

bool ParticleSystemInfo::Read(const std::string& fileName, ParticleSystemInfo& info)
{
    File file;
    file.Open(fileName);
    if (!file)
        return false;
    // Must precede FromBytes(), which reads 128 bytes without a length. A longer file is accepted
    // and its tail ignored.
    if (file.GetLength() < kRecordSize)
        AppError("Effect file %s is %d bytes, shorter than its %d-byte record", fileName.c_str(),
                 static_cast<int>(file.GetLength()), kRecordSize);
    info = FromBytes(file.GetData());
    if (info.rate < 0 || info.rate > kMaxRate)
        AppError("Effect file %s: rate %d is outside 0..%d", fileName.c_str(),
                 static_cast<int>(info.rate), static_cast<int>(kMaxRate));
    const int bad = NonFinite(info);
    if (bad >= 0)
        AppError("Effect file %s: the value at byte %d is not a finite number", fileName.c_str(), bad);
    return true;
}
