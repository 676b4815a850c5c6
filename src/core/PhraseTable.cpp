/*
 * Turns tab-separated text into one phrase map per language. Read cuts the content into lines and
 * each line into columns, takes the first line as the languages, and stores later lines under
 * them. The pieces are views into the caller's buffer, so text is copied when it goes into the
 * maps and the buffer must stay alive during the call.
 */
#include "core/PhraseTable.h"

#include <vector>

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the second half of a "\r\n" pair, so "a\r\nb" gives two lines and no empty
        // one between them.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Added even when empty, so lines[0] exists in Read.
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> columns;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
        columns.push_back(line.substr(start, tab - start));
    }
    columns.push_back(line.substr(start));
    return columns;
}

bool IsSkippedKey(std::string_view key) {
    if (key.empty() || key[0] == '#') return true;
    return key.size() == 2 && (key[0] == 'n' || key[0] == 'N') && (key[1] == 'o' || key[1] == 'O');
}

}  // namespace

void PhraseTable::Read(std::string_view content, LanguagePhrases& phrases) {
    if (content.empty()) return;
    std::vector<std::string_view> lines = SplitLines(content);
    std::vector<std::string_view> header = SplitTabs(lines[0]);
    for (std::string_view column : header) phrases[std::string(column)] = {};

    for (size_t n = 1; n < lines.size(); ++n) {
        std::vector<std::string_view> columns = SplitTabs(lines[n]);
        std::string_view key = columns[0];
        if (IsSkippedKey(key)) continue;
        for (size_t k = 1; k < columns.size() && k < header.size(); ++k) {
            auto language = phrases.find(std::string(header[k]));
            if (language == phrases.end()) continue;
            language->second[std::string(key)] = std::string(columns[k]);
        }
    }
}
