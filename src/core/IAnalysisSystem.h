// The analytics service as the rest of the game sees it (Global::analysisSys).
//
// SendEvent(key, extParam): sends the event with its properties (null: none); every event also
// carries the dynamic super properties (GameDynamicProp). "round_start" only starts that
// event's timer; "round_end" first sends "round_start" with the same properties (closing its
// timer, so the fight's duration travels with it), then "round_end". Sending never reports an
// outcome.
#pragma once

#include <string>

#include "core/AnalyticsProperties.h"

class IAnalysisSystem {
public:
    virtual ~IAnalysisSystem() = default;
    virtual void SendEvent(const std::string& key, const AnalyticsProperties* extParam) = 0;
    void SendEvent(const std::string& key) { SendEvent(key, nullptr); }
};
