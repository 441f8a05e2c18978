/*
 * Steps a hanging chain of points, kept in step with a list of link lengths that must stay as long
 * as the chain. Both constructors load the pictures, fill the two lists and then run one Update.
 * Update refreshes the camera box and calls ChainStep, which moves every point but the first.
 */
#include "effects/decoration/Lantern.h"

#include "world/FrameStep.h"

namespace {

constexpr float kGravity = 128.0f;
constexpr unsigned kAdditive = 1;
// A placed lantern: five short links from the picture's centre, then one long.
constexpr int kShortLinks = 5;
constexpr float kShortLink = 16.0f;
constexpr float kLongLink = 64.0f;

}  // namespace

Lantern::Lantern(const std::vector<Vector2>& points, const std::string& picture, int z)
    : LoadedGameObject(picture, Vector2(0.0f, 0.0f), z), chain(points)
{
    LoadPictures(picture);
    links.resize(chain.size(), 0.0f);
    if (chain.size() >= 2)
        links[0] = (chain[1] - chain[0]).Length();
    for (size_t i = 1; i < chain.size(); ++i)
        links[i] = (chain[i] - chain[i - 1]).Length();
    Lantern::Update();
}

Lantern::Lantern(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    LoadPictures("chain.tga");
    const Vector2 centre = GetSpriteBox().GetCentre();
    // The points hang at 0, 16, 32, 48 and 64 below the centre, and the long link puts a sixth at
    // 128.
    for (int i = 0; i < kShortLinks; ++i) {
        chain.push_back(centre - Vector2(0.0f, kShortLink * static_cast<float>(i)));
        links.push_back(kShortLink);
    }
    chain.push_back(chain.back() - Vector2(0.0f, kLongLink));
    links.push_back(kLongLink);
    Lantern::Update();
    alive = false;
    no_stencil = true;
}

void Lantern::LoadPictures(const std::string& picture)
{
    glow.Load("lamp_glow.tga");
    glow.blend = kAdditive;
    lamp.Load("lamp.tga");
    chain_picture.Load(picture);
    chain_picture.SetRepeat(false, true);
}

void Lantern::Update()
{
    if (!drawn || chain.size() < 2)
        return;
    box.Set3(chain.back(), GetSpriteBox().GetCentre());
    ChainStep(FrameDeltaTime());
}

void Lantern::ChainStep(float dt)
{
    // Works in place from the top, so each point hangs from the already moved one above it.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        Vector2& next = chain[i + 1];
        next.y -= kGravity * dt;
        const Vector2 d = next - chain[i];
        // The tiny addend avoids a division by zero when two points coincide.
        next = chain[i] + d / (d.Length() + 1e-7f) * links[i + 1];
    }
}
