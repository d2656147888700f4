#include "Map/CrackSchedule.h"

namespace Map {

bool CrackSchedule::IsGeodeName(std::string_view objectName) {
    return objectName == "g1+" || objectName == "g2+" || objectName == "g3+";
}

int CrackSchedule::PictureIndex(int16_t strength, int16_t defaultStrength, bool geode) {
    const int32_t percent = int32_t{strength} * 100 / int32_t{defaultStrength};
    if (geode) {
        // A geode shows a clear crack from its first hit on; its finest crack comes at 40..45 %.
        if (percent > 45) return 1;
        if (percent >= 40 && percent <= 45) return 0;
        if (percent >= 30 && percent <= 39) return 1;
        if (percent >= 15 && percent <= 29) return 2;
        if (percent >= 10 && percent <= 14) return 3;
        return Keep;
    }
    if (percent >= 85) return 0;
    if (percent >= 55) return 1;
    if (percent >= 25) return 2;
    return Keep;
}

}  // namespace Map
