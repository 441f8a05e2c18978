#pragma once

#include <deque>
#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "objects/rides/MatrasPhysics.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// A soft, springy mat: a chain of capsules hinged end to end, drawn as the
// object's picture stretched along the smoothed chain. The hero landing on
// it at speed is bounced up by a jump that grows with the landing speed, up
// to a cap, and the surface dips around the landing point; enemies landing
// on it bounce up at a fixed speed. "[Save]" puts it back when the hero is
// revived.
class Matras : public LoadedGameObject {
public:
    // A landing that dents the surface for a while.
    struct CDData {
        // 1 when made, falls to 0.
        float strength;
        Vector2 point;
        float rate;
    };

    Matras(File& file, const std::string& key);
    ~Matras() override;
    Matras(const Matras&) = delete;
    Matras& operator=(const Matras&) = delete;

    void Update() override;
    void Draw() override;
    // The chain's box; the picture's box for a mat without a chain.
    Box2 GetCameraBox() const override;
    void FinishRestore() override;
    static constexpr const char* kClassName = "Matras";
    std::string GetClassName() const override { return kClassName; }

    void OnCollisionExt(PhysicsObject* other, PhysicsObject* capsule, const Vector2& point);

    // Null for a mat whose picture gives fewer than two chain points.
    const MatrasPhysics<Matras>* GetChain() const { return chain; }
    const std::deque<CDData>& GetDents() const { return dents; }
    const std::deque<Vector2>& GetChainPoints() const { return chain_points; }
    float GetBounceCap() const;

private:
    void BuildChain();
    // The centre line refined and smoothed, as it is drawn.
    std::vector<Vector2> SmoothLine() const;
    // How far the dents push the corner k, which lies beside centre point c
    // and moves along out.
    Vector2 DentOffset(const Vector2& k, const Vector2& c, const Vector2& out) const;

    MatrasPhysics<Matras>* chain = nullptr;
    std::deque<CDData> dents;
    DelegateProvider delegate_provider;
    std::deque<Vector2> chain_points;
    float half_height = 0.0f;

    // Game time of the last enemy bounce of any mat.
    static float last_enemy_bounce;
};
