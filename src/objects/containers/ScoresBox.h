#pragma once

#include <string>

#include <tinyxml.h>

#include "objects/containers/HeartsBox.h"

class File;

// The coin box: one big coin, or 5 under the key "box.tgi" and 10 under
// "box_life.tgi", released one every 1/8 s.
class ScoresBox : public HeartsBox {
public:
    ScoresBox(File& file, const std::string& key, const TiXmlElement* entry);

    static constexpr const char* kClassName = "ScoresBox";
    std::string GetClassName() const override { return kClassName; }
    void BuildHeart() override;

    // The coins still to give: the full count before the hit, 0 once emptied.
    int GetC() const { return emptied ? 0 : remaining; }

private:
    static int CountOf(const std::string& key);

    // Coins of this class given in the run of the program.
    static int given;
};
