#pragma once

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "objects/containers/BaseBox.h"
#include "support/FlatWorld.h"

// A flat level with bonus boxes at head height, the hero immune to blasts
// and hurts, and the means to jump the hero into a box.
class BoxWorld : public FlatWorld {
protected:
    // A box's lower edge this far over the ground: a jump's head meets it.
    static constexpr float kHeadHeight = 175.0f;
    static constexpr float kSpacing = 400.0f;
    static constexpr float kFirstBox = 300.0f;

    // Boxes of the keys in a row at head height, kSpacing apart, with the
    // further objects.
    void LoadRow(const std::vector<std::string>& keys, const std::vector<LevelWriter::Object>& others = {})
    {
        std::vector<LevelWriter::Object> objects = others;
        for (size_t i = 0; i < keys.size(); ++i)
            objects.push_back(Put(keys[i], "box.tga", Vector2(BoxX(i), kGround + kHeadHeight), "", 2));
        const float width = BoxX(keys.size()) + kSpacing;
        std::vector<float> grounds;
        for (float left = 0.0f; left < width; left += kBlock)
            grounds.push_back(left);
        Load(Level(100.0f, objects, grounds, width));
        hero->immune = true;
    }

    static float BoxX(size_t i) { return kFirstBox + kSpacing * static_cast<float>(i); }

    // The box whose picture starts at x.
    BaseBox* BoxAt(float x) const
    {
        for (GameObject* object : game->GetAllObjects()) {
            BaseBox* box = dynamic_cast<BaseBox*>(object);
            if (box && std::fabs(box->GetSpriteBox().min.x - x) < 0.5f)
                return box;
        }
        return nullptr;
    }

    // The hero jumps from under the box; the steps until the box takes the
    // head hit, or limit + 1.
    int HeadHit(BaseBox* box, int limit = 60)
    {
        StandHero(Vector2(box->GetSpriteBox().GetCentre().x, kGround));
        hero->OnJumpTouchBeg();
        return StepsUntil([box] { return !box->alive || box->GetBumpTimer() > 0.0f; }, limit);
    }

    // Every object that entered the world since the mark, however
    // short-lived, with its class and the frame in which it was first seen.
    void Collect(const std::set<uint64_t>& mark, std::map<uint64_t, std::pair<std::string, int>>& made) const
    {
        for (GameObject* object : game->GetAllObjects())
            if (!mark.count(object->serial) && !made.count(object->serial))
                made[object->serial] = {object->GetClassName(), frame};
    }
};
