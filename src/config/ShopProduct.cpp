/*
 * Reads a shop product from its JSON row, takes one from ready values, or prints it with its
 * nested loot items.
 */
#include "config/ShopProduct.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

// Members are read in declaration order, so the first bad one is reported. A price of 9.9 reads 9,
// and an empty items array is accepted.
ShopProduct::ShopProduct(const JsonNode& row)
    : _name(RowReader::Text(row, "name")),
      _price(RowReader::Int(row, "price")),
      _type(RowReader::Int(row, "type")),
      _items(RowReader::RecordList<LootItem>(row, "items")) {}

ShopProduct::ShopProduct(std::string name, std::int32_t price, std::int32_t type,
                         std::vector<LootItem> items)
    : _name(std::move(name)), _price(price), _type(type), _items(std::move(items)) {}

std::string ShopProduct::ToString() const {
    return RecordText()
        .Field("name", _name)
        .Field("price", _price)
        .Field("type", _type)
        .Field("items", _items)
        .Finish();
}

}  // namespace QuarnConfig
