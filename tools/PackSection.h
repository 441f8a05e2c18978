#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Manifest.h"

// One area's share of the sample pack: its pictures, its entries of the
// object registry and files of its own formats. Each area keeps its section
// in its own source; the level sources place its objects.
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
