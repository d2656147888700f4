/*
 * Compares the shop's selection with its own button in LateUpdate and switches the frame only on a
 * difference.
 */
#include "BoostSelectionFrame.h"

#include "Boost.h"
#include "Improvements.h"
#include "core/SceneObject.h"

void BoostSelectionFrame::LateUpdate() {
    const Boost* mine = boost.Get();
    // Testing mine first keeps an unset boost from matching an empty selection.
    const bool selected = mine && Improvements::Instance && Improvements::Instance->Selection() == mine;
    if (frame->ActiveSelf() != selected) frame->SetActive(selected);
}
