/*
 * Start must run before either highlight method is called, because both use the outline it looks
 * up.
 */
#include "Planet.h"

#include "core/SceneObject.h"
#include "ui/Outline.h"

namespace Menu {

void Planet::Start() {
    _outline = GetComponent<cv::Outline>();
    if (planetID == -1) ActivatePlanet();
}

void Planet::ActivatePlanet() { _outline->SetEnabled(true); }

void Planet::DeactivatePlanet() { _outline->SetEnabled(false); }

}  // namespace Menu
