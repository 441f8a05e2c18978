/*
 * Generates the asset pack into one folder and finishes with an index of what it wrote. Run
 * prepares the folder, the font and the painter, then runs the steps in a fixed order and stops at
 * the first that fails. The steps store their files through WriteFile, directly or by a callback,
 * which checks the name and adds it to written_; WriteIndex turns that list into the index, so it
 * has to come last. The reason for a failure is kept in error_.
 */
#include "AssetGenerator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "AnimationAssets.h"
#include "ContactSheet.h"
#include "FontAssets.h"
#include "JpegWriter.h"
#include "LevelAssets.h"
#include "Manifest.h"
#include "RgbaPicture.h"
#include "PicturePainter.h"
#include "SoundAssets.h"
#include "TgaWriter.h"
#include "platform/PngWriter.h"
#include "platform/TextRasterizer.h"

namespace fs = std::filesystem;

namespace {

// Keeps a picture, at four bytes a pixel, to 64 MiB at most.
constexpr int kMaxPictureSide = 4096;

// The index splits at whitespace, so a name holding any could never be found.
bool IsIndexable(const std::string& name)
{
    // Joining a path that starts with a slash would discard the output folder, and ".." could
    // climb out of it. The test for ".." is plain text, so "a..b" is refused too.
    return !name.empty() && name.find_first_of(" \t\r\n\v\f") == std::string::npos && name.front() != '/' &&
           name.find("..") == std::string::npos;
}

std::vector<unsigned char> EncodeTga(const Manifest::PictureRow& row, const RgbaPicture& picture)
{
    // Only true colour looks at row.alpha; the grey and indexed forms are encoded from the picture
    // alone.
    switch (row.tga) {
    case Manifest::TgaKind::Grey: return TgaWriter::EncodeGrey(picture);
    case Manifest::TgaKind::Indexed: return TgaWriter::EncodeIndexed(picture);
    case Manifest::TgaKind::TrueColour: break;
    }
    return TgaWriter::Encode(picture, row.alpha);
}

// The picture loader picks its decoder by the name's extension: ".png" and
// ".jpg" names get those files, anything else a TGA of the row's kind.
bool Encode(const Manifest::PictureRow& row, const RgbaPicture& picture, std::vector<unsigned char>& bytes)
{
    // The comparison is case-sensitive, so only lower-case extensions select JPEG or PNG.
    const fs::path extension = fs::path(row.name).extension();
    if (extension == ".jpg")
        return JpegWriter::Encode(picture, bytes);
    if (extension != ".png") {
        bytes = EncodeTga(row, picture);
        return true;
    }
    std::vector<unsigned char> pixels = picture.GetPixels();
    int channels = 4;
    if (!row.alpha) {
        channels = 3;
        // Packs RGBA to RGB in place. The write position never gets ahead of the read position
        // (pixel 2 moves from byte 8 to byte 6), so no unread pixel is overwritten.
        for (size_t i = 0, j = 0; i < pixels.size(); i += 4, j += 3)
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(i), 3, pixels.begin() + static_cast<std::ptrdiff_t>(j));
        pixels.resize(pixels.size() / 4 * 3);
    }
    return PngWriter::Encode(picture.GetWidth(), picture.GetHeight(), channels, pixels.data(), false, bytes);
}

} // namespace

AssetGenerator::AssetGenerator(const std::string& outDir) : AssetGenerator(outDir, Options()) {}

AssetGenerator::AssetGenerator(const std::string& outDir, const Options& options)
    : outDir_(outDir), options_(options)
{
}

bool AssetGenerator::Run()
{
    // Clears what an earlier run left, or its names would be refused as written twice.
    written_.clear();
    error_.clear();
    std::error_code failure;
    fs::create_directories(outDir_, failure);
    if (failure || !fs::is_directory(outDir_))
        return Fail("cannot create the folder " + outDir_);
    // The old index goes before any asset is written, so a run that stops halfway leaves none
    // behind that lists files it did not finish. A missing index is not an error here.
    fs::remove(fs::path(outDir_) / kIndexName, failure);
    if (failure)
        return Fail("cannot remove the old " + std::string(kIndexName));
    // Lettering uses the font the pack ships, not one a user put in a folder.
    TextRasterizer text(std::string{});
    if (!text.IsReady())
        return Fail(std::string("no font: install fonts-noto-core for ") + TextRasterizer::kFontName);
    PicturePainter painter(text, options_.lettered ? PicturePainter::Style::Lettered : PicturePainter::Style::Painted);
    ContactSheet sheet;
    // Stays null when no sheet is asked for, and the steps below then skip collecting.
    ContactSheet* collect = options_.sheet.empty() ? nullptr : &sheet;
    if (!(WritePictures(painter, collect) && CopyFiles() && WriteSounds() && WriteSpriteAssets(painter, collect) &&
          WriteIndex()))
        return false;
    std::string error;
    // The sheet is written after the index and not through WriteFile, so the index does not list
    // it. If it fails, Run returns false although the pack itself is complete.
    return !collect || sheet.Write(options_.sheet, text, error) || Fail(error);
}

bool AssetGenerator::WritePictures(PicturePainter& painter, ContactSheet* sheet)
{
    for (const Manifest::PictureRow& row : Manifest::Pictures()) {
        // Checked before the picture is built, because its buffer is sized from these numbers.
        if (row.width <= 0 || row.height <= 0 || row.width > kMaxPictureSide || row.height > kMaxPictureSide)
            return Fail(std::string("bad size for ") + row.name);
        RgbaPicture picture(row.width, row.height);
        std::string error;
        if (!painter.Paint(row, picture, error))
            return Fail(error);
        if (sheet)
            sheet->Add(row.name, picture);
        std::vector<unsigned char> bytes;
        if (!Encode(row, picture, bytes))
            return Fail(std::string("cannot encode ") + row.name);
        if (!WriteFile(row.name, bytes))
            return false;
    }
    return true;
}

bool AssetGenerator::CopyFiles()
{
    for (const Manifest::CopyRow& row : Manifest::Copies()) {
        std::ifstream in(row.source, std::ios::binary);
        if (!in)
            return Fail(std::string("cannot read ") + row.source);
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration.
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            return Fail(std::string("cannot read ") + row.source);
        if (!WriteFile(row.name, bytes))
            return false;
    }
    return true;
}

// Sounds: the bank and the music streams (SoundAssets).
bool AssetGenerator::WriteSounds()
{
    std::string error;
    const SoundAssets::Writer write = [this](const std::string& name, const std::vector<unsigned char>& bytes) {
        return WriteFile(name, bytes);
    };
    // An empty error means WriteFile failed and has already set error_; calling Fail with it would
    // wipe out that reason.
    return SoundAssets::Write(outDir_, write, error) || (!error.empty() && Fail(error));
}

// Frame animations with their frame pictures, and the picture fonts.
bool AssetGenerator::WriteSpriteAssets(PicturePainter& painter, ContactSheet* sheet)
{
    std::string error;
    const auto write = [this](const std::string& name, const std::vector<unsigned char>& bytes) {
        return WriteFile(name, bytes);
    };
    const AnimationAssets::Sink sink = [sheet](const std::string& name, const RgbaPicture& picture) {
        if (sheet)
            sheet->Add(name, picture);
    };
    // The three writers share one error text and run left to right, each only if the one before
    // succeeded. As with the sounds, an empty text leaves the reason from WriteFile in place.
    return (AnimationAssets::Write(write, painter, sink, error) && FontAssets::Write(write, error) &&
            LevelAssets::Write(write, error)) ||
           (!error.empty() && Fail(error));
}

bool AssetGenerator::WriteIndex()
{
    std::string text;
    for (const std::string& name : written_)
        text += name + "\n";
    const fs::path path = fs::path(outDir_) / kIndexName;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    out.close();
    if (!out)
        return Fail("cannot write " + path.string());
    return true;
}

bool AssetGenerator::WriteFile(const std::string& name, const std::vector<unsigned char>& bytes)
{
    // An asset with the index's own name would be overwritten by WriteIndex at the end.
    if (!IsIndexable(name) || name == kIndexName)
        return Fail("unusable asset name \"" + name + "\"");
    if (std::find(written_.begin(), written_.end(), name) != written_.end())
        return Fail("asset written twice: " + name);
    const fs::path path = fs::path(outDir_) / name;
    std::error_code failure;
    // The result is not tested here: if the folder is missing the stream fails to open, and the
    // check after close reports it.
    fs::create_directories(path.parent_path(), failure);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        return Fail("cannot write " + path.string());
    // Added only after a successful close, so a failed file does not enter the list. The index
    // keeps this order.
    written_.push_back(name);
    return true;
}

// Returns false so that a step can record its reason and give up in one expression.
bool AssetGenerator::Fail(const std::string& reason)
{
    error_ = reason;
    return false;
}
