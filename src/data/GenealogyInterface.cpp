/*
 * Appends generations to the player-data store, numbering each from the count already there.
 */
#include "data/GenealogyInterface.h"

#include "data/DataMgr.h"
#include "platform/base/Random.h"

std::optional<std::vector<std::shared_ptr<Server::Genealogy>>> GenealogyInterface::Items() {
    return Server::DataMgr::GetAll<Server::Genealogy>();
}

void GenealogyInterface::AddGenealogy(const Server::Role& role, bool isClearance, std::int32_t rank,
                                      std::int32_t addCount) {
    auto record = std::make_shared<Server::Genealogy>();
    // Two stored records give the new one id 3; the null test comes first because an empty result
    // has no size to read.
    record->Id = IsItemNull() ? 1 : static_cast<std::int32_t>(Items()->size()) + 1;
    record->Role = std::make_shared<Server::Role>(role);
    // An addCount of 5 draws from Range(1, 6), upper end excluded.
    record->CoupleAttributesId = addCount < 1 ? 0 : platform::Random::Range(1, addCount + 1);
    record->IsClearance = isClearance;
    record->RankLevel = rank;
    Server::DataMgr::SetValue<Server::Genealogy>(record->Id, record);
}

bool GenealogyInterface::IsItemNull() {
    return !Items().has_value();
}
