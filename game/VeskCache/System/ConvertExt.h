#pragma once

namespace QRV::Global::System {

/// Small conversions between bools and numbers.
struct ConvertExt {
    static constexpr int ToInt(bool b) { return b ? 1 : 0; }
    /// Truncates toward zero.
    static constexpr int ToInt(float f) { return static_cast<int>(f); }
    /// True only for exactly 1.
    static constexpr bool ToBool(int i) { return i == 1; }
    static constexpr bool ToBool(float f) { return f == 1.0f; }
};

}  // namespace QRV::Global::System
