// The scripted player's director log (`--director-log FILE`): one JSON line per decision of the
// run director and one per run, so that a tool can learn from exactly what the game observed.
//
//   {"run":k,"decision":d,"model":true|false,"obs":[13 numbers],"actions":[card,enemy,shop]}
//   {"run":k,"gen":g,"passed":p,"rankNum":n,"cleared":true|false,"decisions":d}
//
// A decision line holds the 13 observations the director gives at that moment, padded with zeros
// as the agent runtime pads them (before a battlefield exists the director observes nothing), and
// "model" says whether the shipped model or the random rule decided. Run k is the run being played
// (the decisions the main menu asks for after run k's line belong to run k + 1). "decisions"
// counts the run's decision lines. Each line is flushed as it is written. Main thread only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct AutoplayRun;
class SimpleAgent;

class AutoplayDirectorLog {
public:
    // Opens (truncates) the file and starts hearing the director's decisions; null with the
    // reason when the file cannot be written.
    static std::unique_ptr<AutoplayDirectorLog> Open(const std::filesystem::path& file,
                                                     std::string* error);
    ~AutoplayDirectorLog();
    AutoplayDirectorLog(const AutoplayDirectorLog&) = delete;
    AutoplayDirectorLog& operator=(const AutoplayDirectorLog&) = delete;

    // A line the player printed; a run line (AutoplayTally::RunLine) logs that run's outcome
    // and the next run begins. Other lines are not the log's.
    void OnPlayerLine(const std::string& line);
    // The generation, levels passed, RankNum and outcome a run line tells; false for another line.
    static bool ReadRunLine(const std::string& line, AutoplayRun& run);

    static std::string DecisionLine(int64_t run, int64_t decision, bool model,
                                    std::span<const float> observations, const SimpleAgent& agent);
    static std::string RunLine(int64_t run, const AutoplayRun& outcome, int64_t decisions);

private:
    explicit AutoplayDirectorLog(std::FILE* file);
    void Write(const std::string& line);

    std::FILE* _file = nullptr;
    int64_t _run = 1;
    int64_t _decisions = 0;
};
