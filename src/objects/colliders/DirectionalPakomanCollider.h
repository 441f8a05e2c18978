#pragma once

#include <string>

#include "objects/colliders/DirectionalCollider.h"

// A one-way wall for the hero alone: passed while moving right, a stop
// while standing or moving left. A decision lasts while the contacts go on.
class DirectionalPakomanCollider : public DirectionalCollider {
public:
    DirectionalPakomanCollider(File& file, const std::string& key);

    static constexpr const char* kClassName = "DirectionalPakomanCollider";
    std::string GetClassName() const override { return kClassName; }
    bool OnCollisionAdv(PhysicsObject* other, const Vector2& point) override;
};
