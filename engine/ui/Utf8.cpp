/*
 * Converts text between UTF-8 bytes and code points. Decode takes the length of a character from
 * its lead byte and folds in six bits from each continuation byte; Encode does the reverse,
 * choosing one to four bytes by the size of the value. Both put U+FFFD in place of values above
 * 0x10FFFF.
 */
#include "ui/Utf8.h"

namespace cv::utf8 {

namespace {
constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // Each pass consumes at least one byte and adds one code point, so this capacity is never
    // exceeded.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        if (i + extra >= text.size()) {  // cut off mid-character
            // The whole cut-off tail gives a single mark: for the two bytes E2 82, extra is 2 and
            // 0 + 2 >= 2 ends the loop.
            out.push_back(Replacement);
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(c)) {
                valid = false;
                break;
            }
            // E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!valid) {
            out.push_back(Replacement);
            // Only the lead is skipped, so the byte that broke the sequence is read again as a
            // lead: C3 41 gives U+FFFD, then 'A'.
            ++i;
            continue;
        }
        // Four-byte forms carry 21 bits and can reach 0x1FFFFF, hence the bound.
        out.push_back(cp > 0x10FFFF ? Replacement : cp);
        i += extra + 1;
    }
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp > 0x10FFFF) cp = Replacement;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace cv::utf8
