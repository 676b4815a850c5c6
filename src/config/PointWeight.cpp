/*
 * Extends the weight read by WeightItem with a key and a point from the same row.
 */
#include "config/PointWeight.h"

#include "config/RecordText.h"
#include "config/RowReader.h"

namespace QuarnConfig {

PointWeight::PointWeight(const JsonNode& row)
    : WeightItem(row), _key(RowReader::Int(row, "key")), _point(RowReader::Int(row, "point")) {}

// Weight comes first: PointWeight(10, 3, 2) has weight 10, gives rarity 3 and 2 slot points.
PointWeight::PointWeight(std::int32_t weight, std::int32_t key, std::int32_t point)
    : WeightItem(weight), _key(key), _point(point) {}

std::string PointWeight::ToString() const {
    return RecordText()
        .Field("weight", weight())
        .Field("key", _key)
        .Field("point", _point)
        .Finish();
}

}  // namespace QuarnConfig
