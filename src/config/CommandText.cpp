/*
 * Reads battle command text in two steps: Split cuts the text into pieces, then Read turns one
 * piece into a name, arguments and perhaps a dangling name. Read walks the piece with one position
 * that Token advances, and Token's way of leaving it beyond the text tells Read that no blank
 * followed. Change2StringArray and ParseInt work on their own and keep no state.
 */
#include "config/CommandText.h"

#include <algorithm>
#include <charconv>

namespace {

// The token from pos up to the next `end` (or the end of the text); pos moves past the `end`, so
// it lies beyond the text when the token ran to the end.
std::string Token(std::string_view text, std::size_t& pos, char end) {
    if (pos >= text.size()) {
        // Size plus one marks the end here as well, so a caller tests pos > size in both cases.
        pos = text.size() + 1;
        return "";
    }
    std::size_t stop = text.find(end, pos);
    if (stop == std::string_view::npos)
        stop = text.size();
    std::string token(text.substr(pos, stop - pos));
    pos = stop + 1;
    return token;
}

}  // namespace

// The pieces are views into text, so the caller must keep it alive. "a  b  " gives "a" and "b": a
// separator at the very end adds no empty piece, and an empty text gives none at all.
std::vector<std::string_view> CommandText::Split(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("  ", start);
        if (end == std::string_view::npos)
            end = text.size();
        pieces.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return pieces;
}

CommandText::Command CommandText::Read(std::string_view piece) {
    Command command;
    std::size_t pos = 0;
    command.name = Token(piece, pos, ' ');
    while (pos < piece.size()) {
        // "atk --n" has 7 characters and leaves pos at 8, so "--n" dangles; "atk --n " has 8 and
        // also leaves pos at 8, so "--n" becomes an argument with an empty value.
        std::string name = Token(piece, pos, ' ');
        // No blank after the name: the text ends without the argument's value.
        if (pos > piece.size()) {
            command.dangling = std::move(name);
            break;
        }
        std::string value;
        if (pos < piece.size() && piece[pos] == '(') {
            ++pos;
            value = Token(piece, pos, ')');
        } else {
            value = Token(piece, pos, ' ');
        }
        // Matters only for a value that ended at a blank, such as "5)", which becomes "5"; the
        // bracketed form already stopped before its ")".
        std::erase(value, ')');
        command.args.emplace_back(std::move(name), std::move(value));
    }
    return command;
}

// Unlike Split, this keeps an empty piece at the end: "a,,b," split at ',' gives "a", "", "b", "",
// and an empty text gives one empty piece.
std::vector<std::string> CommandText::Change2StringArray(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool CommandText::ParseInt(std::string_view text, int32_t& out) {
    // std::from_chars takes a minus sign but no plus sign, so the plus is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return false;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "99999999999" sets ec because it overflows, while "12a" parses as 12
    // but stops short of the end. On failure out keeps its old value.
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    out = value;
    return true;
}
