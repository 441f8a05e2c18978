#pragma once

#include <deque>
#include <string>

#include "app/events/DelegateProvider.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class File;

// Stages the first level's intro story: its points are camera stops, one
// per story page. The camera drifts over the page's stop; a page turn closes
// dark clouds over the screen, moves to the next stop and opens them; the
// end of the story brings the camera back to the hero and starts play.
class StorePoint : public LoadedGameObject {
public:
    enum State {
        kInactive = 0,
        kPageShown = 1,
        kClosingPage = 2,
        kOpeningPage = 3,
        kMovingToStop = 4,
        kClosingEnd = 5,
        kOpeningOnHero = 6,
        kMovingToHero = 7,
    };

    StorePoint(File& file, const std::string& key);
    ~StorePoint() override;

    // Null unless a level with an intro path is loaded.
    static StorePoint* Instance();

    void OnLoadLevel();
    void Update() override;
    void Draw() override {}
    void PostPostDraw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "StorePoint";
    std::string GetClassName() const override { return kClassName; }

    // The story was skipped or has ended.
    void OnSkipButton();
    // The clouds are closing: the page text is hidden meanwhile.
    bool isClouds() const { return state == kClosingPage || state == kClosingEnd; }
    // The stop of the page shown; a page beyond the stops shows the last.
    Vector2 GetStop() const;

    int state = kPageShown;
    float timer = 1.0f;
    DelegateProvider delegates;
    int stop_index = 0;
    float sway_time = 0.0f;
    std::deque<Vector2> closed;
    std::deque<Vector2> open;
    std::deque<Vector2> current;
    float cover = 1.0f;
    Sprite clouds[2];

private:
    int ClampedIndex() const;
    void Sway();
    void Close();
    void Open();
    void MoveToHero();
    void FinishPage();
    void FinishStory();
    void PlaceCurrent(float t);
};
