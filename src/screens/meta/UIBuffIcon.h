// One blessing or gene icon: a raw image on the icon's own node, its name in the child "Name"
// and, where the template has one, its description in the rich text "Desc".
//
// Setting(id) looks the id up as a blessing row first, then as a gene row. An id that names
// neither (the empty id included) shows the locked icon "UI/Skill/LockGene" with empty texts.
// An icon path outside the "UI/" folder is read under "UI/Skill/". Main thread only.
#pragma once

#include <string>

#include "ui/UIBaseComp.h"

class UIRawImageComp;
class UITextComp;

class UIBuffIcon : public UIBaseComp {
public:
    static constexpr const char* kLockedIcon = "UI/Skill/LockGene";

    void Setting(const std::string& id);

protected:
    void InitProperties() override;

private:
    UIRawImageComp* _icon = nullptr;
    UITextComp* _name = nullptr;
    UITextComp* _desc = nullptr;
};
