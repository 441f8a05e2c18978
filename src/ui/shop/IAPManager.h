#pragma once

#include <string>

// The shop's coin price table: the price of raising a heart-slot or a
// water-slot level by one from the given level, and of a stored bonus by
// its offer id, as a number and as the text the shop shows. Both upgrades
// share one table. Created on first use.
class IAPManager {
public:
    static IAPManager* Instance();

    int GetHPrice(int level) const;
    int GetWPrice(int level) const;
    std::string GetHPriceS(int level) const;
    std::string GetWPriceS(int level) const;

private:
    IAPManager() = default;
};

// How many of the shop's offers the player's coins pay for: each slot
// upgrade not yet at its top level, and the bonuses by the coins' steps.
int GetAvlSlots();
