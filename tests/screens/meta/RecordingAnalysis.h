// An analytics system for the screen tests: it keeps every event with its properties, and runs
// a hook as each arrives (tests record the order of what a tap does).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/AnalyticsProperties.h"
#include "core/IAnalysisSystem.h"

class RecordingAnalysis : public IAnalysisSystem {
public:
    using IAnalysisSystem::SendEvent;

    struct Event {
        std::string key;
        AnalyticsProperties properties;
    };

    void SendEvent(const std::string& key, const AnalyticsProperties* extParam) override {
        if (ignored.count(key) != 0) return;
        events.push_back({key, extParam != nullptr ? *extParam : AnalyticsProperties()});
        if (onEvent) onEvent(key);
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const Event& e : events) keys.push_back(e.key);
        return keys;
    }

    std::vector<Event> events;
    // The battle screen's own events, sent once a run starts; these tests do not look at them.
    std::set<std::string> ignored = {"round_start", "speed_up"};
    std::function<void(const std::string&)> onEvent;
};
