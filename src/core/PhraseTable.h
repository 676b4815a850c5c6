// The phrase table of the language manager: tab-separated text, one phrase per line.
//
// Lines are split at "\r\n", "\r" or "\n". The first line is the header: every column (the
// first included) names a language and gets a new empty map, replacing any earlier map of that
// name; the language columns are spelled as LanguageTypeName spells them. Every later line is
// key, then one text per language column. A line is skipped when its key is empty, begins with
// "#", or is "no" in any letter case. Columns beyond the header's are ignored; a shorter line
// fills only the languages it has; a later line with the same key replaces the earlier text.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// Language name -> phrase key -> text.
using LanguagePhrases =
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

class PhraseTable {
public:
    static void Read(std::string_view content, LanguagePhrases& phrases);
};
