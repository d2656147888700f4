/*
 * The answers are fixed at compile time: the compiler's predefined macros select the processor
 * name, and CV_BUILD_ID supplies the build id.
 */
#include "BuildFacts.h"

#include "BuildId.h"

namespace app {

std::string_view BuildFacts::Processor() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "aarch64";
#elif defined(__i386__)
    return "i386";
#elif defined(__arm__)
    return "arm";
#elif defined(__riscv) && __riscv_xlen == 64
    return "riscv64";
#else
    return "unknown";
#endif
}

std::string_view BuildFacts::Id() { return CV_BUILD_ID; }

}  // namespace app
