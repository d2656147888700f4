#pragma once
#include <string>
#include <string_view>

namespace cv::utf8 {

/// Code points of UTF-8 text; a malformed byte reads as U+FFFD, so untrusted text never stops a label.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace cv::utf8
