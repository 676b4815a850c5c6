/*
 * Builds the message of a failed load from context, field path and problem, and composes it anew
 * after each change as the error travels outwards.
 */
#include "config/ConfigFormatError.h"

#include <utility>

namespace QuarnConfig {

ConfigFormatError::ConfigFormatError(std::string fieldPath, std::string problem)
    : _fieldPath(std::move(fieldPath)), _problem(std::move(problem)) {
    Compose();
}

// Call it from the innermost record outwards: "rate" nested under "effect[1]" becomes
// "effect[1].rate".
void ConfigFormatError::NestUnder(std::string_view parent) {
    std::string path(parent);
    if (!_fieldPath.empty()) {
        path += '.';
        path += _fieldPath;
    }
    _fieldPath = std::move(path);
    Compose();
}

void ConfigFormatError::AddContext(std::string_view context) {
    std::string joined(context);
    joined += ": ";
    joined += _context;
    _context = std::move(joined);
    Compose();
}

void ConfigFormatError::Compose() {
    _message = _context;
    if (!_fieldPath.empty()) {
        _message += _fieldPath;
        _message += ": ";
    }
    _message += _problem;
}

}  // namespace QuarnConfig
