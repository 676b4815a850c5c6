// The tutorial part of `kelvaro --check-content`: every stage file under Tutorial/ must parse
// as the tutorial player reads it (TutorialStage.h), and the stages the game plays must be
// there with the objects it points at nodes. One issue per stage file that does not parse,
// naming its resource path and the reason, and one per missing stage or object.
#pragma once

#include <vector>

#include "config/ContentIssue.h"

class TutorialStageCheck {
public:
    static std::vector<ContentIssue> Run();
};
