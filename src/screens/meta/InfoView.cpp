/*
 * Finds seven labels once and rewrites them from a role on each Setting call, mixing plain
 * numbers, templates and percentages.
 */
#include "screens/meta/InfoView.h"

#include <cstdint>
#include <string>

#include "core/FormatArg.h"
#include "core/StringHelper.h"
#include "ui/UITextComp.h"

namespace {

// A label that was not found is skipped, so one missing child does not stop the remaining stats
// from showing.
void Show(UITextComp* label, std::string text) {
    if (label != nullptr)
        label->SetText(std::move(text));
}

}  // namespace

void InfoView::InitProperties() {
    _hp = AddTextComp("HpBottom/Text");
    _attack = AddTextComp("Attack");
    _attackSpeed = AddTextComp("AttackSpeed");
    _cr = AddTextComp("CR");
    _critHit = AddTextComp("CritHit");
    _defence = AddTextComp("Defence");
    _shield = AddTextComp("Shield");
}

void InfoView::Setting(const Server::Role& role) {
    // The cast drops any fraction instead of rounding: 99.9 would show as 99, and 0.5 as 0.
    Show(_hp, std::to_string(static_cast<int32_t>(role.Hp)));
    Show(_attack, StringHelper::ToFormat("伤害：{0}", {role.Attack}));
    Show(_attackSpeed, StringHelper::ToFormat("攻速：{0}", {role.AttackSpeed}));
    Show(_cr, "暴击率：" + StringHelper::ToPercentage(role.Cr));
    Show(_critHit, "暴击伤害：" + StringHelper::ToPercentage(role.CritHit));
    Show(_defence, "防御：" + FormatArg(role.Defence).ToText());
    Show(_shield, "护盾：" + FormatArg(role.Shield).ToText());
}
