/*
 * Writes the director's decisions and the runs' outcomes to one file from two inputs: the static
 * CardAgentBrain::decisionWatch hook, which Open sets, and the lines passed to OnPlayerLine. The
 * counters _run and _decisions tie them together: each decision is counted under the current run,
 * and a run line closes that run and starts the next. The order in which the two arrive therefore
 * decides which run a decision belongs to. There is a single hook, so only one log can be live at
 * a time.
 */
#include "app/autoplay/AutoplayDirectorLog.h"

#include <cmath>

#include "app/autoplay/AutoplayTally.h"
#include "platform/agents/VectorSensor.h"
#include "run/CardAgentBrain.h"
#include "run/SimpleAgent.h"

namespace {

// Integers print as integers; the HP share keeps every digit a float has.
std::string Number(float value) {
    // JSON has no form for NaN or infinity, and one such value would make the whole line
    // unreadable.
    if (!std::isfinite(value)) return "0";
    char text[32];
    // Nine significant digits are enough to read back the same float: 0.1f prints as 0.100000001,
    // and 3 as plain 3.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

}  // namespace

std::unique_ptr<AutoplayDirectorLog> AutoplayDirectorLog::Open(const std::filesystem::path& file,
                                                               std::string* error) {
    std::FILE* out = std::fopen(file.string().c_str(), "w");
    if (out == nullptr) {
        if (error != nullptr) *error = "the director log " + file.string() + " cannot be written";
        return nullptr;
    }
    // The hook is set only after the file has opened, so a failed Open leaves decisionWatch as it
    // was.
    std::unique_ptr<AutoplayDirectorLog> log(new AutoplayDirectorLog(out));
    CardAgentBrain::decisionWatch = [raw = log.get()](CardAgentBrain& director,
                                                      const SimpleAgent& agent) {
        // The same list the runtime hands the model: what the director observes now, padded.
        platform::VectorSensor sensor(CardAgentBrain::kObservationSize);
        director.CollectObservations(sensor);
        sensor.PadWithZeros();
        // Counted before the line is written, so a run's first decision is number 1.
        ++raw->_decisions;
        raw->Write(DecisionLine(raw->_run, raw->_decisions, director.DecidesByModel(),
                                sensor.Observations(), agent));
    };
    return log;
}

AutoplayDirectorLog::AutoplayDirectorLog(std::FILE* file) : _file(file) {}

AutoplayDirectorLog::~AutoplayDirectorLog() {
    // Cleared before the file closes: the hook holds a raw pointer to this log and would otherwise
    // write through it after its end.
    CardAgentBrain::decisionWatch = nullptr;
    std::fclose(_file);
}

// "run 3 gen 2 levels 7/10 died" gives seniority 2, passed 7, rankNum 10 and cleared false. The
// index 3 must be there but is not used, as the log numbers runs itself. When the result is false,
// run is left unchanged.
bool AutoplayDirectorLog::ReadRunLine(const std::string& line, AutoplayRun& run) {
    long long index = 0, gen = 0, passed = 0, rankNum = 0;
    char outcome[16] = {};
    if (std::sscanf(line.c_str(), "run %lld gen %lld levels %lld/%lld %15s", &index, &gen, &passed,
                    &rankNum, outcome) != 5) {
        return false;
    }
    const std::string word = outcome;
    if (word != "cleared" && word != "died") return false;
    run.seniority = gen;
    run.passed = passed;
    run.rankNum = rankNum;
    run.cleared = word == "cleared";
    return true;
}

void AutoplayDirectorLog::OnPlayerLine(const std::string& line) {
    AutoplayRun run;
    if (!ReadRunLine(line, run)) return;
    // Written before the counters move on, since the line carries the closing run's number and its
    // decision count.
    Write(RunLine(_run, run, _decisions));
    ++_run;
    _decisions = 0;
}

void AutoplayDirectorLog::Write(const std::string& line) {
    std::fputs((line + "\n").c_str(), _file);
    std::fflush(_file);
}

std::string AutoplayDirectorLog::DecisionLine(int64_t run, int64_t decision, bool model,
                                              std::span<const float> observations,
                                              const SimpleAgent& agent) {
    // Put together without escaping, which holds only while every value is a number or true/false;
    // a text field would need quoting.
    std::string line = "{\"run\":" + std::to_string(run) + ",\"decision\":" +
                       std::to_string(decision) + ",\"model\":" + (model ? "true" : "false") +
                       ",\"obs\":[";
    for (size_t i = 0; i < observations.size(); ++i) {
        if (i > 0) line += ",";
        line += Number(observations[i]);
    }
    line += "],\"actions\":[" + std::to_string(agent.PlayerCardAction) + "," +
            std::to_string(agent.EnemyAction) + "," + std::to_string(agent.BattleShopAction) +
            "]}";
    return line;
}

std::string AutoplayDirectorLog::RunLine(int64_t run, const AutoplayRun& outcome,
                                         int64_t decisions) {
    return "{\"run\":" + std::to_string(run) + ",\"gen\":" + std::to_string(outcome.seniority) +
           ",\"passed\":" + std::to_string(outcome.passed) + ",\"rankNum\":" +
           std::to_string(outcome.rankNum) + ",\"cleared\":" +
           (outcome.cleared ? "true" : "false") + ",\"decisions\":" + std::to_string(decisions) +
           "}";
}
