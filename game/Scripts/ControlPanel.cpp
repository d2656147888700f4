/*
 * Switches two buttons together as the "Player" tag enters or leaves the trigger; Awake publishes
 * the object as Instance so that other scripts can switch them too.
 */
#include "ControlPanel.h"

#include "core/SceneObject.h"

void ControlPanel::Awake() { Instance = this; }

void ControlPanel::OnTriggerEnter2D(const cv::Contact2D& contact) {
    if (contact.otherTag == "Player") SetControlButtonsActive(true);
}

void ControlPanel::OnTriggerExit2D(const cv::Contact2D& contact) {
    if (contact.otherTag == "Player") SetControlButtonsActive(false);
}

void ControlPanel::SetControlButtonsActive(bool state) {
    impOpenButton->SetActive(state);
    battleModeButton->SetActive(state);
}
