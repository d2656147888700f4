/*
 * Forwards to the owning scene object, so owner_ must be set before these are called.
 */
#include "Component.h"

#include "SceneObject.h"

namespace cv {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
const std::string& Component::Name() const { return owner_->Name(); }
Engine& Component::GetEngine() const { return owner_->GetEngine(); }

}  // namespace cv
