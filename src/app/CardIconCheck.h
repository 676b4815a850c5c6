// The card-icon part of `kelvaro --check-content`: every row of the card table must have its
// icon among the shipped asset packages. The icon's location is the row's icon_path under
// "UI/Card/" (a path that starts with "UI/" stands as it is), as the card table loads it; it
// must be a picture entry of GameRes/PackageManifest.json. A path the packages would never
// serve (a "..", an absolute path) is reported as such.
//
// Reads the table set the content check built (nothing when it did not build) and the shipped
// manifest; a manifest that is missing or does not read leaves every card without its icon.
#pragma once

#include <vector>

#include "config/ContentIssue.h"

class CardIconCheck {
public:
    static std::vector<ContentIssue> Run();
};
