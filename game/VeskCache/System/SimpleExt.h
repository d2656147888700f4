#pragma once
#include <array>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace QRV::Global::System {

/// Small tests on collections and values.
struct SimpleExt {
    template <class T>
    static bool IsNull(const std::vector<T>& list) { return list.empty(); }
    template <class T, class... Rest>
    static bool IsNull(const std::unordered_set<T, Rest...>& set) { return set.empty(); }
    template <class T, std::size_t N>
    static bool IsNull(const std::array<T, N>& array) { return array.empty(); }

    /// Ordinal equality; two missing strings are equal, a missing and a present one are not.
    static bool IsEqual(const std::optional<std::string>& s1, const std::optional<std::string>& s2) { return s1 == s2; }
    static bool IsEqual(const std::string& s1, const std::string& s2) { return s1 == s2; }
    /// Exact, without tolerance.
    static bool IsEqual(float f1, float f2) { return f1 == f2; }
    static bool IsEqual(int i1, int i2) { return i1 == i2; }
};

}  // namespace QRV::Global::System
