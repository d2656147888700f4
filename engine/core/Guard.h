#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "Log.h"

namespace cv {

/// Runs one hook, handler, click or routine step; an exception escaping it is logged at error level
/// with the object's name and does not reach the caller, so the rest of the frame goes on.
template <class F>
void GuardedCall(std::string_view objectName, std::string_view what, F&& f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of '" + std::string(objectName) + "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of '" + std::string(objectName) + "' failed with an unknown exception");
    }
}

}  // namespace cv
