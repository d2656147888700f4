/*
 * Each link handler passes its own constant address to the replaceable openUrl and ignores the
 * returned bool.
 */
#include "Credits.h"

#include "platform/DeviceInfo.h"

namespace Menu {

Credits::Credits() : openUrl(&cv::DeviceInfo::OpenUrl) {}

void Credits::GitHub() { openUrl(GitHubUrl); }

void Credits::Telegram() { openUrl(TelegramUrl); }

void Credits::PlayMarket() { openUrl(PlayMarketUrl); }

}  // namespace Menu
