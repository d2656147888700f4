/*
 * Keeps a button's description in step with the language through an event subscription made in
 * Start and dropped in OnDestroy; clicks are passed on to Improvements.
 */
#include "Boost.h"

#include "Improvements.h"
#include "Localization/LocalizationManager.h"
#include "ui/Button.h"

using Localization::LocalizationManager;

void Boost::Start() {
    LocalizationManager::Instance->OnLanguageChanged.Subscribe({*this, &Boost::UpdateDescription});
    _subscribed = true;
    UpdateDescription();
    if (id != 0) button->SetInteractable(false);
}

void Boost::OnDestroy() {
    // The flag covers an object destroyed before its Start ran, the second test a manager that is
    // already gone.
    if (_subscribed && LocalizationManager::Instance)
        LocalizationManager::Instance->OnLanguageChanged.Unsubscribe({*this, &Boost::UpdateDescription});
}

void Boost::UpdateDescription() { description = LocalizationManager::Instance->GetLocalizedValue(boostType); }

void Boost::Select() { Improvements::Instance->OnBoostButtonClick(*this); }
