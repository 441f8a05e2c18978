#include "LevelAssets.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include <tinyxml.h>

#include "LevelSource.h"
#include "LevelWriter.h"

namespace {

// The files of the level table, in play order.
const char* const kLevelNames[] = {
    "forest01.bin",  "forest02.bin",  "forest03.bin",  "forest04.bin",  "forest05.bin",  "forest10.bin",
    "forest07.bin",  "pesch05.bin",   "pesch01.bin",   "pesch07.bin",   "pesch04.bin",   "pesch10.bin",
    "pesch03.bin",   "egipth02.bin",  "egipth05.bin",  "egipth03.bin",  "egipth07.bin",  "egipth10.bin",
    "egipth08.bin",  "winter01.bin",  "winter02.bin",  "winter07.bin",  "winter03.bin",  "winter10.bin",
    "winter05.bin",  "water02.bin",   "water03.bin",   "water09.bin",   "water01.bin",   "water10.bin",
    "water04.bin",   "helowin01.bin", "helowin02.bin", "helowin03.bin", "helowin07.bin", "helowin10.bin",
    "helowin09.bin", "hell01.bin",    "hell02.bin",    "hell07.bin",    "hell06.bin",    "hell10.bin",
    "hell09.bin",
};
constexpr int kLevelCount = static_cast<int>(sizeof kLevelNames / sizeof kLevelNames[0]);

}  // namespace

std::vector<std::string> LevelAssets::LevelNames()
{
    return std::vector<std::string>(kLevelNames, kLevelNames + kLevelCount);
}

std::string LevelAssets::SourcePath(const std::string& level)
{
    return std::string(TOBB_LEVEL_SOURCES) + "/" + level.substr(0, level.rfind('.')) + ".txt";
}

bool LevelAssets::Level(const std::string& level, std::vector<unsigned char>& bytes, std::string& error)
{
    const std::string path = SourcePath(level);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    LevelWriter writer(Box2{});
    if (!LevelSource::Read(level, text.str(), writer, error))
        return false;
    bytes = writer.Encode();
    return true;
}

std::string LevelAssets::Registry()
{
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "utf-8", ""));
    TiXmlElement* root = new TiXmlElement("Objects");
    document.LinkEndChild(root);
    for (const PackSection& section : PackSections::All()) {
        for (const PackSection::RegistryRow& row : section.registry) {
            TiXmlElement* object = new TiXmlElement("Object");
            object->SetAttribute("File", row.key.c_str());
            object->SetAttribute("ClassName", row.class_name.c_str());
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
    for (const char* name : kLevelNames) {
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
