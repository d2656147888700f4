#include "ui/LineBreaker.h"

#include <algorithm>
#include <array>

namespace cv {

namespace {

bool Between(char32_t cp, char32_t first, char32_t last) { return cp >= first && cp <= last; }

/// Hangul syllables and jamo: Korean puts spaces between words, so it breaks only there.
bool IsHangul(char32_t cp) {
    return Between(cp, 0xAC00, 0xD7AF) || Between(cp, 0x1100, 0x11FF) || Between(cp, 0x3130, 0x318F) ||
           Between(cp, 0xA960, 0xA97F) || Between(cp, 0xD7B0, 0xD7FF) || Between(cp, 0xFFA0, 0xFFDC);
}

/// Han, kana, CJK punctuation and full-width forms (half-width Hangul among them, which the Korean
/// rule below keeps whole): text written without spaces between words.
bool IsIdeographic(char32_t cp) {
    return Between(cp, 0x2E80, 0x2FDF) || Between(cp, 0x3000, 0x303F) || Between(cp, 0x3040, 0x30FF) ||
           Between(cp, 0x31F0, 0x31FF) || Between(cp, 0x3200, 0x33FF) || Between(cp, 0x3400, 0x4DBF) ||
           Between(cp, 0x4E00, 0x9FFF) || Between(cp, 0xF900, 0xFAFF) || Between(cp, 0xFE30, 0xFE4F) ||
           Between(cp, 0xFF00, 0xFFEF) || Between(cp, 0x20000, 0x3FFFF);
}

/// Katakana and its long vowel mark, but not the middle dot that stands between words: a run of
/// them is one borrowed word (ジェットパック), kept whole like a word between spaces.
bool IsKatakanaWord(char32_t cp) {
    return (Between(cp, 0x30A1, 0x30FF) && cp != 0x30FB) || Between(cp, 0x31F0, 0x31FF) || Between(cp, 0xFF66, 0xFF9F);
}

bool IsDigit(char32_t cp) { return Between(cp, U'0', U'9') || Between(cp, 0xFF10, 0xFF19); }

/// Letters of the alphabetic scripts the game's fonts draw (Latin, Greek, Cyrillic and their
/// extensions), between which a hyphen may end a line.
bool IsLetter(char32_t cp) {
    return Between(cp, U'A', U'Z') || Between(cp, U'a', U'z') || (Between(cp, 0xC0, 0x52F) && cp != 0xD7 && cp != 0xF7);
}

/// May not start a line: closing brackets and quotes, stops and commas, iteration and prolonged
/// sound marks, small kana, and the same in half width.
constexpr std::u32string_view NoLineStart =
    U"、。，．・：；？！゛゜ヽヾゝゞ々〻ー‐゠–〜～…‥"
    U"）］｝」』】〕〉》〙〗〟’”｠»)]},.:;!?%"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"｡｣､･ｰｧｨｩｪｫｬｭｮｯﾞﾟ";
/// May not end a line: opening brackets and quotes.
constexpr std::u32string_view NoLineEnd = U"（［｛「『【〔〈《〘〖〝‘“｟«([{｢";

bool In(std::u32string_view set, char32_t cp) { return set.find(cp) != std::u32string_view::npos; }

bool IsHyphen(char32_t cp) { return cp == U'-' || cp == 0x2010; }

/// Marks, selectors and joiners that belong to the character before them.
bool ExtendsGrapheme(char32_t cp) {
    return Between(cp, 0x0300, 0x036F) || Between(cp, 0x0483, 0x0489) || Between(cp, 0x1AB0, 0x1AFF) ||
           Between(cp, 0x1DC0, 0x1DFF) || Between(cp, 0x20D0, 0x20FF) || Between(cp, 0xFE00, 0xFE0F) ||
           Between(cp, 0xFE20, 0xFE2F) || Between(cp, 0x3099, 0x309A) || Between(cp, 0xFF9E, 0xFF9F) ||
           Between(cp, 0x1160, 0x11FF) || Between(cp, 0xD7B0, 0xD7FF) || Between(cp, 0x1F3FB, 0x1F3FF) ||
           Between(cp, 0xE0100, 0xE01EF) || cp == 0x200D;
}

/// Whether a line may start at `next`, coming straight after `previous` (neither a space).
bool MayBreakBetween(char32_t previous, char32_t next) {
    if (In(NoLineStart, next) || In(NoLineEnd, previous)) return false;
    if (IsHyphen(previous)) return false;  // decided by the caller, which sees the letter before it
    if (!IsIdeographic(previous) && !IsIdeographic(next)) return false;
    // Korean keeps a word whole even when it holds Han characters; a number keeps its unit.
    if (IsHangul(previous) || IsHangul(next)) return false;
    if (IsDigit(previous) || IsDigit(next)) return false;
    return !(IsKatakanaWord(previous) && IsKatakanaWord(next));
}

}  // namespace

bool LineBreaker::IsBreakingSpace(char32_t cp) {
    return cp == U' ' || cp == 0x3000 || cp == 0x1680 || Between(cp, 0x2000, 0x2006) || Between(cp, 0x2008, 0x200B) ||
           cp == 0x205F;
}

std::vector<bool> LineBreaker::BreaksBefore(std::u32string_view text) {
    std::vector<bool> breaks(text.size(), false);
    const std::vector<bool> graphemes = GraphemeStarts(text);
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!graphemes[i]) continue;
        const char32_t previous = text[i - 1];
        const char32_t next = text[i];
        if (IsBreakingSpace(next) || next == U'\n' || previous == U'\n') continue;
        if (IsBreakingSpace(previous)) {
            breaks[i] = true;
        } else if (IsHyphen(previous)) {
            breaks[i] = i >= 2 && IsLetter(text[i - 2]) && IsLetter(next);
        } else {
            breaks[i] = MayBreakBetween(previous, next);
        }
    }
    return breaks;
}

std::vector<bool> LineBreaker::GraphemeStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size(), true);
    for (std::size_t i = 1; i < text.size(); ++i)
        starts[i] = !ExtendsGrapheme(text[i]) && text[i - 1] != 0x200D && !(text[i - 1] == U'\r' && text[i] == U'\n');
    return starts;
}

}  // namespace cv
