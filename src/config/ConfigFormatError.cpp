#include "config/ConfigFormatError.h"

#include <utility>

namespace QuarnConfig {

ConfigFormatError::ConfigFormatError(std::string fieldPath, std::string problem)
    : _fieldPath(std::move(fieldPath)), _problem(std::move(problem)) {
    Compose();
}

void ConfigFormatError::NestUnder(std::string_view parent) {
    if (_fieldPath.empty()) {
        _fieldPath = parent;
    } else {
        _fieldPath.insert(0, ".");
        _fieldPath.insert(0, parent);
    }
    Compose();
}

void ConfigFormatError::AddContext(std::string_view context) {
    _context.insert(0, ": ");
    _context.insert(0, context);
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
