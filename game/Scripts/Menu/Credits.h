#pragma once
#include <functional>
#include <string_view>

#include "core/Behaviour.h"

namespace Menu {

/// The credits' three links, opened in the system's browser or the app that handles them.
class Credits final : public cv::Behaviour {
public:
    /// Our pages: the source-hosting profile, the messenger channel and the app-store developer page.
    static constexpr std::string_view GitHubUrl = "https://cindervault.example/github";
    static constexpr std::string_view TelegramUrl = "https://cindervault.example/telegram";
    static constexpr std::string_view PlayMarketUrl = "https://cindervault.example/play";

    /// Hands an address to the system; the platform's web-link opener unless a test listens instead.
    std::function<bool(std::string_view)> openUrl;

    Credits();

    void GitHub();
    void Telegram();
    void PlayMarket();
};

}  // namespace Menu
