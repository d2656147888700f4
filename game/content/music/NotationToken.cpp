/*
 * Cuts notation text into words, then each word at its first colon into a head and an optional
 * length. Heads are not checked here: "2+:.5" becomes the head "2+" with 0.5 beats, and the parser
 * that uses the token judges the head. Each head is a view into the input, so the text must
 * outlive the tokens.
 */
#include "content/music/NotationToken.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace cv::content {
namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '|';
}

// A leading dot gets a zero in front, so .5 is read as 0.5. Empty text, trailing characters as in
// 1.5x, and zero or negative values all throw.
double parseBeats(std::string_view text) {
    std::string padded = text.starts_with('.') ? "0" + std::string(text) : std::string(text);
    double value = 0.0;
    auto [end, error] = std::from_chars(padded.data(), padded.data() + padded.size(), value);
    if (error != std::errc() || end != padded.data() + padded.size() || value <= 0.0) {
        throw std::invalid_argument("bad length: " + std::string(text));
    }
    return value;
}

}  // namespace

std::vector<NotationToken> NotationToken::split(std::string_view text) {
    std::vector<NotationToken> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSeparator(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !isSeparator(text[end])) ++end;
        std::string_view word = text.substr(i, end - i);
        NotationToken token;
        if (auto colon = word.find(':'); colon != std::string_view::npos) {
            token.head = word.substr(0, colon);
            token.beats = parseBeats(word.substr(colon + 1));
        } else {
            token.head = word;
        }
        tokens.push_back(token);
        i = end;
    }
    return tokens;
}

}  // namespace cv::content
