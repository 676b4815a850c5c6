// What the card-icon and blessing-icon content checks share: each row of a table names its icon,
// under a folder of its own unless the path already starts with "UI/"; the icon must be a safe
// package location whose shipped entry (GameRes/PackageManifest.json) the row's screens can
// show. A manifest that is missing or does not read leaves every row without its icon.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/ContentIssue.h"
#include "platform/packages/PackageManifest.h"

struct IconRow {
    std::string id;
    std::string iconPath;
};

struct IconRowRule {
    const char* table;
    // Where a bare icon path lies.
    const char* folder;
    // Whether an entry of that kind is an icon those screens can show.
    std::function<bool(platform::PackageAssetType)> shows;
    // "a picture", "a texture": what a rejected icon is not.
    const char* kindText;
};

std::vector<ContentIssue> CheckIconRows(const std::vector<IconRow>& rows, const IconRowRule& rule);
