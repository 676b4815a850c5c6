/*
 * Builds a UIInfo from a table row or from ready strings, and prints it under the same field names
 * as the row's keys.
 */
#include "config/UIInfo.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

UIInfo::UIInfo(const JsonNode& row)
    : _name(RowReader::Text(row, "name")),
      _des(RowReader::Text(row, "des")),
      _iconPath(RowReader::Text(row, "icon_path")) {}

// The strings are taken by value and moved in, so a caller passing temporaries pays for no copy.
UIInfo::UIInfo(std::string name, std::string des, std::string iconPath)
    : _name(std::move(name)), _des(std::move(des)), _iconPath(std::move(iconPath)) {}

std::string UIInfo::ToString() const {
    return RecordText()
        .Field("name", _name)
        .Field("des", _des)
        .Field("icon_path", _iconPath)
        .Finish();
}

}  // namespace QuarnConfig
