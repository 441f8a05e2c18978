#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ck/CkAsset.h"
#include "platform/ck/CkError.h"

class CkBuffer;

// A bank file of named sounds (format in CkBankFile.h), decoded whole when
// it is opened. Released by destroy(); its sounds may outlive it.
class CkBank {
public:
    // Null with the reason in error (when given): the kit is not started,
    // the file is missing, or any part of it is broken.
    static CkBank* newBank(const char* path, CkPathType pathType = kCkPathType_Asset, int offset = 0,
                           int length = 0, CkError* error = nullptr);

    CkBank(const CkBank&) = delete;
    CkBank& operator=(const CkBank&) = delete;

    void destroy();
    int getNumSounds() const { return static_cast<int>(sounds_.size()); }

    // The samples of the sound of that name; null when the bank has none.
    std::shared_ptr<CkBuffer> Find(const char* name) const;

private:
    CkBank() = default;
    ~CkBank() = default;

    bool Load(const std::string& path, const unsigned char* data, size_t size, CkError& error);

    std::map<std::string, std::shared_ptr<CkBuffer>> sounds_;
};
