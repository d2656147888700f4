#pragma once
#include <string_view>

namespace app {

/// What this executable was built for and from, for a recording to say where it was made.
struct BuildFacts {
    /// The processor architecture the game was compiled for ("x86_64", "aarch64", ...).
    static std::string_view Processor();
    /// The commit the game was built from ("unknown" when built outside a git clone).
    static std::string_view Id();
};

}  // namespace app
