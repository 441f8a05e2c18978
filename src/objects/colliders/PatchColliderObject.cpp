/*
 * Turns the placed outline of a picture into static line colliders during construction, with tags
 * in the name choosing the collision bits and the one-way flag.
 */
#include "objects/colliders/PatchColliderObject.h"

#include "objects/OutlinePoints.h"
#include "physics/ColliderSystem.h"

namespace {

// Lines of one key are cleaned up together.
constexpr int kMergeKey = -9999999;
constexpr unsigned kFragBits = 1u | (1u << 28);

}  // namespace

PatchColliderObject::PatchColliderObject(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    const std::vector<Vector2> outline = PlacedOutline(*this, key);
    const unsigned group = tag.find("[Frag]") != std::string::npos ? kFragBits : 1u;
    const bool oneWay = tag.find("[NoDir]") == std::string::npos;
    ColliderSystem* colliders = ColliderSystem::Instance();
    if (!colliders)
        return;
    // Each line joins a point to the one before it, so four points give three lines and fewer than
    // two give none.
    for (size_t i = 1; i < outline.size(); ++i)
        colliders->addLineStatic(Line2(outline[i - 1], outline[i]), 10000.0f, 0.0f, 0.0f, group, 0, group, kMergeKey,
                                 oneWay);
}
