/*
 * Names the places text can take across and down its rectangle.
 */
#pragma once
#include <cstdint>

namespace cv {

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

}  // namespace cv
