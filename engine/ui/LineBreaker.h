#pragma once
#include <string_view>
#include <vector>

namespace cv {

/// Where a line of text may end, by the writing rules of the scripts it holds: words of Latin,
/// Cyrillic and Korean text end at spaces (Korean words are never cut between syllables); Japanese
/// and Chinese may break between characters, but not inside a katakana word, no line starts with
/// closing punctuation, the long vowel mark or a small kana, and none ends with an opening bracket. No-break spaces (U+00A0,
/// U+202F) hold a number to its unit, and digits stay with the characters they touch.
class LineBreaker {
public:
    /// One flag per code point: true where a line may start at that code point. The first is never
    /// one. A line may also start after a hard line break ('\n'), which the layout handles itself.
    static std::vector<bool> BreaksBefore(std::u32string_view text);
    /// One flag per code point: true where a grapheme (what the reader sees as one character) starts.
    /// A word too long for any line is cut only there.
    static std::vector<bool> GraphemeStarts(std::u32string_view text);
    /// Spaces that a line may end at; they are not drawn at the end of a wrapped line.
    static bool IsBreakingSpace(char32_t cp);
};

}  // namespace cv
