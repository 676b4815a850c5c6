// A UI drop-down list: a selectable holding a list of options and the index of the selected one,
// shown in its caption text (and caption image).
//
// A click opens the list (IsExpanded) and another closes it. The open list is not made of
// nodes: the front end draws the options below the dropdown's rectangle and reports a chosen
// entry with SelectOption. Changing the option list changes nothing on screen until
// RefreshShownValue.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace platform {

struct DropdownOption {
    std::string text;
    std::shared_ptr<const Sprite> image;
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<DropdownOption>& Options() { return _options; }
    const std::vector<DropdownOption>& Options() const { return _options; }
    int Value() const { return _value; }
    // Clamped to the options; notifies the listeners only when the index changes, and does
    // nothing while there are no options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Empties the list, selects index 0 and refreshes the caption.
    void ClearOptions();
    // Appends one option per text and refreshes the caption.
    void AddOptions(const std::vector<std::string>& texts);
    void RefreshShownValue();
    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* t) { _captionText = t; }
    Image* CaptionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* i) { _captionImage = i; }
    UIEvent<int>& OnValueChanged() { return _onValueChanged; }

    bool IsExpanded() const { return _expanded; }
    void Show();
    void Hide() { _expanded = false; }
    // A tap on the open list's entry: selects it and closes the list.
    void SelectOption(int index);

    void OnPointerClick(PointerEventData& data) override;

    void VisitFields(FieldVisitor& visitor) override;
    void OnFieldsChanged() override;

private:
    int Clamp(int index) const;

    std::vector<DropdownOption> _options;
    int32_t _value = 0;
    WeakRef<Text> _captionText;
    WeakRef<Image> _captionImage;
    UIEvent<int> _onValueChanged;
    bool _expanded = false;
};

}  // namespace platform
