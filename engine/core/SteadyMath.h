#pragma once

namespace cv::math {

// Trigonometry that gives the same bits on every processor and C library. The simulation turns
// bodies, aims and shapes walls with these, so a seed plays the same game everywhere: the C
// library's own functions may differ in the last bit between builds of it (and between processors).
// They use nothing but IEEE additions, multiplications, divisions and square roots, which round the
// same way everywhere once the compiler is told not to fuse them (-ffp-contract=off). Results lie
// within an ulp of the true value; drawing-only code may keep the C library's.

float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
/// The angle of (x, y) in (-pi, pi], as std::atan2 has it, signed zeros and infinities included.
float Atan2(float y, float x);
/// In [0, pi] for a value in [-1, 1]; NaN outside.
float Acos(float value);

}  // namespace cv::math
