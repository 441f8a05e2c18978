/*
 * Answers price questions from constant tables, so its one shared object holds no state. Numbers
 * and texts sit in two arrays read with the same index, and GetAvlSlots sets those numbers against
 * the player's coins without changing either.
 */
#include "ui/shop/IAPManager.h"

#include "player/PlayersManager.h"

namespace {

// Upgrade levels 3 to 8 have a price of their own; the offers numbered past
// the levels (the video reward and the bonuses) have fixed prices.
constexpr int kFirstPricedLevel = 3;
constexpr int kTopLevel = 8;
// Entry 0 belongs to level 3 and entry 5 to level 8, so level 4 gives 5000. Keep this array and
// the text array at six matching entries, or the lookup runs past the end.
constexpr int kLevelPrices[] = {2000, 5000, 10000, 20000, 30000, 50000};
const char* const kLevelPriceTexts[] = {"2,000", "5,000", "10,000", "20,000", "30,000", "50,000"};
constexpr int kFirstBonusId = 12;
constexpr int kLastBonusId = 15;
constexpr int kRewardPrice = 1000;
constexpr int kBonusPrice = 500;

int Price(int level)
{
    if (level < kFirstPricedLevel)
        return 0;
    if (level <= kTopLevel)
        return kLevelPrices[level - kFirstPricedLevel];
    if (level < kFirstBonusId)
        return kRewardPrice;
    // Ids 12 to 15 share the bonus price; a higher one gives 0.
    return level <= kLastBonusId ? kBonusPrice : 0;
}

std::string PriceText(int level)
{
    if (level < kFirstPricedLevel)
        return "";
    if (level <= kTopLevel)
        return kLevelPriceTexts[level - kFirstPricedLevel];
    return "0";
}

// From 200 coins two bonuses count as affordable, from 300 and 400 one more
// each.
constexpr int kBonusStepPair = 200;
constexpr int kBonusSteps[] = {300, 400};

} // namespace

IAPManager* IAPManager::Instance()
{
    static IAPManager manager;
    return &manager;
}

int IAPManager::GetHPrice(int level) const
{
    return Price(level);
}

int IAPManager::GetWPrice(int level) const
{
    return Price(level);
}

std::string IAPManager::GetHPriceS(int level) const
{
    return PriceText(level);
}

std::string IAPManager::GetWPriceS(int level) const
{
    return PriceText(level);
}

int GetAvlSlots()
{
    const PlayersManager* players = PlayersManager::Instance();
    if (!players)
        return 0;
    const IAPManager* prices = IAPManager::Instance();
    const int n = players->tcoins;
    int count = 0;
    // The level test is needed beside the price: level 8 still has a price, 50000, but cannot be
    // raised.
    if (n >= prices->GetHPrice(players->hslots) && players->hslots < kTopLevel)
        ++count;
    if (n >= prices->GetWPrice(players->wslots) && players->wslots < kTopLevel)
        ++count;
    if (n >= kBonusStepPair)
        count += 2;
    for (int step : kBonusSteps)
        if (n >= step)
            ++count;
    return count;
}
