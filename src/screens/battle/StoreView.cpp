/*
 * Runs one visit to a shop whose offer is a LevelShop config row, read again through Shop()
 * whenever it is needed instead of being copied. Setting stores the row id and exit callback, then
 * broadcasts the figure, whose callback leads through OnArrived to the filled buttons. A tap goes
 * through OnProductBtn, which checks gold, draws an item, tests it with CanDeliver and charges
 * before Deliver acts on it. Deliver then either calls Leave itself or hands over to the reward
 * dialog, whose callback reaches Leave through OnRewardTaken. Callbacks handed outside the view
 * hold _alive weakly and do nothing once it has expired.
 */
#include "screens/battle/StoreView.h"

#include <charconv>
#include <memory>
#include <system_error>
#include <utility>

#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "config/Card.h"
#include "config/CardPackage.h"
#include "config/CfgGift.h"
#include "config/ConfigManager.h"
#include "config/ConfigSystem.h"
#include "config/LevelShop.h"
#include "config/ShopProduct.h"
#include "core/AnalyticsProperties.h"
#include "core/AudioHelper.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "platform/base/Log.h"
#include "run/BattleSystem.h"
#include "run/GetGoodsData.h"
#include "run/RandomItemHelper.h"
#include "run/cards/CardWorldManager.h"
#include "screens/battle/BattleNpc.h"
#include "screens/battle/UISelectEventPanel.h"
#include "ui/UIButtonComp.h"
#include "ui/UIPanelType.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

std::function<bool()> StoreView::IsChoosingSkillSlot;

namespace {

// Slots are filled in product order, whatever the path names suggest: product 0 goes to the first
// button even if it is a card or a gold reward.
constexpr const char* kSlotPaths[3] = {"EventView/Options/SkillBtn", "EventView/Options/EquipBtn",
                                       "EventView/Options/BlessBtn"};

void Tip(const std::string& text) {
    if (Global::UI != nullptr)
        Global::UI->ShowTips(text, StoreView::kTipSeconds);
}

// Parses the whole text or yields nothing. For int32_t, "12" gives 12, while "12a" stops before
// the end, "+12" and " 12" are not accepted by from_chars, and "99999999999" is out of range. An
// empty text gives nullopt too.
template <typename T>
std::optional<T> ReadNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

// The reward dialog's taking hook, where the dialog's data carries one.
template <typename Data, typename F>
void SetTakenCallback(Data& data, F&& callback) {
    // The requires test is made at compile time, so a data type without a Callback member still
    // compiles and simply gets no hook.
    if constexpr (requires { data.Callback = std::function<void(int32_t)>(); })
        data.Callback = std::forward<F>(callback);
}

bool IsRewardKind(GetGoodsType type) {
    return type == GetGoodsType::Skill || type == GetGoodsType::Bless ||
           type == GetGoodsType::Equip;
}

}  // namespace

void StoreView::InitProperties() {
    // Each lambda keeps only the slot index; the product behind it is looked up at the tap, so the
    // same buttons serve whichever shop Setting chose last.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string path = kSlotPaths[i];
        _buttons[i] = AddButtonComp(path, [this, i] { OnProductBtn(i); });
        _names[i] = AddTextComp(path + "/Text");
        _prices[i] = AddTextComp(path + "/Gold");
    }
    AddButtonComp("EventView/CancelBtn", [this] { OnCancelBtn(); });
    _eventView = FindGameObject("EventView");
    _shade = FindGameObject("BGBlack");
}

const QuarnConfig::LevelShop* StoreView::Shop() const {
    return Global::Cfg != nullptr ? Global::Cfg->GetCfgLevelShop(_shopId) : nullptr;
}

void StoreView::Setting(const std::string& id, std::function<void()> action) {
    // The counts, id and exit action are replaced before the broadcast below, because the figure's
    // callback reads the id through RefreshButtons and may run as soon as a listener has it. An
    // unknown id only logs: the visit goes on with all product buttons hidden, and the cancel
    // button still leads out.
    _purchases = {};
    _shopId = id;
    _action = std::move(action);
    if (Shop() == nullptr)
        platform::Log::Warning("StoreView: no LevelShop row " + id + "; the shop offers nothing");
    std::weak_ptr<const char> alive = _alive;
    BattleNpc npc;
    npc.IsShow = true;
    npc.Path = kFigurePath;
    npc.CallBack = [this, alive] {
        if (!alive.expired())
            OnArrived();
    };
    // Listeners receive the address of a local, which is valid only during the broadcast; one that
    // needs the data later has to copy it, callback included.
    EventDispatcher::Broadcast<EventsType::OnBattleNpcAnimator>(&npc);
}

void StoreView::OnArrived() {
    SetEventItemState(true);
    RefreshButtons();
    EventDispatcher::Broadcast<EventsType::OnMoveBg>(false);
}

void StoreView::SetEventItemState(bool state) {
    if (platform::GameObject* view = _eventView.Get())
        view->SetActive(state);
    if (platform::GameObject* shade = _shade.Get())
        shade->SetActive(state);
}

void StoreView::RefreshButtons() {
    const QuarnConfig::LevelShop* shop = Shop();
    // A missing row counts as zero products, so every button is hidden. With two products, buttons
    // 0 and 1 show and button 2 is switched off; products past the third have no button.
    const std::size_t count = shop != nullptr ? shop->product().size() : 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (_buttons[i] == nullptr)
            continue;
        _buttons[i]->SetActive(i < count);
        if (i >= count)
            continue;
        const QuarnConfig::ShopProduct& product = shop->product()[i];
        if (_names[i] != nullptr)
            _names[i]->SetText(product.name());
        if (_prices[i] != nullptr) {
            // Zero and negative prices both read as free, in line with OnProductBtn, which raises
            // a negative price to 0: a price of -5 shows as free and takes nothing.
            if (product.price() <= 0)
                _prices[i]->SetText(std::string("免费"));
            else
                _prices[i]->SetText(product.price());
        }
    }
}

namespace {

// Whether the drawn id can be delivered as that product type.
bool CanDeliver(GetGoodsType type, const std::string& id) {
    const ConfigSystem* cfg = Global::Cfg;
    if (cfg == nullptr)
        return false;
    switch (type) {
    case GetGoodsType::Skill: {
        const auto skillId = ReadNumber<std::int32_t>(id);
        return skillId && ConfigManager::GetCfg<CfgGift>(*skillId, false) != nullptr;
    }
    case GetGoodsType::Bless: return cfg->GetCfgBless(id) != nullptr;
    case GetGoodsType::Equip: return cfg->GetCfgEquip(id) != nullptr;
    case GetGoodsType::Card: return cfg->GetCfgCard(id) != nullptr;
    case GetGoodsType::CardPackage: return cfg->GetCfgCardPackage(id) != nullptr;
    case GetGoodsType::GetHp: return ReadNumber<double>(id).has_value();
    case GetGoodsType::GetPulse:
    case GetGoodsType::GetGold: return ReadNumber<std::int32_t>(id).has_value();
    case GetGoodsType::UseSkill:
        return Global::BattleSys != nullptr && Global::BattleSys->Battlefield() != nullptr &&
               cfg->GetCfgSkill(id) != nullptr;
    }
    return false;
}

}  // namespace

void StoreView::OnProductBtn(std::size_t slot) {
    const QuarnConfig::LevelShop* shop = Shop();
    if (shop == nullptr || slot >= shop->product().size())
        return;
    const QuarnConfig::ShopProduct& product = shop->product()[slot];
    const std::int32_t price = std::max(0, product.price());
    // Affordability comes first, so a player short of gold gets the tip without any item being
    // drawn.
    if (!PlayerInterface::IsEnough(Server::PropertyId::Gold, price)) {
        Tip("金币不足");
        AudioHelper::PlaySoundEffectAudio("ClickError");
        return;
    }
    const auto type = static_cast<GetGoodsType>(product.type());
    // The general draw opens packages into their cards; a package product sells the package.
    const auto drawn = type == GetGoodsType::CardPackage
                           ? RandomItemHelper::GetRandomWeight(product.items(), 1)
                           : RandomItemHelper::GetRandomItem(product.items(), 1);
    // Only the first drawn entry is used, and its id is the one both checked and delivered.
    // Drawing again after the check could deliver an id that was never tested.
    if (!drawn || drawn->empty() || !CanDeliver(type, drawn->front().id())) {
        platform::Log::Warning("StoreView: shop " + _shopId + " cannot deliver product " +
                               product.name());
        AudioHelper::PlaySoundEffectAudio("ClickError");
        return;
    }
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    // Payment precedes delivery, because Deliver may end the visit and run the exit action. A
    // product costing 10 that grants 50 gold therefore needs 10 in hand first and leaves the
    // player 40 richer.
    if (price > 0)
        PlayerInterface::ReduceProperty(Server::PropertyId::Gold, price);
    Deliver(product, drawn->front().id());
}

// Expects an id that passed CanDeliver for this product's type: the card and package rows and the
// parsed numbers are dereferenced directly. The types that break out of the switch end the visit
// in the Leave call below it.
void StoreView::Deliver(const QuarnConfig::ShopProduct& product, const std::string& id) {
    if (Global::analysisSys != nullptr) {
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties[kBuyProperty] = product.name();
        Global::analysisSys->SendEvent(kBuyEvent, &properties);
    }
    const auto type = static_cast<GetGoodsType>(product.type());
    BattleSystem* battle = Global::BattleSys;
    CardWorldManager* cards = CardWorldManager::mInst;
    switch (type) {
    case GetGoodsType::Card:
        Tip("获得：" + Global::Cfg->GetCfgCard(id)->ui_info().name());
        if (cards != nullptr)
            cards->NewCard(id, false);
        break;
    case GetGoodsType::CardPackage:
        Tip("获得：" + Global::Cfg->GetCfgCardPackage(id)->des());
        if (cards != nullptr)
            cards->NewCardPackage(id);
        break;
    case GetGoodsType::GetHp:
        if (IUnit* hero = battle != nullptr ? battle->Player() : nullptr)
            hero->AddProperty(Battle::PropertyId::HP, static_cast<float>(*ReadNumber<double>(id)));
        break;
    case GetGoodsType::GetPulse:
        PlayerInterface::AddProperty(Server::PropertyId::PulseNum, *ReadNumber<std::int32_t>(id));
        break;
    case GetGoodsType::GetGold:
        PlayerInterface::AddProperty(Server::PropertyId::Gold, *ReadNumber<std::int32_t>(id));
        break;
    case GetGoodsType::UseSkill:
        if (battle != nullptr) {
            if (const QuarnConfig::Skill* skill = Global::Cfg->GetCfgSkill(id))
                battle->PlayerUseSkill(*skill, true, 0, "shop");
        }
        break;
    case GetGoodsType::Skill:
    case GetGoodsType::Bless:
    case GetGoodsType::Equip:
        // Returns instead of breaking, so the view stays up behind the dialog; Leave follows from
        // OnRewardTaken once the reward is taken.
        OpenGetGoodsPanel(id, type);
        return;
    }
    Leave();
}

void StoreView::OpenGetGoodsPanel(const std::string& id, GetGoodsType type) {
    auto data = std::make_shared<GetGoodsData>();
    data->strId = id;
    data->Type = type;
    // Skills are also passed by number, since their id is the CfgGift key that CanDeliver parsed;
    // blessings and equipment go by strId alone.
    if (type == GetGoodsType::Skill)
        data->Id = ReadNumber<std::int32_t>(id).value_or(0);
    std::weak_ptr<const char> alive = _alive;
    SetTakenCallback(*data, [this, alive](int32_t kind) {
        if (!alive.expired())
            OnRewardTaken(static_cast<GetGoodsType>(kind));
    });
    if (Global::UI != nullptr)
        Global::UI->OpenPanel(UIPanelType::GetGoods, data);
}

void StoreView::OnRewardTaken(GetGoodsType type) {
    // The enum value is the index into the three counters, so Skill, Bless and Equip must keep
    // values 0 to 2. Any other kind is not counted but still leads to Leave.
    if (IsRewardKind(type))
        ++_purchases[static_cast<std::size_t>(type)];
    Leave();
}

void StoreView::OnCancelBtn() {
    Leave();
}

void StoreView::Leave() {
    // The single way out, shared by cancel, direct deliveries and taken rewards. While a skill
    // slot is being chosen it returns before changing any state, so the same call can succeed
    // later.
    if (IsChoosingSkillSlot && IsChoosingSkillSlot()) {
        AudioHelper::PlaySoundEffectAudio("ClickError");
        Tip("请选择替换技能");
        return;
    }
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    SetEventItemState(false);
    UISelectEventPanel::Store_State = false;
    BattleNpc npc;
    npc.IsShow = false;
    npc.Path = kFigurePath;
    EventDispatcher::Broadcast<EventsType::OnBattleNpcAnimator>(&npc);
    SetActive(false);
    // Runs last, when the offer is hidden, Store_State is cleared and the view is inactive, so the
    // callback finds the visit already over.
    if (_action)
        _action();
}
