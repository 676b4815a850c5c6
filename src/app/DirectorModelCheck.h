// The run director's part of `kelvaro --check-content`: the model "MLAgentModel/PlayerFighter"
// of the shipped asset packages must load as the battle screen loads it (its manifest entry, its
// file matching that entry, the agent runtime's model reader). Without a shipped manifest there
// are no packages to check and nothing is reported. Otherwise Run gives one issue when the
// model is not listed or does not load (why, as the reader says), and writes into status the line
// the check prints either way:
//   director model: MLAgentModel/PlayerFighter loaded (3 heads, 1234 bytes)
//   director model: MLAgentModel/PlayerFighter not loaded: <why>
#pragma once

#include <string>
#include <vector>

#include "config/ContentIssue.h"

class DirectorModelCheck {
public:
    static std::vector<ContentIssue> Run(std::string* status);
};
