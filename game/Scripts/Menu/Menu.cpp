/*
 * Resets the time scale on entry and turns the two button clicks into a panel activation and a
 * quit request.
 */
#include "Menu.h"

#include "core/SceneObject.h"
#include "core/Time.h"
#include "platform/QuitRequest.h"

namespace Menu {

void Menu::Start() { cv::Time::SetTimeScale(1.0f); }

void Menu::OnPlayButtonClick() { landingSettingsPanel->SetActive(true); }

void Menu::OnExitButtonClick() { cv::RequestQuit(); }

}  // namespace Menu
