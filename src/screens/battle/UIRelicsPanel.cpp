#include "screens/battle/UIRelicsPanel.h"

#include <functional>
#include <utility>

#include "core/AudioHelper.h"
#include "platform/scene/GameObject.h"
#include "screens/battle/UIRelicsEquipView.h"
#include "ui/UIButtonComp.h"
#include "ui/UITextComp.h"

void UIRelicsPanel::InitProperties() {
    _sureBtn = AddButtonComp("btnSure", [this] { OnClickSure(); });
    _title = AddTextComp("Bottom/Title");
    _equipView = AddComp<UIRelicsEquipView>("SelectEquipView");
    if (_equipView != nullptr) {
        _equipView->onSelected = [this](std::optional<platform::ItemInfo> item) {
            OnSelectedEquip(std::move(item));
        };
    }
}

void UIRelicsPanel::Enable() {
    UIBasePanel::Enable();
    for (const char* path : {"Bottom/Skill/Icon", "Bottom/Equipment/Icon", "Bottom/Gold/Text"}) {
        if (platform::GameObject* go = FindGameObject(path)) go->SetActive(false);
    }
}

void UIRelicsPanel::OnRefresh() {
    if (_sureBtn != nullptr) _sureBtn->SetActive(static_cast<bool>(arg.onSureCallback));
    if (_title != nullptr) _title->SetText(arg.title);
    if (_equipView != nullptr) {
        _equipView->SetActive(true);
        _equipView->OnRefresh();
    }
}

void UIRelicsPanel::OnClickSure() {
    std::function<void()> callback = arg.onSureCallback;
    Close();
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (callback) callback();
}

void UIRelicsPanel::OnSelectedEquip(std::optional<platform::ItemInfo> item) {
    if (_equipView != nullptr) _equipView->SetActive(false);
    std::function<void(std::optional<platform::ItemInfo>)> callback = arg.onSelectedCallback;
    if (callback) callback(std::move(item));
    Close();
}
