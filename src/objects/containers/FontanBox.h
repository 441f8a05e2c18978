#pragma once

#include <deque>
#include <string>

#include <tinyxml.h>

#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "objects/containers/BaseBox.h"

class File;
class Monetka;

// The coin fountain: at level load the box traces four arcs of coins that
// fan out from its top and fall back until they meet the level's lines,
// and holds the coins hidden; a head hit lets one coin of every arc into
// the level every 1/20 s, with a sparkle running ahead along each arc.
class FontanBox : public BaseBox {
public:
    static constexpr int kArcs = 4;
    static constexpr int kMaxCoins = 61;

    FontanBox(File& file, const std::string& key, const TiXmlElement* entry);
    ~FontanBox() override;
    FontanBox(const FontanBox&) = delete;
    FontanBox& operator=(const FontanBox&) = delete;

    void Update() override;
    static constexpr const char* kClassName = "FontanBox";
    std::string GetClassName() const override { return kClassName; }
    bool OnHeadCD(const Vector2& point) override;

    // Lays out the arcs once the level's collision lines exist.
    void OnLoadLevel();

    const std::deque<Monetka*>& GetArc(int arc) const { return arcs[arc]; }
    const Vector2& GetArcEnd(int arc) const { return arc_ends[arc]; }
    bool IsStarted() const { return started; }

private:
    void Step();

    float step_timer = 1.0f;
    bool started = false;
    int emitters[kArcs] = {};
    std::deque<Monetka*> arcs[kArcs];
    DelegateProvider fountain_delegates;
    Vector2 arc_ends[kArcs];
    int coin_type = 0;
};
