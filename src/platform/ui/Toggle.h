// A UI toggle: a selectable that flips isOn at each click and reports the new state to its
// onValueChanged listeners. Its graphic (a check mark) is enabled exactly while it is on.
#pragma once

#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Notifies the listeners when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* g);
    UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& data) override;

    void VisitFields(FieldVisitor& visitor) override;
    void OnFieldsChanged() override;

private:
    void ShowState();

    bool _isOn = false;
    WeakRef<Graphic> _graphic;
    UIEvent<bool> _onValueChanged;
};

}  // namespace platform
