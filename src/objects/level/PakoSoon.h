#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Line2.h"
#include "app/core/Vector2.h"
#include "graphics/AnimatedSprite.h"
#include "world/LoadedGameObject.h"

class File;

// The end of a level: a member of the hero's family (son, daughter or
// wife, by words in the registry key) waits behind an invisible wall. When
// the hero reaches the wall on the ground, or flying, the object takes
// over: the hero vanishes into the reunion it draws, the music gives way to
// the jingle, the camera glides in and out again, and the level-complete
// window flies in unless a closing dialog or a boss has the last word.
class PakoSoon : public LoadedGameObject {
public:
    enum Kind { kSon = 1, kDaughter = 2, kWife = 3 };
    enum State { kWaiting = 0, kReunion = 1, kCameraIn = 2, kPause = 3, kCameraOut = 7, kDone = 8 };

    PakoSoon(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "PakoSoon";
    std::string GetClassName() const override { return kClassName; }

    int GetKind() const { return kind; }
    int GetState() const { return state; }
    // The invisible wall the hero stops at.
    const Line2& GetTriggerLine() const { return trigger_line; }
    // Where the pair is drawn and the camera looks.
    const Box2& GetMemberBox() const { return member_box; }

private:
    void LoadAnimations(const std::string& key);
    bool HeroReachedWall() const;
    void Trigger();
    void AskForDialog();
    void ShowResults();
    // Counts the state's timer down; true once it has run out.
    bool RunOut(float step);
    void Enter(int next);
    void HoldHero() const;
    static void DrawFrame(AnimatedSprite& animation, float share, const Vector2& at, float alpha);

    float timer = 1.0f;
    int state = kWaiting;
    AnimatedSprite stand;
    AnimatedSprite get;
    AnimatedSprite loop;
    AnimatedSprite end;
    Box2 member_box;
    Line2 trigger_line;
    Vector2 camera_start;
    int kind = kSon;
};
