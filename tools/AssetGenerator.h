#pragma once

#include <string>
#include <vector>

class ContactSheet;
class RgbaPicture;
class PicturePainter;

// Writes the sample asset pack into one folder: every manifest row, then
// "files.txt" listing every file written, one name a line. The index is
// removed first and written last, so a failed run leaves none behind.
class AssetGenerator {
public:
    struct Options {
        // The debug form: shapes with the pictures' names lettered on them.
        bool lettered = false;
        // Also writes a contact sheet of every picture to this PNG file.
        std::string sheet;
    };

    explicit AssetGenerator(const std::string& outDir);
    AssetGenerator(const std::string& outDir, const Options& options);

    bool Run();
    const std::string& GetError() const { return error_; }
    const std::vector<std::string>& GetWritten() const { return written_; }

    static constexpr const char* kIndexName = "files.txt";

private:
    bool WritePictures(PicturePainter& painter, ContactSheet* sheet);
    bool CopyFiles();
    bool WriteSounds();
    bool WriteSpriteAssets(PicturePainter& painter, ContactSheet* sheet);
    bool WriteIndex();
    bool WriteFile(const std::string& name, const std::vector<unsigned char>& bytes);
    bool Fail(const std::string& reason);

    std::string outDir_;
    Options options_;
    std::vector<std::string> written_;
    std::string error_;
};
