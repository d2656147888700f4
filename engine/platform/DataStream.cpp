/*
 * Ties an SDL stream to the memory it reads from. A move nulls the giver's stream pointer, so one
 * object at a time is left to close it, and Close does nothing on an empty one.
 */
#include "platform/DataStream.h"

#include <SDL.h>

#include <utility>

namespace cv {

DataStream::DataStream(SDL_RWops* stream, std::shared_ptr<const void> backing)
    : stream_(stream), backing_(std::move(backing)) {}

DataStream::~DataStream() { Close(); }

DataStream::DataStream(DataStream&& other) noexcept
    : stream_(std::exchange(other.stream_, nullptr)), backing_(std::move(other.backing_)) {}

DataStream& DataStream::operator=(DataStream&& other) noexcept {
    // Without this test a self-move would close the very stream it should keep.
    if (this != &other) {
        Close();
        stream_ = std::exchange(other.stream_, nullptr);
        backing_ = std::move(other.backing_);
    }
    return *this;
}

void DataStream::Close() {
    if (stream_) SDL_RWclose(std::exchange(stream_, nullptr));  // before the bytes it reads go
    backing_.reset();
}

}  // namespace cv
