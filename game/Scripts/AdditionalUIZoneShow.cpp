#include "AdditionalUIZoneShow.h"

#include "core/SceneObject.h"

void AdditionalUIZoneShow::OnTriggerEnter2D(const cv::Contact2D& contact) {
    if (contact.otherTag == "Player") Show(true);
}

void AdditionalUIZoneShow::OnTriggerExit2D(const cv::Contact2D& contact) {
    if (contact.otherTag == "Player") Show(false);
}

void AdditionalUIZoneShow::Show(bool visible) {
    // The shelter's parts are built by other templates and may be missing from a trimmed scene.
    for (const cv::Ref<cv::SceneObject>& part : {resourcesCanvas, hpBar, bulletCountText})
        if (part) part->SetActive(visible);
}
