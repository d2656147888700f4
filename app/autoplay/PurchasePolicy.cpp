#include "PurchasePolicy.h"

#include <algorithm>

namespace app::autoplay {

int PurchasePolicy::Rank(const std::string& kind) const {
    const auto at = std::find(priority_.begin(), priority_.end(), kind);
    return static_cast<int>(at - priority_.begin());  // unlisted kinds come last
}

std::optional<Offer> PurchasePolicy::Choose(const std::vector<Offer>& offers, Resources wallet) const {
    // The reserve holds back only what the price asks for: a wallet short of sapphire still buys
    // what costs none.
    const auto pays = [](int have, int price, int keep) { return price == 0 || have - price >= keep; };
    const auto affordable = [&](const Offer& o) {
        return pays(wallet.gold, o.price.gold, reserve_.gold) &&
               pays(wallet.raspberyl, o.price.raspberyl, reserve_.raspberyl) &&
               pays(wallet.sapphire, o.price.sapphire, reserve_.sapphire);
    };
    const auto order = [&](const Offer& o) {
        return pick_ == Pick::Cheapest ? o.price.gold + o.price.raspberyl + o.price.sapphire : o.step;
    };
    const Offer* best = nullptr;
    for (const Offer& o : offers) {
        if (!affordable(o)) continue;
        if (!best || order(o) < order(*best) || (order(o) == order(*best) && Rank(o.kind) < Rank(best->kind))) best = &o;
    }
    if (!best) return std::nullopt;
    return *best;
}

}  // namespace app::autoplay
