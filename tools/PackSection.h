#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "LevelWriter.h"
#include "Manifest.h"

// One area's share of the sample pack: its pictures, its entries of the
// object registry, files of its own formats, and the objects it places in
// the sample levels. Each area keeps its section in its own source.
struct PackSection {
    // Writes one pack file; false stops the generator.
    using Writer = std::function<bool(const std::string& name, const std::vector<unsigned char>& bytes)>;

    struct RegistryRow {
        std::string key;
        std::string class_name;
        // Further attributes, read by the class's constructor.
        std::vector<std::pair<std::string, std::string>> settings;
    };

    std::vector<Manifest::PictureRow> pictures;
    std::vector<RegistryRow> registry;
    // Files such as effect or outline files; may be empty.
    std::function<bool(const Writer& write, std::string& error)> files;
    // Adds the area's objects to the named level; may be empty.
    std::function<void(const std::string& level, LevelWriter& writer)> level_objects;
};

// The sections, in the order the pack is built.
namespace PackSections {

PackSection WorldServices();
PackSection Rooms();
PackSection Particles();
PackSection Shattering();
PackSection Water();
PackSection Ground();
PackSection Decoration();
PackSection HeroAndColliders();
PackSection FrontEnd();
PackSection Crushers();
PackSection PickupsAndLevelEnd();
PackSection Enemies();
PackSection Enemies2();
PackSection WorldScenery();
PackSection Hud();
PackSection Rides();
PackSection Containers();
PackSection Props();
PackSection Shop();
PackSection DecorProps();
PackSection Bosses();
PackSection Dialogs();

const std::vector<PackSection>& All();

}  // namespace PackSections
