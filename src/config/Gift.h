// One kind of goods (table TbGift, keyed by id). Loaded and validated; the game reads the
// line-per-record copy instead. The three sizes are kept as the texts they are.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

// Its values come in through the two constructors and no setter changes them later. The text
// getters return references into the record, so a caller copies whatever must outlive it.
class Gift final : public ConfigRecord {
public:
    // Computed at compile time from the quoted text, so editing that text can change the id even
    // when the class name stays.
    static constexpr std::int32_t TypeId = ConfigTypeId("Gift");

    // Explicit, so a JSON node never turns into a Gift by itself where one is expected.
    explicit Gift(const JsonNode& row);
    // Arguments are matched by position alone: the three sizes are neighbouring strings, so
    // swapping bagSize and shopSize still compiles.
    Gift(std::int32_t id, std::string gid, std::string name, std::int32_t rarity, std::string type,
         std::int32_t listType, std::int32_t bagOtherOrder, std::string qualityPath,
         std::string iconPath, std::string spinePath, std::string ckeckInDescp, std::string bagSize,
         std::string shopSize, std::string normalSize, bool show, std::string describe,
         std::string story);

    // Hands the row to the JSON constructor. The caller owns the result, and an exception from
    // that constructor leaves nothing allocated.
    static std::unique_ptr<Gift> DeserializeGift(const JsonNode& row) {
        return std::make_unique<Gift>(row);
    }

    std::int32_t id() const { return _id; }
    const std::string& gid() const { return _gid; }
    const std::string& name() const { return _name; }
    std::int32_t rarity() const { return _rarity; }
    const std::string& type() const { return _type; }
    std::int32_t listType() const { return _listType; }
    std::int32_t bagOtherOrder() const { return _bagOtherOrder; }
    const std::string& qualityPath() const { return _qualityPath; }
    const std::string& iconPath() const { return _iconPath; }
    const std::string& spinePath() const { return _spinePath; }
    const std::string& ckeckInDescp() const { return _ckeckInDescp; }
    const std::string& bagSize() const { return _bagSize; }
    const std::string& shopSize() const { return _shopSize; }
    const std::string& normalSize() const { return _normalSize; }
    bool show() const { return _show; }
    const std::string& describe() const { return _describe; }
    const std::string& story() const { return _story; }

    // Gives the static id through a base pointer, where the concrete class is not known.
    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _id;
    std::string _gid;
    std::string _name;
    std::int32_t _rarity;
    std::string _type;
    std::int32_t _listType;
    std::int32_t _bagOtherOrder;
    std::string _qualityPath;
    std::string _iconPath;
    std::string _spinePath;
    std::string _ckeckInDescp;
    std::string _bagSize;
    std::string _shopSize;
    std::string _normalSize;
    bool _show;
    std::string _describe;
    std::string _story;
};

}  // namespace QuarnConfig
