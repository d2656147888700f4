#pragma once
#include <string>
#include <vector>

namespace cv {

/// What an interstitial request tells the network besides the ad unit.
class AdRequest {
public:
    AdRequest& AddKeyword(std::string keyword) {
        keywords_.push_back(std::move(keyword));
        return *this;
    }
    const std::vector<std::string>& Keywords() const { return keywords_; }

private:
    std::vector<std::string> keywords_;
};

}  // namespace cv
