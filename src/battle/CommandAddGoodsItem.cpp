/*
 * Puts one item of the id read from --id into the bag; battlefield and unit are ignored, as are
 * other arguments.
 */
#include "battle/CommandAddGoodsItem.h"

#include "config/CommandText.h"
#include "data/BagInterface.h"

namespace Battle::Command {

bool AddGoodsItem::Execute(Battlefield*, IUnit*) {
    BagInterface::AddItem(itemId, 1);
    return true;
}

bool AddGoodsItem::SetProperty(const std::string& argName, const std::string& argValue) {
    if (argName == "--id")
        return CommandText::ParseInt(argValue, itemId);
    return true;
}

}  // namespace Battle::Command
