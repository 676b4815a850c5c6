// The scripted player's policy: what it does on each screen, fixed, with its own choices drawn
// from a random stream of its own seeded by the autoplay's seed (never the game's).
//
// It looks at the showing panels front to back and acts on the first that offers something:
// a tap, a drag or typed text at the screen position of a node that shows. It reads only what a
// person reads (labels, which buttons show and take taps). It keeps the figures of the run
// under way and hands over one line per finished run once the menu after it has been read
// (the genealogy's records and the genes' levels are read there).
//
// Progress (for the stuck check) is a fight that started or ended, a panel that opened or
// closed, a level passed, or a run that ended.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayHand.h"
#include "app/autoplay/AutoplayTally.h"
#include "ui/UIPanelType.h"

class AutoplayInput;
class MEventArgs;

namespace platform {
class GameObject;
}

class AutoplayPlayer {
public:
    // The moments of the first run worth a picture, in the order they come.
    enum class Moment { Title, FirstFightFive, FirstSettlement, MenuAfterSettlement };

    AutoplayPlayer(uint64_t seed, int64_t runs);
    ~AutoplayPlayer();
    AutoplayPlayer(const AutoplayPlayer&) = delete;
    AutoplayPlayer& operator=(const AutoplayPlayer&) = delete;

    // One frame; now is the in-game time since the autoplay began.
    void Frame(double now, AutoplayInput& input);

    // Every run's line has been handed over.
    bool Done() const { return _linesGiven >= _runs; }
    // The lines finished since the last call.
    std::vector<std::string> TakeLines();
    // The run under way, from 1.
    int64_t RunIndex() const { return _linesGiven + 1; }
    const AutoplayTotals& Totals() const { return _totals; }
    const std::string& LastProgress() const { return _lastProgress; }
    double LastProgressAt() const { return _lastProgressAt; }
    // Moments reached since the last call.
    std::vector<Moment> TakeMoments();

private:
    struct MenuVisit {
        bool genes = false;
        bool genealogy = false;
        bool detail = false;
        bool bonus = false;
        int64_t newestSeen = -1;
        int scrolls = 0;
    };
    struct GeneVisit {
        bool implicit = false;   // the implicit tier is the one shown
        bool implicitDone = false;
        bool rewinding = true;   // back to the first page before a scan
        int page = 0;
        int targetPage = -1;
        std::string target;      // the gene to buy, by name
        std::map<std::string, std::pair<int, int64_t>> seen;  // name -> page, price
        std::set<std::string> refused;
        std::map<std::string, int64_t> levelOf;
        bool scanned = false;

        // Looks at the tier's pages again from the first, keeping what was learnt.
        void Restart(bool implicitTier) {
            implicit = implicitTier;
            rewinding = true;
            targetPage = -1;
            target.clear();
            seen.clear();
            scanned = false;
        }
    };
    struct HeirVisit {
        int looked = 0;          // heirs tapped to read their figures
        std::vector<int64_t> scores;
        bool rerolled = false;
        bool chosen = false;
        int best = -1;
    };

    void Observe();
    void NoteProgress(const std::string& what);
    bool Act();

    // One policy per screen; true when it acted (or chose to wait).
    bool OnTutorial();
    bool OnTitle();
    bool OnPrologue();
    bool OnMain();
    bool OnGenes();
    bool OnCheckGene();
    bool OnGenealogy();
    bool OnHeirs();
    bool OnBattle();
    bool OnCards(platform::GameObject* battle);
    void JudgeCardMove(platform::GameObject* battle);
    bool OnReward();
    bool OnRoom();
    bool OnRelics();
    bool OnBattleEvent();
    bool OnSettlement();
    bool OnMessage();
    bool OnAnyClose(UIPanelType type);

    bool TapNode(platform::GameObject* node);
    bool TapPath(UIPanelType type, const char* path);
    void Drag(platform::GameObject* from, platform::GameObject* to);
    uint64_t Draw();
    int64_t SeenGold() const;

    bool OnRoundStart(MEventArgs* args);

    uint64_t _seed;
    int64_t _runs;
    uint64_t _stream;
    double _now = 0.0;
    double _thinkAt = 0.0;
    AutoplayHand _hand;
    std::map<std::string, double> _tappedAt;

    // Observation.
    std::vector<UIPanelType> _panels;
    std::string _lastProgress = "start";
    double _lastProgressAt = 0.0;
    std::string _levelText;
    int64_t _fightsStarted = 0;
    int64_t _fightsSeen = 0;
    double _firstFightAt = -1.0;
    std::vector<Moment> _moments;
    std::set<Moment> _momentsReached;

    // The run under way and the line of the last finished run, waiting for the menu's figures.
    AutoplayRun _run;
    double _runStartedAt = 0.0;
    bool _runEnded = false;
    bool _settlementRead = false;
    int64_t _linesGiven = 0;
    std::vector<std::string> _lines;
    AutoplayTotals _totals;
    int64_t _geneLevels = 0;
    int64_t _records = 0;
    int64_t _newestSeniority = 0;

    MenuVisit _menu;
    GeneVisit _genes;
    HeirVisit _heirs;
    bool _geneBuyPending = false;
    int64_t _pointsBeforeBuy = 0;
    std::string _prologueStep;
    bool _shopBought = false;
    int64_t _goldBeforeBuy = -1;
    std::map<int, double> _skillTapAt;  // slot -> tap time, awaiting its cooldown mask
    std::map<int, std::string> _skillMpBefore;
    // The last card gesture, judged by the table's card count once it has settled.
    enum class CardMove { None, Use, Compose, Sell };
    CardMove _cardMove = CardMove::None;
    int64_t _cardsBefore = 0;
    double _cardMovedAt = 0.0;
    std::string _cardMoved;
    std::set<std::string> _composeTried;   // name pairs, this run
    std::map<std::string, double> _notUsableUntil;  // names sent back, and when to try again
    double _fightStartedAt = -1.0;
    std::shared_ptr<char> _alive = std::make_shared<char>('\0');
};
