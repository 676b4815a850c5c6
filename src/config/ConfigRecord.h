// The base of every configuration record (namespace QuarnConfig).
//
// Every record class X offers the same members:
// - the JSON constructor X(row): reads each field, in declaration order, from the member whose
//   key is the field's name exactly as written. Every key is required and its value must be of
//   the field's kind; extra keys are ignored and nothing has a default. The first field that
//   fails throws ConfigFormatError, and the half-built record is never seen;
// - the field constructor, one argument per field in declaration order;
// - static DeserializeX(row): a new X from the JSON constructor, for the table that owns it;
// - one read accessor per field, named as the field. Nothing writes a field after construction:
//   rows are shared read-only with every reader for the life of the process;
// - GetTypeId() and the class constant TypeId (see ConfigTypeId.h);
// - ToString(): "{ " and a line feed, then "name:value," and a line feed per field, then "}".
//
// Reading allocates only what the record keeps: each list is reserved once at its element count.
#pragma once

#include <cstdint>
#include <string>

namespace QuarnConfig {

class ConfigRecord {
public:
    virtual ~ConfigRecord() = default;

    virtual std::string ToString() const = 0;
    virtual std::int32_t GetTypeId() const = 0;

protected:
    ConfigRecord() = default;
    ConfigRecord(const ConfigRecord&) = default;
    ConfigRecord(ConfigRecord&&) = default;
    ConfigRecord& operator=(const ConfigRecord&) = default;
    ConfigRecord& operator=(ConfigRecord&&) = default;
};

}  // namespace QuarnConfig
