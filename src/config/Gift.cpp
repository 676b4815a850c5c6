/*
 * Loads a gift from a JSON row, or takes its values ready-made, and prints it as text. It is a
 * flat record: its fields are plain integers, texts and one flag, with no nested records or lists.
 * The key strings in the row constructor and in ToString are separate literals, so renaming a key
 * means changing both.
 */
#include "config/Gift.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// `id` is an integer and `gid` a text, read from separate keys, so a row with id 7 and gid "g7"
// keeps both. The three sizes are stored as text just as the row gives them, with no parsing here.
// `ckeckInDescp` must stay spelled this way for as long as the data uses that key.
Gift::Gift(const JsonNode& row)
    : _id(RowReader::Int(row, "id")),
      _gid(RowReader::Text(row, "gid")),
      _name(RowReader::Text(row, "name")),
      _rarity(RowReader::Int(row, "rarity")),
      _type(RowReader::Text(row, "type")),
      _listType(RowReader::Int(row, "listType")),
      _bagOtherOrder(RowReader::Int(row, "bagOtherOrder")),
      _qualityPath(RowReader::Text(row, "qualityPath")),
      _iconPath(RowReader::Text(row, "iconPath")),
      _spinePath(RowReader::Text(row, "spinePath")),
      _ckeckInDescp(RowReader::Text(row, "ckeckInDescp")),
      _bagSize(RowReader::Text(row, "bagSize")),
      _shopSize(RowReader::Text(row, "shopSize")),
      _normalSize(RowReader::Text(row, "normalSize")),
      _show(RowReader::Bool(row, "show")),
      _describe(RowReader::Text(row, "describe")),
      _story(RowReader::Text(row, "story")) {}

// Long runs of strings sit side by side, such as the three paths and the three sizes, and a mix-up
// among them would compile without complaint.
Gift::Gift(std::int32_t id, std::string gid, std::string name, std::int32_t rarity,
           std::string type, std::int32_t listType, std::int32_t bagOtherOrder,
           std::string qualityPath, std::string iconPath, std::string spinePath,
           std::string ckeckInDescp, std::string bagSize, std::string shopSize,
           std::string normalSize, bool show, std::string describe, std::string story)
    : _id(id),
      _gid(std::move(gid)),
      _name(std::move(name)),
      _rarity(rarity),
      _type(std::move(type)),
      _listType(listType),
      _bagOtherOrder(bagOtherOrder),
      _qualityPath(std::move(qualityPath)),
      _iconPath(std::move(iconPath)),
      _spinePath(std::move(spinePath)),
      _ckeckInDescp(std::move(ckeckInDescp)),
      _bagSize(std::move(bagSize)),
      _shopSize(std::move(shopSize)),
      _normalSize(std::move(normalSize)),
      _show(show),
      _describe(std::move(describe)),
      _story(std::move(story)) {}

std::string Gift::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("gid", _gid)
        .Field("name", _name)
        .Field("rarity", _rarity)
        .Field("type", _type)
        .Field("listType", _listType)
        .Field("bagOtherOrder", _bagOtherOrder)
        .Field("qualityPath", _qualityPath)
        .Field("iconPath", _iconPath)
        .Field("spinePath", _spinePath)
        .Field("ckeckInDescp", _ckeckInDescp)
        .Field("bagSize", _bagSize)
        .Field("shopSize", _shopSize)
        .Field("normalSize", _normalSize)
        .Field("show", _show)
        .Field("describe", _describe)
        .Field("story", _story)
        .Finish();
}

}  // namespace QuarnConfig
