// The battle shop of a between-fight room: up to three products of a LevelShop row on the slot
// buttons, bought with gold.
//
// A visit: Setting announces the shop's figure; when it has arrived the offer shows. A product
// is drawn from its items and checked (the row it names, or a number, or a battlefield and a
// skill row) before anything is charged: an empty draw or a failed check takes no gold, plays
// "ClickError" and logs a warning, and the shop stays. A good draw is paid at once, then
// delivered: cards, packages, HP, gene points, gold and skill uses end the visit; skills,
// blessings and equipment go to the reward dialog, whose taking ends it (a reward turned into
// gold keeps the shop open, its price paid). Leaving is refused while the hero is choosing a
// skill slot. Store_State (UISelectEventPanel) is true exactly while the offer is open.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "run/GetGoodsType.h"
#include "ui/UIBaseView.h"

class UIButtonComp;
class UITextComp;

namespace QuarnConfig {
class LevelShop;
class ShopProduct;
}  // namespace QuarnConfig

class StoreView : public UIBaseView {
public:
    static constexpr const char* kFigurePath = "Prefab/Effect/StoreSpine";
    static constexpr const char* kBuyEvent = "battle_shop_buy_prodcut";
    static constexpr const char* kBuyProperty = "ProdcutName";
    static constexpr float kTipSeconds = 2.0f;

    // True while the battle screen waits for the hero to pick the slot of a new skill; the
    // battle screen sets it when it is built. Unset: never.
    static std::function<bool()> IsChoosingSkillSlot;

    void Setting(const std::string& id, std::function<void()> action);
    // The figure's arrival: the offer shows.
    void OnArrived();
    void SetEventItemState(bool state);
    void RefreshButtons();
    void OnProductBtn(std::size_t slot);
    void OnCancelBtn();
    void OpenGetGoodsPanel(const std::string& id, GetGoodsType type);
    // The reward dialog's taking of a bought reward.
    void OnRewardTaken(GetGoodsType type);

    const std::array<std::int32_t, 3>& PurchaseCounts() const { return _purchases; }

protected:
    void InitProperties() override;

private:
    const QuarnConfig::LevelShop* Shop() const;
    void Deliver(const QuarnConfig::ShopProduct& product, const std::string& id);
    void Leave();

    std::array<UIButtonComp*, 3> _buttons{};
    std::array<UITextComp*, 3> _names{};
    std::array<UITextComp*, 3> _prices{};
    platform::WeakRef<platform::GameObject> _eventView;
    platform::WeakRef<platform::GameObject> _shade;
    std::array<std::int32_t, 3> _purchases{};
    std::string _shopId;
    std::function<void()> _action;
    // Held weakly by the figure's arrival and the reward dialog, which may outlive the view.
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};
