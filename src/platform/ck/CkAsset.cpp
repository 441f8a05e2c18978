/*
 * Loads an asset, or a part of it, into memory. The kit, path type, file and range are checked in
 * that order, and the first failure sets the error.
 */
#include "platform/ck/CkAsset.h"

#include <string>

#include "platform/AssetManager.h"
#include "platform/ck/CkDevice.h"

namespace {

bool Fail(CkError& error, CkError::Kind kind, const std::string& message)
{
    error.kind = kind;
    error.message = message;
    return false;
}

} // namespace

bool CkReadAsset(const char* path, CkPathType pathType, int offset, int length,
                 std::vector<unsigned char>& bytes, CkError& error)
{
    const std::string name = path ? path : "";
    if (!CkDevice::Instance())
        return Fail(error, CkError::kNoKit, name + ": the sound kit is not started");
    if (pathType != kCkPathType_Asset)
        return Fail(error, CkError::kMissing, name + ": unknown path type");
    std::unique_ptr<AssetManager::Asset> asset = AssetManager::Open(name);
    if (!asset)
        return Fail(error, CkError::kMissing, name + ": " + AssetManager::WhyNotOpen(name));
    const int64_t total = asset->GetLength();
    // Comparing with total - offset avoids the sum offset + length, which could overflow an int.
    // Of 1000 bytes from offset 200, a length of 800 passes, 801 fails and 0 takes the remaining
    // 800.
    if (offset < 0 || length < 0 || offset > total || (length > 0 && length > total - offset))
        return Fail(error, CkError::kBroken, name + ": the part asked for lies outside the file");
    const int64_t wanted = length > 0 ? length : total - offset;
    // The asset is read from its start, so the bytes before offset go into a buffer that is thrown
    // away.
    std::vector<unsigned char> skipped(static_cast<size_t>(offset));
    bytes.assign(static_cast<size_t>(wanted), 0);
    if (asset->Read(skipped.data(), skipped.size()) != skipped.size() ||
        asset->Read(bytes.data(), bytes.size()) != bytes.size())
        return Fail(error, CkError::kBroken, name + ": read failed");
    return true;
}
