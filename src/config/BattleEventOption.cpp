/*
 * Fills one option record from a JSON row or from values made in code, and turns it back into
 * text. Both constructors set all eight fields, so a record is complete once built.
 */
#include "config/BattleEventOption.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// Awards and commands are kept here as raw text; nothing in this constructor splits or interprets
// them.
BattleEventOption::BattleEventOption(const JsonNode& row)
    : _id(RowReader::Int(row, "id")),
      _title(RowReader::Text(row, "title")),
      _dialogue(RowReader::Text(row, "dialogue")),
      _des(RowReader::Text(row, "des")),
      _awards(RowReader::Text(row, "awards")),
      _isShowGoods(RowReader::Bool(row, "isShowGoods")),
      _isIgnoreAward(RowReader::Bool(row, "isIgnoreAward")),
      _commands(RowReader::Text(row, "commands")) {}

BattleEventOption::BattleEventOption(std::int32_t id, std::string title, std::string dialogue,
                                     std::string des, std::string awards, bool isShowGoods,
                                     bool isIgnoreAward, std::string commands)
    : _id(id),
      _title(std::move(title)),
      _dialogue(std::move(dialogue)),
      _des(std::move(des)),
      _awards(std::move(awards)),
      _isShowGoods(isShowGoods),
      _isIgnoreAward(isIgnoreAward),
      _commands(std::move(commands)) {}

// The keys repeat those of the row constructor, so a renamed column has to be changed in both
// places.
std::string BattleEventOption::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("title", _title)
        .Field("dialogue", _dialogue)
        .Field("des", _des)
        .Field("awards", _awards)
        .Field("isShowGoods", _isShowGoods)
        .Field("isIgnoreAward", _isIgnoreAward)
        .Field("commands", _commands)
        .Finish();
}

}  // namespace QuarnConfig
