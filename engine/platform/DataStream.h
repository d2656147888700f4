#pragma once
#include <memory>

struct SDL_RWops;

namespace cv {

/// One open file of the game's data, read through SDL's stream interface, which every reader of
/// pieces (fonts, streamed music) understands and which also reads a phone's packaged assets. It
/// owns the stream and whatever the stream reads from (the bytes of an archive's entry), and closes
/// the stream once, when it goes.
class DataStream {
public:
    DataStream() = default;
    /// Takes the stream; `backing` is kept alive for as long as the stream may read it.
    explicit DataStream(SDL_RWops* stream, std::shared_ptr<const void> backing = {});
    ~DataStream();
    DataStream(DataStream&& other) noexcept;
    DataStream& operator=(DataStream&& other) noexcept;
    DataStream(const DataStream&) = delete;
    DataStream& operator=(const DataStream&) = delete;

    explicit operator bool() const { return stream_ != nullptr; }
    /// The stream, for reading and seeking; it must not be closed by its user.
    SDL_RWops* Stream() const { return stream_; }

private:
    void Close();

    SDL_RWops* stream_ = nullptr;
    std::shared_ptr<const void> backing_;
};

}  // namespace cv
