// The blessing-icon part of `kelvaro --check-content`: every row of the blessing table must have
// its icon among the shipped asset packages as a texture, because the screens that show a
// blessing (the reward dialog, the owned-blessing list, the genealogy) draw it in a raw image,
// which loads textures only. The location is the row's icon_path as a raw image resolves it (a
// path outside "UI/" gets "UI/Skill/" in front). A path the packages would never serve (a "..",
// an absolute path) is reported as such.
//
// Reads the table set the content check built (nothing when it did not build) and the shipped
// manifest; a manifest that is missing or does not read leaves every blessing without its icon.
#pragma once

#include <vector>

#include "config/ContentIssue.h"

class BlessIconCheck {
public:
    static std::vector<ContentIssue> Run();
};
