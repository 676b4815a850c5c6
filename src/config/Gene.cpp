/*
 * Turns a gene row into a typed record and back into text. Both directions use the JSON keys as
 * literals: the row constructor picks a RowReader call by the type of each field, and ToString
 * hands the stored values to RecordText in the same order.
 */
#include "config/Gene.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// The lists differ in element type: `bindId` holds text because gene ids are text, `typeId` holds
// integers and `advanced` holds floats.
Gene::Gene(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _uiInfo(RowReader::Record<UIInfo>(row, "ui_info")),
      _page(RowReader::Int(row, "page")),
      _ladder(RowReader::Int(row, "ladder")),
      _isDominant(RowReader::Bool(row, "isDominant")),
      _price(RowReader::Int(row, "price")),
      _skill(RowReader::TextList(row, "skill")),
      _upGrade(RowReader::Float(row, "upGrade")),
      _bindId(RowReader::TextList(row, "bindId")),
      _typeId(RowReader::IntList(row, "typeId")),
      _advanced(RowReader::FloatList(row, "advanced")) {}

// Argument order needs care: int and bool convert to each other silently, so swapping `ladder` and
// `isDominant` would still compile.
Gene::Gene(std::string id, UIInfo uiInfo, std::int32_t page, std::int32_t ladder, bool isDominant,
           std::int32_t price, std::vector<std::string> skill, float upGrade,
           std::vector<std::string> bindId, std::vector<std::int32_t> typeId,
           std::vector<float> advanced)
    : _id(std::move(id)),
      _uiInfo(std::move(uiInfo)),
      _page(page),
      _ladder(ladder),
      _isDominant(isDominant),
      _price(price),
      _skill(std::move(skill)),
      _upGrade(upGrade),
      _bindId(std::move(bindId)),
      _typeId(std::move(typeId)),
      _advanced(std::move(advanced)) {}

std::string Gene::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("ui_info", _uiInfo)
        .Field("page", _page)
        .Field("ladder", _ladder)
        .Field("isDominant", _isDominant)
        .Field("price", _price)
        .Field("skill", _skill)
        .Field("upGrade", _upGrade)
        .Field("bindId", _bindId)
        .Field("typeId", _typeId)
        .Field("advanced", _advanced)
        .Finish();
}

}  // namespace QuarnConfig
