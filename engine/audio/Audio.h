#pragma once
#include <memory>

#include "audio/AudioBackend.h"

namespace cv {

/// The process-wide backend that audio sources play through; silent (NullBackend) until one is
/// installed.
class Audio {
public:
    /// Replaces the backend; nullptr restores the silent one. Install before sources play (voices of
    /// the old backend read as ended) and install nullptr before SDL_Quit.
    static void Install(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Backend();

private:
    static std::unique_ptr<AudioBackend>& Slot();
};

}  // namespace cv
