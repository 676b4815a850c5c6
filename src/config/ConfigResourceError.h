// The error of a configuration resource that cannot be read as a whole: a table or record file
// that does not exist, a table that is not valid JSON, a record file with a line that is not
// "id=json". The message starts with the resource path ("TextAsset/JsonConfig/tbskill: ...").
#pragma once

#include <stdexcept>
#include <string>

class ConfigResourceError : public std::runtime_error {
public:
    explicit ConfigResourceError(const std::string& what) : std::runtime_error(what) {}
};
