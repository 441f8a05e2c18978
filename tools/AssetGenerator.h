#pragma once

#include <string>
#include <vector>

// Writes the sample asset pack into one folder: every manifest row, then
// "files.txt" listing every file written, one name a line. The index is
// removed first and written last, so a failed run leaves none behind.
class AssetGenerator {
public:
    explicit AssetGenerator(const std::string& outDir) : outDir_(outDir) {}

    bool Run();
    const std::string& GetError() const { return error_; }
    const std::vector<std::string>& GetWritten() const { return written_; }

    static constexpr const char* kIndexName = "files.txt";

private:
    bool WritePictures();
    bool CopyFiles();
    bool WriteSounds();
    bool WriteSpriteAssets();
    bool WriteIndex();
    bool WriteFile(const std::string& name, const std::vector<unsigned char>& bytes);
    bool Fail(const std::string& reason);

    std::string outDir_;
    std::vector<std::string> written_;
    std::string error_;
};
