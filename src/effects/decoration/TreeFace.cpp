/*
 * A wake value between 0 and 1 rises while the hero is near and falls while he is away. Update
 * moves it, FaceFrame turns it into a frame index, and Draw places that frame over the tree.
 */
#include "effects/decoration/TreeFace.h"

#include <algorithm>
#include <cmath>

#include <tinyxml.h>

#include "app/log/Globals.h"
#include "world/FrameStep.h"
#include "world/LevelHero.h"
#include "physics/PhysicsHeroObject.h"
#include "world/Game.h"
#include "world/RegistryNumber.h"

namespace {

// Seconds to wake fully, or to fall asleep, are 1 / kWakeRate.
constexpr float kWakeRate = 2.0f;

// The face's offset on the picture, in units.
double Setting(const TiXmlElement* settings, const char* name)
{
    return RegistryNumber(settings, name, 0.0, {-10000.0, 10000.0});
}

}  // namespace

TreeFace::TreeFace(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false)
{
    const char* anim = settings ? settings->Attribute("Anim") : nullptr;
    if (!anim)
        AppError("TreeFace %s: the registry entry names no Anim", key.c_str());
    face.Load(anim, "");
    // The offset is scaled once here, so Draw has only to rotate it.
    face_offset = Vector2(static_cast<float>(Setting(settings, "XOfs")), static_cast<float>(Setting(settings, "YOfs"))) *
                  scale;
}

void TreeFace::Update()
{
    // Faces on parallax layers never wake.
    if (IsParallax() || !LevelHero::Instance())
        return;
    const PhysicsHeroObject* hero = GetHeroPhysics();
    if (!hero || face.frames.empty())
        return;
    const Vector2 d = hero->GetAABB().GetCentre() - GetCameraBox().GetCentre();
    const float radius = face.frames.front()->width * face.scale * scale;
    // At a rate of 2, a full change takes half a second; leaving midway reverses it from the value
    // reached.
    wake += (d.Length() < radius ? kWakeRate : -kWakeRate) * FrameDeltaTime();
    wake = std::min(1.0f, std::max(0.0f, wake));
}

int TreeFace::FaceFrame() const
{
    // An empty animation gives index 0 rather than -1.
    const int last = std::max(0, static_cast<int>(face.frames.size()) - 1);
    // Truncation keeps the last frame for a wake of exactly 1: with five frames, 0.6 * 4 = 2.4
    // shows frame 2.
    return static_cast<int>(wake * static_cast<float>(last));
}

void TreeFace::Draw()
{
    const Vector2 m = GetSpriteBox().GetCentre();
    sprite.DrawCR(m, scale, rotation, colour[0], colour[1], colour[2], colour[3]);
    face.SetCurFrame(FaceFrame());
    const float r = rotation * kDegToRad;
    // Turning the offset with the tree keeps the face on the same spot of the trunk picture.
    const Vector2 turned(face_offset.x * std::cos(r) - face_offset.y * std::sin(r),
                         face_offset.x * std::sin(r) + face_offset.y * std::cos(r));
    face.DrawCR(m + turned, scale, rotation, colour[0], colour[1], colour[2], colour[3]);
}
