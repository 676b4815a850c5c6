// A line-per-record record type as the store sees it: its table name (the type's short class
// name, which is also its file name under "TextAsset/Config/") and how one JSON object decodes
// into a new record of it. CfgTypeOf<T>() gives the one descriptor of T.
#pragma once

#include <memory>
#include <string_view>

#include "config/CfgBase.h"
#include "config/JsonNode.h"

struct CfgType {
    std::string_view name;
    // Throws when the object does not decode (see CfgFieldMap).
    std::unique_ptr<CfgBase> (*decode)(const QuarnConfig::JsonNode& object);
};

template <typename T>
std::unique_ptr<CfgBase> DecodeCfg(const QuarnConfig::JsonNode& object) {
    auto record = std::make_unique<T>();
    T::Fields().Decode(object, *record);
    return record;
}

template <typename T>
const CfgType& CfgTypeOf() {
    static const CfgType type{T::TypeName, &DecodeCfg<T>};
    return type;
}
