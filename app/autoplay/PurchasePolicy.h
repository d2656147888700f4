#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app::autoplay {

/// Resource counts: a wallet or a price.
struct Resources {
    int gold = 0;
    int raspberyl = 0;
    int sapphire = 0;
};

/// The next improvement of one chain, as the shop shows it.
struct Offer {
    std::string kind;     // the chain's kind, e.g. "drill"
    int step = 0;         // 0 for the chain's first improvement
    std::string control;  // the shop button that selects it
    Resources price;
};

/// Which improvement to buy: of the steps the wallet can pay while keeping a reserve of what the step
/// costs (a gold for the magazine, a sapphire for a repair), the earliest step of any chain or the
/// cheapest (fewest resources in all), chains in the order of `priority` on a tie.
class PurchasePolicy {
public:
    enum class Pick { EarliestStep, Cheapest };

    PurchasePolicy(std::vector<std::string> priority, Resources reserve, Pick pick = Pick::EarliestStep)
        : priority_(std::move(priority)), reserve_(reserve), pick_(pick) {}

    /// The offer to buy now, or nullopt to keep the wallet.
    std::optional<Offer> Choose(const std::vector<Offer>& offers, Resources wallet) const;

private:
    int Rank(const std::string& kind) const;

    std::vector<std::string> priority_;
    Resources reserve_;
    Pick pick_;
};

}  // namespace app::autoplay
