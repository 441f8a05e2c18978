/*
 * Builds the registry XML and the encoded levels and hands each to the caller's writer as a name
 * and bytes. Write drives the run: registry first, then a check of the source folder against the
 * level table, then each level in table order, and last the sections' own files. The first failure
 * stops the run with a message in error, and what was handed over before it is not taken back.
 */
#include "LevelAssets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <tinyxml.h>

#include "LevelSource.h"
#include "player/LevelTable.h"
#include "LevelWriter.h"

namespace {

const char* const kSourceSuffix = ".txt";

// Swaps the extension: "forest03.bin" gives "forest03.txt". A name without a dot is kept whole and
// gains the suffix.
std::string SourceName(const std::string& level)
{
    return level.substr(0, level.rfind('.')) + kSourceSuffix;
}

}  // namespace

std::vector<std::string> LevelAssets::LevelNames()
{
    std::vector<std::string> names;
    for (const LevelTable::Row& row : LevelTable::kRows)
        names.push_back(row.file);
    return names;
}

std::string LevelAssets::SourcePath(const std::string& level)
{
    return SourcePath(TOBB_LEVEL_SOURCES, level);
}

std::string LevelAssets::SourcePath(const std::string& folder, const std::string& level)
{
    return folder + "/" + SourceName(level);
}

bool LevelAssets::CheckSources(const std::string& folder, const std::vector<std::string>& levels, std::string& error)
{
    std::set<std::string> listed;
    for (const std::string& level : levels) {
        const std::string source = SourceName(level);
        listed.insert(source);
        if (!std::filesystem::is_regular_file(folder + "/" + source)) {
            error = source + ": the level table names it, but " + folder + " holds no such level source";
            return false;
        }
    }
    // With an error code, a folder that cannot be opened gives an empty loop and is reported below
    // instead of throwing.
    std::error_code failed;
    std::vector<std::string> unlisted;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == kSourceSuffix && !listed.count(name))
            unlisted.push_back(name);
    }
    if (failed) {
        error = "cannot list " + folder + ": " + failed.message();
        return false;
    }
    if (!unlisted.empty()) {
        // Directory order is unspecified; sorting makes the error name the same file on every run.
        std::sort(unlisted.begin(), unlisted.end());
        error = unlisted.front() + ": a level source that the level table (levels.table) does not name";
        return false;
    }
    return true;
}

bool LevelAssets::Level(const std::string& level, std::vector<unsigned char>& bytes, std::string& error)
{
    return Level(TOBB_LEVEL_SOURCES, level, bytes, error);
}

bool LevelAssets::Level(const std::string& folder, const std::string& level, std::vector<unsigned char>& bytes,
                        std::string& error)
{
    const std::string path = SourcePath(folder, level);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that did not open. An empty one passes here and is refused by
    // LevelSource::Read, as it has no box.
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // The empty bounds are a placeholder: the source's box line sets the real ones, and Read fails
    // without that line, so Encode never sees them.
    LevelWriter writer(Box2{});
    if (!LevelSource::Read(level, text.str(), writer, error))
        return false;
    bytes = writer.Encode();
    return true;
}

std::string LevelAssets::Registry()
{
    // The document owns every node linked under it, so nothing here is deleted by hand.
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "utf-8", ""));
    TiXmlElement* root = new TiXmlElement("Objects");
    document.LinkEndChild(root);
    for (const PackSection& section : PackSections::All()) {
        for (const PackSection::RegistryRow& row : section.registry) {
            TiXmlElement* object = new TiXmlElement("Object");
            object->SetAttribute("File", row.key.c_str());
            object->SetAttribute("ClassName", row.class_name.c_str());
            // Setting an attribute twice replaces its value, so a setting named "File" or
            // "ClassName" would override the row's own.
            for (const auto& setting : row.settings)
                object->SetAttribute(setting.first.c_str(), setting.second.c_str());
            root->LinkEndChild(object);
        }
    }
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.Str();
}

bool LevelAssets::Write(const Writer& write, std::string& error)
{
    const std::string registry = Registry();
    if (!write(kRegistryName, std::vector<unsigned char>(registry.begin(), registry.end()))) {
        error = std::string("cannot write ") + kRegistryName;
        return false;
    }
    const std::vector<std::string> levels = LevelNames();
    if (!CheckSources(TOBB_LEVEL_SOURCES, levels, error))
        return false;
    for (const std::string& name : levels) {
        std::vector<unsigned char> bytes;
        if (!Level(name, bytes, error))
            return false;
        if (!write(name, bytes)) {
            error = std::string("cannot write ") + name;
            return false;
        }
    }
    for (const PackSection& section : PackSections::All()) {
        if (section.files && !section.files(write, error))
            return false;
    }
    return true;
}
