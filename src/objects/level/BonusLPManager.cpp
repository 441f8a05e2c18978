/*
 * Keeps a list of icons with the seconds each has left; adding fills it, the updates count down
 * and drop what has run out, and the drawing stacks the rest upwards.
 */
#include "objects/level/BonusLPManager.h"

#include <algorithm>

#include "app/events/Current.h"
#include "world/FrameStep.h"

namespace {

const Vector2 kFirstIcon(730.0f, 530.0f);
constexpr float kIconStep = 66.0f;

}  // namespace

BonusLPManager::BonusLPManager()
{
    Current<BonusLPManager>::Set(this);
}

BonusLPManager::~BonusLPManager()
{
    Current<BonusLPManager>::Clear(this);
}

void BonusLPManager::AddBonus(const std::string& picture, float seconds)
{
    for (LPStruct& bonus : bonuses) {
        if (bonus.icon.name == picture) {
            // The time is replaced, not added to: 5 seconds over a remaining 3 gives 5.
            bonus.seconds_left = seconds;
            return;
        }
    }
    LPStruct bonus;
    bonus.icon.Load(picture);
    bonus.seconds_left = seconds;
    bonuses.push_back(bonus);
}

void BonusLPManager::Update()
{
    const float dt = FrameDeltaTime();
    for (LPStruct& bonus : bonuses)
        bonus.seconds_left -= dt;
    bonuses.erase(std::remove_if(bonuses.begin(), bonuses.end(), [](const LPStruct& b) { return b.seconds_left <= 0.0f; }),
                  bonuses.end());
}

void BonusLPManager::Draw()
{
    for (size_t i = 0; i < bonuses.size(); ++i) {
        // The place follows from the index, so when an icon goes, those above it move down one
        // step. Index 2 is at y = 530 - 132 = 398.
        const Vector2 at = kFirstIcon - Vector2(0.0f, kIconStep * static_cast<float>(i));
        bonuses[i].icon.Draw(at, 1.0f, 1.0f, 1.0f, std::min(bonuses[i].seconds_left, 1.0f));
    }
}
