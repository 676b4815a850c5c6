// A data provider and a listener for the card table's tests: the provider answers from small
// tables the test fills, the listener writes one line per call ("consume a 100") and hands out
// store keys from 100 up.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Vector3.h"
#include "run/cards/ICardWorldDataProvider.h"
#include "run/cards/ICardWorldListener.h"

// Lets card table tests run without real card data or a real store. Lookups read the public fields
// at the moment of the call, so a test can change a recipe, a saved list or the capacity between
// two steps and the next call sees it. Unknown cards and packages give a default record, while a
// missing recipe gives an empty optional. On the listener's side all events go into one list, so a
// test can check the order between different kinds of event as well.
class RecordingProvider : public ICardWorldDataProvider {
public:
    using Saved = std::vector<std::pair<GameCardViewData, platform::Vector3>>;

    // The results of the recipes are listed too; without "ab" here, a crafted card's own lookup
    // would give a default record.
    std::set<std::string> cards = {"a", "b", "c", "d", "e", "f", "g", "ab", "ac"};
    std::map<std::pair<std::string, std::string>, std::string> recipes = {{{"a", "b"}, "ab"},
                                                                          {{"a", "c"}, "ac"}};
    std::map<std::string, std::vector<std::string>> packages = {{"p1", {"a", "b"}},
                                                                {"p2", {"c"}}};
    std::set<std::string> usable = {"a"};
    // Unset means that there is no deal, which a caller can tell apart from a deal with an empty
    // list.
    std::optional<std::vector<std::string>> dealt;
    std::optional<Saved> savedPackages;
    std::optional<Saved> savedCards;
    int32_t capacity = 15;
    int32_t rolledRarity = 2;
    int32_t rolledSlotPoint = 5;

    GameCardViewData GetCardDataById(const std::string& id) override {
        GameCardViewData d;
        // An unknown id returns before any field is filled, so the record does not even carry the
        // id asked for.
        if (cards.count(id) == 0) return d;
        d.id = id;
        d.name = "name " + id;
        d.desc = "desc " + id;
        d.cardType = 1;
        // Rarity and slot point are the same for every card; change the fields between calls to
        // tell one roll from another.
        d.rarity = rolledRarity;
        d.slotPoint = rolledSlotPoint;
        d.rare = 1;
        return d;
    }
    std::optional<std::string> GetCraftCardId(const std::string& leftId,
                                              const std::string& rightId) override {
        // Both orders are tried, so a recipe needs one entry: for b and a, the key (b, a) misses
        // and (a, b) gives "ab". If both orders are listed, the one asked for wins.
        for (const auto& key : {std::make_pair(leftId, rightId), std::make_pair(rightId, leftId)}) {
            if (auto it = recipes.find(key); it != recipes.end()) return it->second;
        }
        return std::nullopt;
    }
    GameCardViewData GetCardPackageById(const std::string& id) override {
        GameCardViewData d;
        auto it = packages.find(id);
        if (it == packages.end()) return d;
        d.id = id;
        d.name = "pack " + id;
        d.isPackage = true;
        d.packCardIds = it->second;
        return d;
    }
    std::optional<std::vector<std::string>> GetRandomCardPackageId() override { return dealt; }
    bool CanUseForBattle(const std::string& id) override { return usable.count(id) != 0; }
    std::optional<Saved> GetCachedPackageCards() override { return savedPackages; }
    std::optional<Saved> GetCachedCardIds() override { return savedCards; }
    int32_t GetCardCapacity() override { return capacity; }
};

class RecordingListener : public ICardWorldListener {
public:
    std::vector<std::string> calls;
    std::vector<platform::Vector3> newPositions;  // of OnNewCard and OnNewCardPackage, in order
    // Set this to false to refuse a use; the call is recorded either way.
    bool useForBattle = true;
    // Cards and packages draw from the same counter, so their keys never clash: a card given 100
    // is followed by a package given 101.
    int64_t nextKey = 100;

    bool OnUseForBattle(const GameCardViewData& d) override {
        calls.push_back("use " + d.id);
        return useForBattle;
    }
    void OnConsumeCard(const std::string& id, int64_t key) override {
        calls.push_back("consume " + id + " " + std::to_string(key));
    }
    void OnSellCard(const std::string& id, int64_t key) override {
        calls.push_back("sell " + id + " " + std::to_string(key));
    }
    int64_t OnNewCard(const GameCardViewData& d, platform::Vector3 pos,
                      platform::GameObject*) override {
        calls.push_back("new " + d.id);
        newPositions.push_back(pos);
        return nextKey++;
    }
    void OnCraftCard(const std::string& l, const std::string& r, const std::string& id) override {
        calls.push_back("craft " + l + " " + r + " " + id);
    }
    // The package's contents are left out of the line; card ids of a package appear only when it
    // is opened.
    int64_t OnNewCardPackage(const std::string& id, const std::optional<std::vector<std::string>>&,
                             platform::Vector3 pos, platform::GameObject*) override {
        calls.push_back("newpack " + id);
        newPositions.push_back(pos);
        return nextKey++;
    }
    void OnOpenCardPackage(bool success, const std::string& id, const std::vector<std::string>& ids,
                           int64_t key) override {
        // The ids are joined with commas: opening p1 with a and b under key 100 writes "open 1 p1
        // a,b 100". With no ids, two spaces stand in a row.
        std::string joined;
        for (const std::string& i : ids) joined += (joined.empty() ? "" : ",") + i;
        calls.push_back("open " + std::to_string(success) + " " + id + " " + joined + " " +
                        std::to_string(key));
    }
    void OnSelectedCard(const std::string& id, bool selected) override {
        calls.push_back("select " + id + " " + std::to_string(selected));
    }
};
