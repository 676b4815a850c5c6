/*
 * Builds an equipment record from a JSON row or from ready values, and writes it back out as text.
 * The row constructor pulls each field through RowReader under its JSON key, and ToString passes
 * the same keys in the same order to RecordText, so a field added to one list belongs in the other
 * too.
 */
#include "config/Equip.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// C++ initialises members in the order the class declares them, so this list keeps to that order
// and the row is read in it.
Equip::Equip(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _uiInfo(RowReader::Record<UIInfo>(row, "ui_info")),
      _weaponsType(RowReader::Int(row, "weaponsType")),
      _equipType(RowReader::Int(row, "equipType")),
      _rarity(RowReader::Int(row, "rarity")),
      _path(RowReader::Text(row, "path")),
      _price(RowReader::Int(row, "price")),
      _skill(RowReader::TextList(row, "skill")),
      _story(RowReader::Text(row, "story")),
      _effectText(RowReader::Text(row, "effectText")),
      _attributes(RowReader::RecordList<KeyValue>(row, "attributes")) {}

// Strings and lists come in by value and are moved into place, so passing temporaries costs no
// deep copy.
Equip::Equip(std::string id, UIInfo uiInfo, std::int32_t weaponsType, std::int32_t equipType,
             std::int32_t rarity, std::string path, std::int32_t price,
             std::vector<std::string> skill, std::string story, std::string effectText,
             std::vector<KeyValue> attributes)
    : _id(std::move(id)),
      _uiInfo(std::move(uiInfo)),
      _weaponsType(weaponsType),
      _equipType(equipType),
      _rarity(rarity),
      _path(std::move(path)),
      _price(price),
      _skill(std::move(skill)),
      _story(std::move(story)),
      _effectText(std::move(effectText)),
      _attributes(std::move(attributes)) {}

// `attributes` goes through its accessor, so Field receives a span here but a vector for `skill`.
std::string Equip::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("ui_info", _uiInfo)
        .Field("weaponsType", _weaponsType)
        .Field("equipType", _equipType)
        .Field("rarity", _rarity)
        .Field("path", _path)
        .Field("price", _price)
        .Field("skill", _skill)
        .Field("story", _story)
        .Field("effectText", _effectText)
        .Field("attributes", attributes())
        .Finish();
}

}  // namespace QuarnConfig
