/*
 * Adds a fixed amount, or a percentage of a current property, to one property of the unit. An
 * unknown property or a null unit changes nothing, yet the text goes on.
 */
#include "battle/CommandProperty.h"

#include "battle/EnumNames.h"
#include "battle/IUnit.h"
#include "config/CommandText.h"

namespace Battle::Command {

bool Property::Execute(Battlefield*, IUnit* unit) {
    const std::optional<PropertyId> id = EnumFromText<PropertyId>(name);
    if (!id || unit == nullptr)
        return true;
    float amount = static_cast<float>(value);
    // A per other than 0 overrides value: per 20 on a base of 50 adds 50 * 0.01 * 20 = 10.
    if (per != 0) {
        const PropertyId base = EnumFromText<PropertyId>(perName).value_or(*id);
        amount = unit->GetProperty(base) * 0.01f * static_cast<float>(per);
    }
    unit->AddProperty(*id, amount);
    return true;
}

bool Property::SetProperty(const std::string& argName, const std::string& argValue) {
    if (argName == "--name")
        name = argValue;
    if (argName == "--perName")
        perName = argValue;
    if (argName == "--per")
        return CommandText::ParseInt(argValue, per);
    if (argName == "--value")
        return CommandText::ParseInt(argValue, value);
    return true;
}

}  // namespace Battle::Command
