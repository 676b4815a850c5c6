/*
 * Reads a shop row whose product field is a nested list of ShopProduct entries, and prints it
 * under the row's own keys.
 */
#include "config/LevelShop.h"

#include <utility>

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

LevelShop::LevelShop(const JsonNode& row)
    : _id(RowReader::Text(row, "id")),
      _shopType(RowReader::Text(row, "shopType")),
      _product(RowReader::RecordList<ShopProduct>(row, "product")) {}

// Moving the vector keeps the caller's order, which decides the three products the shop screen
// shows.
LevelShop::LevelShop(std::string id, std::string shopType, std::vector<ShopProduct> product)
    : _id(std::move(id)), _shopType(std::move(shopType)), _product(std::move(product)) {}

std::string LevelShop::ToString() const {
    return RecordText()
        .Field("id", _id)
        .Field("shopType", _shopType)
        .Field("product", _product)
        .Finish();
}

}  // namespace QuarnConfig
