// The behaviour-asset part of `kelvaro --check-content`: reads every file of Skill/ and Buffs/
// under the asset root as the game would and reports, in file order:
// - a file whose name is not an id;
// - an asset that would not be created (bad JSON, an unknown kind or field, a value of the wrong
//   kind), with the file, the place, the kind and the field;
// - a skill asset whose id has no CfgSkill row (the skill could not be made), and a CfgSkill row
//   without a skill asset that reads;
// - a skill asset whose arguments do not fit its row, or which names a buff without an asset
//   (SkillArgumentCheck);
// - an abnormal state (12001-12008) without its buff asset.
// A missing folder holds no assets. It keeps nothing and starts no system.
#pragma once

#include <vector>

#include "config/ContentIssue.h"

class BehaviourAssetCheck {
public:
    static std::vector<ContentIssue> Run();
};
