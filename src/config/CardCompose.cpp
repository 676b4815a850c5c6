/*
 * Builds a recipe from a JSON row or from ready values, and prints it.
 */
#include "config/CardCompose.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// The cards keep their row order, and their number is not checked here, so code that indexes the
// list relies on the table's data.
CardCompose::CardCompose(const JsonNode& row)
    : _id(RowReader::Int(row, "id")),
      _result(RowReader::Text(row, "result")),
      _cards(RowReader::TextList(row, "cards")) {}

CardCompose::CardCompose(std::int32_t id, std::string result, std::vector<std::string> cards)
    : _id(id), _result(std::move(result)), _cards(std::move(cards)) {}

std::string CardCompose::ToString() const {
    return RecordText().Field("id", _id).Field("result", _result).Field("cards", _cards).Finish();
}

}  // namespace QuarnConfig
