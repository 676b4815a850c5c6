// The error that fails a configuration load: a row lacks a key, or a value is not of its
// field's kind.
//
// The reader names the field by its path inside the row ("effect[1].search_target.count") and
// says what was expected and what was found. Whoever knows more on the way out adds it in front
// (the table its row index and id, the loader its file), so the message an author of content
// finally reads says where to look: "tbskill: row 3 (id "s1"): effect[1].rate: expected a
// number, found a string".
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace QuarnConfig {

class ConfigFormatError : public std::exception {
public:
    // An empty path means the row itself (for example a row that is not a JSON object).
    ConfigFormatError(std::string fieldPath, std::string problem);

    const char* what() const noexcept override { return _message.c_str(); }

    const std::string& FieldPath() const { return _fieldPath; }
    const std::string& Problem() const { return _problem; }

    // The failing record was read under parent ("search_target", "effect[1]"): the path gains
    // it in front.
    void NestUnder(std::string_view parent);
    // Prepends "context: " to the message; the field path stays as it is.
    void AddContext(std::string_view context);

private:
    void Compose();

    std::string _fieldPath;
    std::string _problem;
    std::string _context;
    std::string _message;
};

}  // namespace QuarnConfig
