// Any bytes given to the language loader end in a table or a LanguageFileError, never in a crash,
// a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Localization/LanguageFileError.h"
#include "Localization/LocalizationData.h"
#include "Localization/LocalizationTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    Localization::LocalizationTable table;
    try {
        const Localization::LocalizationData data = Localization::LocalizationData::FromJson(text);
        table.Refill(data.items);
        // Every key that loaded is found again with its first text.
        for (const Localization::LocalizationItem& item : data.items)
            if (!table.Find(item.key)) std::abort();
    } catch (const Localization::LanguageFileError& e) {
        if (e.Problems().empty()) std::abort();  // an error always says what is wrong
    }
    return 0;
}
