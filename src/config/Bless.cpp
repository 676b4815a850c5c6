/*
 * Builds a blessing from a JSON row or from ready values, and prints it with its nested display
 * record included.
 */
#include "config/Bless.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// The column is ui_info though the member is _uiInfo; the key has to follow the table's spelling.
// UIInfo is read as a nested record and held by value.
Bless::Bless(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _rare(RowReader::Int(row, "rare")),
      _uiInfo(RowReader::Record<UIInfo>(row, "ui_info")),
      _skill(RowReader::TextList(row, "skill")),
      _story(RowReader::Text(row, "story")) {}

Bless::Bless(std::string id, std::int32_t rare, UIInfo uiInfo, std::vector<std::string> skill,
             std::string story)
    : _id(std::move(id)),
      _rare(rare),
      _uiInfo(std::move(uiInfo)),
      _skill(std::move(skill)),
      _story(std::move(story)) {}

std::string Bless::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("rare", _rare)
        .Field("ui_info", _uiInfo)
        .Field("skill", _skill)
        .Field("story", _story)
        .Finish();
}

}  // namespace QuarnConfig
