/*
 * Holds the trait table as a function-local static, built on first use whatever the static
 * initialisation order.
 */
#include "DrivenTraits.h"

namespace QRV::Global::Cache {

std::unordered_map<std::type_index, DrivenTraits>& DrivenTraits::Known() {
    static std::unordered_map<std::type_index, DrivenTraits> known;
    return known;
}

}  // namespace QRV::Global::Cache
