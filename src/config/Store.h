// A potion of the potion shop (table TbStore, keyed by id). Loaded and validated; the game
// reads the line-per-record copy instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class Store final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("Store");

    explicit Store(const JsonNode& row);
    Store(std::int32_t id, std::string name, std::int32_t price, float recover, bool isHp);

    static std::unique_ptr<Store> DeserializeStore(const JsonNode& row) {
        return std::make_unique<Store>(row);
    }

    std::int32_t id() const { return _id; }
    const std::string& name() const { return _name; }
    std::int32_t price() const { return _price; }
    float recover() const { return _recover; }
    // True: restores HP; false: MP
    bool isHp() const { return _isHp; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _id;
    std::string _name;
    std::int32_t _price;
    float _recover;
    bool _isHp;
};

}  // namespace QuarnConfig
