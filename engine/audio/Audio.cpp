#include "audio/Audio.h"

#include "audio/NullBackend.h"

namespace cv {

std::unique_ptr<AudioBackend>& Audio::Slot() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullBackend>();
    return backend;
}

void Audio::Install(std::unique_ptr<AudioBackend> backend) {
    // The old backend goes first, so a device is closed before the next one opens.
    Slot().reset();
    Slot() = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

AudioBackend& Audio::Backend() { return *Slot(); }

}  // namespace cv
