/*
 * Numbers each drawable from one shared counter as it is constructed.
 */
#include "render/WorldDrawable.h"

namespace cv {

WorldDrawable::WorldDrawable() {
    static uint64_t next = 0;
    creationIndex_ = next++;
}

}  // namespace cv
