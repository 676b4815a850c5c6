// The field mapper of the line-per-record records: a list of (JSON key, member) pairs per record
// type that fills a record's public fields from one JSON object, by exact key.
//
// Keys the map does not name are ignored; a key that is missing or null leaves its field at the
// default. A present value must fit its field (CfgValueReader); otherwise Decode throws
// QuarnConfig::ConfigFormatError naming the field. A JSON text that is not an object is refused
// the same way.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "config/CfgValueReader.h"
#include "config/ConfigFormatError.h"
#include "config/JsonNode.h"

template <typename T>
class CfgFieldMap {
public:
    template <typename F>
    CfgFieldMap& Field(std::string_view name, F T::*member) {
        _fields.push_back({std::string(name), [member, key = std::string(name)](
                                                  const QuarnConfig::JsonNode& value, T& record) {
                               CfgValueReader::Read(value, key, record.*member);
                           }});
        return *this;
    }

    void Decode(const QuarnConfig::JsonNode& object, T& record) const {
        if (!object.is_object()) {
            throw QuarnConfig::ConfigFormatError(
                "", "a record is a JSON object, found " + std::string(object.type_name()));
        }
        for (const Entry& field : _fields) {
            auto it = object.find(field.name);
            if (it == object.end() || it->is_null())
                continue;
            field.read(*it, record);
        }
    }

private:
    struct Entry {
        std::string name;
        std::function<void(const QuarnConfig::JsonNode&, T&)> read;
    };
    std::vector<Entry> _fields;
};
