// List items and a host component for the tests of item lists and carousels, and the asset
// root of the ui tests' node templates (tests/ui/fixtures).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Paths.h"
#include "ui/UIBaseView.h"
#include "ui/UIItemBase.h"

namespace ui_test {

using Entry = std::shared_ptr<const std::string>;

inline Entry MakeEntry(std::string text) { return std::make_shared<const std::string>(text); }

inline std::vector<Entry> MakeEntries(int count, const std::string& prefix = "e") {
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) entries.push_back(MakeEntry(prefix + std::to_string(i)));
    return entries;
}

// Shows a text entry and counts its lifecycle.
class EntryItem : public UIItemBase<Entry> {
public:
    void UpdateData() override {
        shown = data ? *data : "<null>";
        ++updates;
    }
    void Enable() override {
        ++enables;
        UIItemBase<Entry>::Enable();
    }
    void Disable() override {
        ++disables;
        UIItemBase<Entry>::Disable();
    }
    void Destroy() override {
        ++destroys;
        UIItemBase<Entry>::Destroy();
    }

    std::string shown;
    int updates = 0;
    int enables = 0;
    int disables = 0;
    int destroys = 0;
};

// A page of a carousel: a number.
class PageItem : public UIItemBase<int> {
public:
    void UpdateData() override { shown = data; }
    int shown = -1;
};

// Opens the protected creation operations to the tests.
class Host : public UIBaseView {
public:
    using UIBaseComp::AddComp;
    using UIBaseComp::AddLoopScrollComp;
    using UIBaseComp::AddToggleComp;
};

inline std::filesystem::path FixtureRoot() {
    return platform::Paths::DefaultAssetRoot().parent_path() / "tests/ui/fixtures";
}

}  // namespace ui_test
