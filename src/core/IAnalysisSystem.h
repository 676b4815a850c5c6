// The analytics service as the rest of the game sees it (Global::analysisSys). Its events
// arrive with the analytics service itself.
#pragma once

class IAnalysisSystem {
public:
    virtual ~IAnalysisSystem() = default;
};
