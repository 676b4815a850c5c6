/*
 * Plays the game from what is on screen: it reads shown panels and texts and answers with taps,
 * drags and typing. Frame is the way in; it runs Observe on each call, lets the hand finish a
 * gesture under way, and otherwise gives Act a turn, spaced by kThinkSeconds. Act offers the turn
 * to the open panels' handlers. A handler does one small thing and returns, so longer jobs keep
 * their place in state such as _genes, _heirs and _cardMove for the next turn. Observe resets the
 * per-panel state and confirms results that show later, such as casts and purchases.
 */
#include "app/autoplay/AutoplayPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

#include "app/autoplay/AutoplayInput.h"
#include "app/autoplay/AutoplayScreen.h"
#include "core/MEventSystem.h"
#include "platform/base/Rect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TutorialPlayer.h"

namespace {

using platform::GameObject;
using S = AutoplayScreen;

// A person's pace: a look at the screen every so often, and never the same button twice within
// the buttons' own guard against double taps (half a second of game time).
constexpr double kThinkSeconds = 0.2;
// Must stay above the half second of the buttons' own guard, or a repeated tap would be swallowed
// by the game while the player believes it went through.
constexpr double kSameNodeSeconds = 0.6;
// A skill whose cooldown mask has not shown this long after the tap did not go off.
constexpr double kSkillCheckSeconds = 1.0;
// A fight's round (and the cards' use) begins this long after the fight starts.
constexpr double kRoundStartSeconds = 2.5;
// A card the battle sent back is tried again after this long.
constexpr double kCardRetrySeconds = 3.0;
// Scrolls of the genealogy list looking for its newest row.
constexpr int kMostScrolls = 40;

constexpr const char* kHeroName = "阿青";
constexpr const char* kFamilyName = "林";

// The full path of a node, the key of its last tap.
std::string PathOf(const GameObject* node) {
    std::string path;
    // Walks from the node up to its root and puts each name in front, so a button Btn inside Box
    // under Root gives "/Root/Box/Btn". Nodes with equal names along the whole path share one key,
    // and so one tap time.
    for (const GameObject* n = node; n != nullptr; n = n->Parent()) path = "/" + n->Name() + path;
    return path;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

int64_t NumberOr(std::string_view text, int64_t fallback) {
    return S::Number(text).value_or(fallback);
}

// KELVARO_AUTOPLAY_TRACE: each tap, drag and progress on standard error, for diagnosis.
template <typename... Args>
void Trace(const char* format, Args... args) {
    // The variable is read once for each combination of argument types, at the first call with it.
    // The arguments go straight to fprintf, so strings must be passed as C strings.
    static const bool on = std::getenv("KELVARO_AUTOPLAY_TRACE") != nullptr;
    if (!on) return;
    std::fprintf(stderr, format, args...);
}

}  // namespace

// Two players with the same seed draw the same numbers. The callback registered here holds a
// pointer to this object, which therefore has to stay at its address until the destructor has run.
AutoplayPlayer::AutoplayPlayer(uint64_t seed, int64_t runs)
    : _seed(seed), _runs(runs), _stream(seed ^ 0x6b656c7661726fULL) {
    MEventSystem::getInstance().register_(
        "on_round_start", IMEventSystem::CallBack::Bind<&AutoplayPlayer::OnRoundStart>(this),
        MEventSystem::PRIORITY_MIN);
}

AutoplayPlayer::~AutoplayPlayer() {
    // Name, callback and priority repeat those of the constructor; change them in both places
    // together, or the event system may keep calling into a destroyed player.
    MEventSystem::getInstance().unregister(
        "on_round_start", IMEventSystem::CallBack::Bind<&AutoplayPlayer::OnRoundStart>(this),
        MEventSystem::PRIORITY_MIN);
}

bool AutoplayPlayer::OnRoundStart(MEventArgs*) {
    // Only counts. Observe compares this count with _fightsSeen on its next call and does the rest
    // there, where _now is up to date.
    ++_fightsStarted;
    return false;
}

uint64_t AutoplayPlayer::Draw() {
    // splitmix64: the player's own stream, the same on every platform.
    uint64_t z = (_stream += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The exchange leaves an empty list behind, so each line is handed out once.
std::vector<std::string> AutoplayPlayer::TakeLines() { return std::exchange(_lines, {}); }

std::vector<AutoplayPlayer::Moment> AutoplayPlayer::TakeMoments() {
    return std::exchange(_moments, {});
}

// Records what last moved the game on and when. It is called for panels opening or closing, a
// fight starting, the level text changing and a run ending; taps and drags do not count, so a
// player tapping in vain makes no progress.
void AutoplayPlayer::NoteProgress(const std::string& what) {
    _lastProgress = what;
    _lastProgressAt = _now;
    Trace("autoplay %.2f progress %s\n", _now, what.c_str());
}

void AutoplayPlayer::Frame(double now, AutoplayInput& input) {
    _now = now;
    // Observe comes before everything else, and also runs while the hand is busy, so that
    // short-lived changes are not missed during a drag and Act decides on the present panels.
    Observe();
    if (_hand.Busy()) {
        _hand.Step(input);
        return;
    }
    if (Done() || now < _thinkAt) return;
    // Set before Act, because a handler may push _thinkAt further out (the genealogy scroll, the
    // advert); setting it afterwards would overwrite that longer wait.
    _thinkAt = now + kThinkSeconds;
    // Act may return true without queuing a gesture, when it only waits or changes its own state;
    // the hand's Step then finds nothing to do.
    if (Act()) _hand.Step(input);
}

// Gives -1 both when the gold text is hidden and when it holds no number, so callers can tell "not
// readable" from a real 0.
int64_t AutoplayPlayer::SeenGold() const {
    GameObject* gold = S::Shown(UIPanelType::Battle, "PlayerView/Gold/Text");
    return gold != nullptr ? NumberOr(S::Text(gold), -1) : -1;
}

// --- What the player sees change ----------------------------------------------------------------

void AutoplayPlayer::Observe() {
    // Compares this frame's panels with those of the last one. A panel that is new in the list
    // starts its visit afresh, which is why the reset belongs here and not in the handlers: they
    // run many times per visit.
    std::vector<UIPanelType> panels = S::ShowingPanels();
    for (UIPanelType type : panels) {
        if (std::find(_panels.begin(), _panels.end(), type) != _panels.end()) continue;
        NoteProgress("panel " + UIPanelTypeName(type) + " opened");
        switch (type) {
            case UIPanelType::Main: _menu = {}; break;
            // The menu flags are set when the panel really opens, not when its button is tapped,
            // so OnMain repeats a tap that had no effect.
            case UIPanelType::Gene: _genes = {}; _menu.genes = true; break;
            case UIPanelType::Genealogy: _menu.genealogy = true; break;
            case UIPanelType::GenealogyCheck: _menu.detail = true; break;
            case UIPanelType::Inherit: _heirs = {}; break;
            case UIPanelType::SelectEvent:
                _shopBought = false;
                break;
            case UIPanelType::Settlement: _settlementRead = false; break;
            default: break;
        }
    }
    for (UIPanelType type : _panels) {
        if (std::find(panels.begin(), panels.end(), type) == panels.end())
            NoteProgress("panel " + UIPanelTypeName(type) + " closed");
    }
    _panels = std::move(panels);

    if (_fightsSeen != _fightsStarted) {
        // Adds the difference rather than one, so several round starts between two frames are all
        // counted.
        _run.fights += _fightsStarted - _fightsSeen;
        _fightsSeen = _fightsStarted;
        NoteProgress("fight " + std::to_string(_run.fights) + " started");
        _fightStartedAt = _now;
        // Negative means no fight yet; the first start is kept for the rest of the play and times
        // the FirstFightFive moment.
        if (_firstFightAt < 0.0) _firstFightAt = _now;
    }
    if (GameObject* level = S::Shown(UIPanelType::Battle, "PlayerView/Level")) {
        const std::string text = S::Text(level);
        if (text != _levelText) {
            _levelText = text;
            const std::vector<int64_t> n = S::Numbers(text);
            if (n.size() >= 2) {
                // The first number is the level being played, so the ones passed are one fewer: a
                // text with 3 and 10 gives passed 2 and rankNum 10. A text with fewer than two
                // numbers leaves both as they were.
                _run.passed = std::max<int64_t>(0, n[0] - 1);
                _run.rankNum = n[1];
            }
            NoteProgress("level " + text);
        }
    }
    const int64_t gold = SeenGold();
    // An unreadable figure keeps the last good one, and once the run has ended the figure is
    // frozen for the run's line.
    if (gold >= 0 && !_runEnded) _run.gold = gold;
    // OnRoom stores the gold it saw before a paid purchase. The purchase counts when the shown
    // gold falls below that, for example 100 before and 60 now, and the reset to -1 keeps it from
    // counting again.
    if (_goldBeforeBuy >= 0 && gold >= 0 && gold < _goldBeforeBuy) {
        ++_totals.purchases;
        _goldBeforeBuy = -1;
    }

    // A skill went off when its cooldown mask shows after the tap.
    for (auto it = _skillTapAt.begin(); it != _skillTapAt.end();) {
        const std::string slot = "PlayerView/SkillList/" + std::to_string(it->first);
        const std::string mp = S::Text(S::Shown(UIPanelType::Battle, "PlayerView/Mp/Text"));
        const bool masked = S::Shown(UIPanelType::Battle, slot + "/imgCdMask") != nullptr;
        // Either sign is enough: the mask over the slot, or less MP than at the tap, such as 30
        // then and 20 now.
        const bool spent = NumberOr(mp, 0) < NumberOr(_skillMpBefore[it->first], 0);
        if (masked || spent) {
            ++_run.skills;
            _skillMpBefore.erase(it->first);
            it = _skillTapAt.erase(it);
        } else if (_now - it->second > kSkillCheckSeconds) {
            _skillMpBefore.erase(it->first);
            // Given up without counting. Removing the entry also frees the slot, since OnBattle
            // passes over slots still listed in _skillTapAt.
            it = _skillTapAt.erase(it);
        } else {
            ++it;
        }
    }

    // Queues a moment the first time its condition holds; the set remembers it for good, so later
    // fights and settlements do not report it again.
    auto reach = [this](Moment m, bool now) {
        if (!now || _momentsReached.count(m) != 0) return;
        _momentsReached.insert(m);
        _moments.push_back(m);
    };
    reach(Moment::Title, !_panels.empty() && _panels.front() == UIPanelType::MainBg);
    reach(Moment::FirstFightFive, _firstFightAt >= 0.0 && _now - _firstFightAt >= 5.0);
    reach(Moment::FirstSettlement, S::IsShowing(UIPanelType::Settlement));
    // Relies on the line before: FirstSettlement has to be in the set already, so the main menu
    // seen before the first run does not qualify.
    reach(Moment::MenuAfterSettlement, _momentsReached.count(Moment::FirstSettlement) != 0 &&
                                           !_panels.empty() && _panels.front() == UIPanelType::Main);
}

// --- Acting -------------------------------------------------------------------------------------

bool AutoplayPlayer::TapNode(GameObject* node) {
    if (!S::Tappable(node)) return false;
    const std::string key = PathOf(node);
    auto last = _tappedAt.find(key);
    // Too soon for the same button: wait rather than try something else.
    if (last != _tappedAt.end() && _now - last->second < kSameNodeSeconds) return true;
    _tappedAt[key] = _now;
    // TapPoint's result is dereferenced without a test, so the Tappable check above has to stay in
    // front of it.
    _hand.Tap(*S::TapPoint(node));
    Trace("autoplay %.2f tap %s\n", _now, key.c_str());
    return true;
}

bool AutoplayPlayer::TapPath(UIPanelType type, const char* path) {
    return TapNode(S::Shown(type, path));
}

// Needs a tap point on the first node and a centre on the second, as both results are dereferenced
// directly.
void AutoplayPlayer::Drag(GameObject* from, GameObject* to) {
    _hand.Drag(*S::TapPoint(from), *S::Centre(to));
    Trace("autoplay %.2f drag %s to %s\n", _now, PathOf(from).c_str(), PathOf(to).c_str());
}

bool AutoplayPlayer::Act() {
    // The tutorial comes before all panels: while it plays, it gets each turn and the panels get
    // none.
    if (OnTutorial()) return true;
    // Panels are asked in the order ShowingPanels gave them, and the first that acts ends the
    // turn. One that has nothing to do returns false and lets the next panel try.
    for (UIPanelType type : _panels) {
        bool acted = false;
        switch (type) {
            case UIPanelType::MainBg: acted = OnTitle(); break;
            case UIPanelType::PrivacyPolicyPanel: acted = TapPath(type, "Root/BtnAccept"); break;
            case UIPanelType::Dialogue: acted = OnPrologue(); break;
            case UIPanelType::Main: acted = OnMain(); break;
            case UIPanelType::Gene: acted = OnGenes(); break;
            case UIPanelType::CheckGene: acted = OnCheckGene(); break;
            case UIPanelType::Genealogy: acted = OnGenealogy(); break;
            case UIPanelType::GenealogyCheck: acted = TapPath(type, "Box/CancelBtn"); break;
            case UIPanelType::GeneAddition: acted = TapPath(type, "AdditionItem/CloseBtn"); break;
            case UIPanelType::Inherit: acted = OnHeirs(); break;
            case UIPanelType::Battle: acted = OnBattle(); break;
            case UIPanelType::GetGoods: acted = OnReward(); break;
            case UIPanelType::SelectEvent: acted = OnRoom(); break;
            case UIPanelType::Relics: acted = OnRelics(); break;
            case UIPanelType::BattleEvent: acted = OnBattleEvent(); break;
            case UIPanelType::Settlement: acted = OnSettlement(); break;
            case UIPanelType::MsgBox: acted = OnMessage(); break;
            default: acted = OnAnyClose(type); break;
        }
        if (acted) return true;
    }
    return false;
}

bool AutoplayPlayer::OnAnyClose(UIPanelType type) {
    // Dialogs the policy never asks for, should one show: close them.
    static const char* const kClosers[] = {"Box/CloseBtn", "CloseBtn", "btnBack",
                                           "Box/CloseEquipInfo", "BottomPlate/ButtonItem/CloseBtn"};
    // The paths are tried in order and the first tappable one wins; a panel with none of them is
    // left alone and the turn passes on.
    for (const char* path : kClosers) {
        if (TapPath(type, path)) return true;
    }
    return false;
}

// Taps the middle of the highlighted area, or of the screen when the tutorial highlights nothing.
// A focus at x 100 with width 40 is tapped at x 120.
bool AutoplayPlayer::OnTutorial() {
    platform::TutorialPlayer* tutorial = platform::TutorialPlayer::Current();
    if (tutorial == nullptr || !tutorial->IsPlaying()) return false;
    const platform::Rect focus = tutorial->FocusRect();
    platform::Vector2 at{static_cast<float>(platform::Screen::Width()) * 0.5f,
                         static_cast<float>(platform::Screen::Height()) * 0.5f};
    if (focus.width > 0.0f && focus.height > 0.0f) {
        at = {focus.x + focus.width * 0.5f, focus.y + focus.height * 0.5f};
    }
    // Node paths start with a slash, so this plain word cannot clash with one of them in
    // _tappedAt.
    const std::string key = "tutorial";
    if (_tappedAt.count(key) != 0 && _now - _tappedAt[key] < kSameNodeSeconds) return true;
    _tappedAt[key] = _now;
    _hand.Tap(at);
    return true;
}

bool AutoplayPlayer::OnTitle() {
    // The retry button is only tried when the background cannot be tapped, so one turn never
    // queues both.
    return TapPath(UIPanelType::MainBg, "BGFull") ||
           TapPath(UIPanelType::MainBg, "NetErrorTips/BtnRetry");
}

bool AutoplayPlayer::OnPrologue() {
    const UIPanelType D = UIPanelType::Dialogue;
    if (S::Shown(D, "ChangeName") != nullptr) {
        // Fills one field per turn. A field that already holds text is skipped, so the next turn
        // goes on to the family name and, with both filled, to the continue button.
        for (const auto& [path, name] : {std::pair{"ChangeName/InputPlayer", kHeroName},
                                         std::pair{"ChangeName/InputFamily", kFamilyName}}) {
            GameObject* field = S::Shown(D, path);
            const auto* input = field != nullptr ? field->GetComponent<platform::InputField>() : nullptr;
            if (input == nullptr || !input->GetText().empty()) continue;
            // Returning here, rather than trying the next field, keeps the order of the two names
            // and leaves an empty field from being passed over.
            if (!S::Reachable(field)) return false;
            _tappedAt[PathOf(field)] = _now;
            // Tap and text are queued together: the press and release go out first and give the
            // field the focus before the text arrives.
            _hand.Tap(*S::TapPoint(field));
            _hand.Type(name);
            return true;
        }
        return TapPath(D, "ContinueBtn");
    }
    if (S::Shown(D, "Select/Button2") != nullptr) {
        // The answer depends on the seed alone and stays the same for the whole play: seed 7 gives
        // 7 % 3 + 1 = 2, so Button2.
        const std::string answer = "Select/Button" + std::to_string(_seed % 3 + 1);
        return TapPath(D, answer.c_str());
    }
    return TapPath(D, "Select/Button1") || TapPath(D, "ContinueBtn");
}

// --- Between runs -------------------------------------------------------------------------------

bool AutoplayPlayer::OnMain() {
    const UIPanelType M = UIPanelType::Main;
    if (!_menu.genes) return TapPath(M, "UpgradeBtn");
    if (!_menu.genealogy) return TapPath(M, "GenealogyBtn");
    if (_runEnded) {
        _run.seniority = _newestSeniority;
        _run.records = _records;
        _run.genes = _geneLevels;
        _run.seconds = _now - _runStartedAt;
        // Numbered from 1: _linesGiven is still the count of earlier lines here and goes up just
        // after.
        _lines.push_back(AutoplayTally::RunLine(_linesGiven + 1, _run));
        ++_linesGiven;
        // The new run starts from an empty tally, with its clock at this moment and the compose
        // pairs open to be tried again. Clearing _levelText makes Observe read the next level text
        // even if it equals the old one.
        _run = {};
        _composeTried.clear();
        _runEnded = false;
        _runStartedAt = _now;
        _levelText.clear();
        // Asked again after the line is given, so that a play that is over does not start another
        // battle.
        if (Done()) return true;
    }
    return TapPath(M, "StartBattleBtn");
}

// Works through one visit over many turns: rewind to the first page, scan all pages for prices and
// levels, pick the cheapest affordable gene, page to it and tap it. OnCheckGene then buys or
// refuses it. When nothing is left to buy, the implicit list gets the same treatment, and the
// panel is closed after that.
bool AutoplayPlayer::OnGenes() {
    const UIPanelType G = UIPanelType::Gene;
    GeneVisit& v = _genes;
    GameObject* list = S::Shown(G, v.implicit ? "ImplicitGene/List" : "DominantGene/List");
    GameObject* top = S::Shown(G, "TopBtn");
    GameObject* down = S::Shown(G, "DownBtn");
    // Unlike TapNode, this moves v.page only when a tap is really queued. Counting the turns spent
    // waiting as well would make the page number drift away from the page on screen. False means
    // the button cannot be tapped, which the scan takes as the end of the list.
    auto tapPage = [this, &v](GameObject* button, int step) {
        if (!S::Tappable(button)) return false;
        const std::string key = PathOf(button);
        if (_tappedAt.count(key) != 0 && _now - _tappedAt[key] < kSameNodeSeconds) return true;
        _tappedAt[key] = _now;
        _hand.Tap(*S::TapPoint(button));
        v.page += step;
        return true;
    };
    // The genes of the page on screen: name, price when buyable with points, level.
    struct Item {
        GameObject* node;
        std::string name;
        std::optional<int64_t> price;
        int64_t level;
    };
    std::vector<Item> items;
    // Starts from each price label and climbs through its Button to the item, because the item
    // holds the name and level. Labels with another parent, and items out of reach, are skipped.
    for (GameObject* price : S::ShownNamed(list, "Price")) {
        GameObject* button = price->Parent();
        GameObject* item = button != nullptr ? button->Parent() : nullptr;
        if (item == nullptr || button->Name() != "Button" || !S::Reachable(item)) continue;
        Item it{item, S::Text(S::Shown(item, "Name")), std::nullopt, 0};
        const std::string label = S::Text(S::Shown(item, "Button/Text"));
        // The price is kept only when the button's label says unlock or upgrade; other items are
        // still listed for their level.
        if (Contains(label, "解锁") || Contains(label, "升级")) it.price = S::Number(S::Text(price));
        if (GameObject* level = S::Shown(item, "Level/Text")) it.level = NumberOr(S::Text(level), 0);
        items.push_back(std::move(it));
    }
    // While a target is set, the turns go to reaching its page, one page per tap, and nothing is
    // scanned or chosen.
    if (!v.target.empty()) {
        if (v.page > v.targetPage) return tapPage(top, -1);
        if (v.page < v.targetPage) return tapPage(down, +1);
        for (const Item& it : items) {
            if (it.name == v.target) return TapNode(it.node);
        }
        // Not where it was seen: look again from the first page.
        v.Restart(v.implicit);
        return true;
    }
    if (v.rewinding) {
        if (tapPage(top, -1)) return true;
        v.rewinding = false;
        // The way up may have taken the count anywhere, even below zero; with the top reached,
        // this page becomes 0. Prices from before are dropped with it.
        v.page = 0;
        v.seen.clear();
    }
    if (!v.scanned) {
        for (const Item& it : items) {
            if (it.price) v.seen[it.name] = {v.page, *it.price};
            v.levelOf[it.name] = it.level;
        }
        // The page is read before leaving it, and the last page is the one where the down button
        // no longer works.
        if (tapPage(down, +1)) return true;
        v.scanned = true;
    }
    const int64_t points = NumberOr(S::Text(S::Shown(G, "RightTop/Number")), 0);
    std::string best;
    int64_t bestPrice = std::numeric_limits<int64_t>::max();
    for (const auto& [name, seen] : v.seen) {
        // Genes that OnCheckGene refused are left out, or the same one would be chosen over and
        // over. With 50 points and prices 30, 45 and 80, the 80 is skipped and the 30 wins.
        if (v.refused.count(name) != 0 || seen.second > points) continue;
        if (seen.second < bestPrice) {
            best = name;
            bestPrice = seen.second;
        }
    }
    if (!best.empty()) {
        // Only notes the target and its page; the next turns do the paging and the tap.
        v.target = best;
        v.targetPage = v.seen[best].first;
        return true;
    }
    if (!v.implicit && !v.implicitDone &&
        S::Text(S::Shown(G, "LeftTop/ClickTips")) == "点击切换隐性遗传") {
        if (!TapPath(G, "LeftTop/SwitchBtn")) return false;
        v.Restart(true);
        // Set after Restart, so the switch to the implicit list happens once per visit and its own
        // end leads on to closing.
        v.implicitDone = true;
        v.page = 0;
        return true;
    }
    _geneLevels = 0;
    // Sums by name, so a gene read on several scans counts once, with its latest level.
    for (const auto& [name, level] : v.levelOf) _geneLevels += level;
    return TapPath(G, "CloseBtn");
}

bool AutoplayPlayer::OnCheckGene() {
    const UIPanelType C = UIPanelType::CheckGene;
    GameObject* sure = S::Shown(C, "Box/SureBtn");
    const std::string label = S::Text(S::Shown(C, "Box/SureBtn/Text"));
    // Buys only what OnGenes chose: without a target the dialog is closed, whatever its button
    // says.
    const bool buyable = !_genes.target.empty() && S::Tappable(sure) &&
                         (Contains(label, "解锁") || Contains(label, "升级"));
    if (buyable) {
        if (!TapNode(sure)) return false;
        ++_totals.genePurchases;
        // The list refills after a purchase: read it again.
        _genes.Restart(_genes.implicit);
        return true;
    }
    if (!TapPath(C, "Box/CloseBtn")) return false;
    // The dialog offered no purchase for the target, so its name is remembered and the next choice
    // falls on another gene.
    if (!_genes.target.empty()) _genes.refused.insert(_genes.target);
    _genes.target.clear();
    return true;
}

// Finds the row with the highest generation, opens its detail once, then opens the bonus panel
// once, then closes. The detail flag is normally set by Observe when GenealogyCheck opens.
bool AutoplayPlayer::OnGenealogy() {
    const UIPanelType G = UIPanelType::Genealogy;
    _records = NumberOr(S::Text(S::Shown(G, "InheritedNum")), 0);
    if (!_menu.detail) {
        GameObject* newest = nullptr;
        int64_t seniority = -1;
        GameObject* view = S::Shown(G, "ScrollView");
        for (GameObject* label : S::ShownNamed(view, "Generation")) {
            GameObject* item = label;
            // The label sits three levels below its row; the climb stops early if a parent is
            // missing, and such a label is ignored.
            for (int up = 0; up < 3 && item != nullptr; ++up) item = item->Parent();
            const int64_t n = NumberOr(S::Text(label), -1);
            if (item != nullptr && n > seniority && S::Reachable(S::Shown(item, "Button"))) {
                seniority = n;
                newest = S::Shown(item, "Button");
            }
        }
        // The newest row is the last: scroll down the list until a scroll shows no newer one.
        if (view != nullptr && seniority > _menu.newestSeen && _menu.scrolls < kMostScrolls) {
            // Remembers the highest generation seen before this scroll. If 5 was visible, then 9,
            // then 9 again, the third look finds nothing newer and goes on to tap the row;
            // kMostScrolls bounds the search in any case.
            _menu.newestSeen = seniority;
            ++_menu.scrolls;
            const auto corners = S::Centre(view);
            const platform::Rect area = S::ScreenRect(view);
            if (corners && area.height > 0.0f) {
                // With the origin at the bottom, the finger goes up, from 15% to 85% of the
                // height, which pulls later rows into view. A view at y 100 with height 200 is
                // dragged from 130 to 270.
                _hand.Drag({corners->x, area.y + area.height * 0.15f},
                           {corners->x, area.y + area.height * 0.85f});
                _thinkAt = _now + 0.5;  // the list settles before it is read again
                return true;
            }
        }
        if (newest != nullptr) {
            _newestSeniority = seniority;
            return TapNode(newest);
        }
        // No row can be tapped, so the detail is marked as done and the visit moves on instead of
        // searching forever.
        _menu.detail = true;
    }
    if (!_menu.bonus) {
        if (!TapPath(G, "AdditionBtn")) return false;
        _menu.bonus = true;
        return true;
    }
    return TapPath(G, "CloseBtn");
}

bool AutoplayPlayer::OnHeirs() {
    const UIPanelType I = UIPanelType::Inherit;
    HeirVisit& v = _heirs;
    std::vector<GameObject*> heirs;
    if (GameObject* grid = S::Shown(I, "SelectRole")) {
        for (const auto& child : grid->Children()) {
            GameObject* image = S::Shown(child.get(), "Image");
            if (image != nullptr) heirs.push_back(image);
        }
    }
    if (heirs.empty()) return false;
    auto score = [] {
        const int64_t hp = NumberOr(S::Text(S::Shown(UIPanelType::Inherit, "InfoView/HpBottom/Text")), 0);
        const int64_t attack = NumberOr(S::Text(S::Shown(UIPanelType::Inherit, "InfoView/Attack")), 0);
        // One attack point weighs as much as ten HP: 120 HP and 15 attack score 270.
        return hp + 10 * attack;
    };
    // Each heir is tapped to see its figures; the figures are read on the next look.
    if (v.looked > 0 && static_cast<int>(v.scores.size()) < v.looked) v.scores.push_back(score());
    if (v.looked < static_cast<int>(heirs.size())) {
        if (!TapNode(heirs[static_cast<size_t>(v.looked)])) return false;
        ++v.looked;
        return true;
    }
    // On equal scores the earlier heir wins. The list cannot be empty here, as at least one heir
    // has been looked at.
    v.best = static_cast<int>(std::max_element(v.scores.begin(), v.scores.end()) - v.scores.begin());
    // The heirs are the next generation: one more than the genealogy's records, read just now.
    if (!v.rerolled && (_records + 1) % 5 == 0) {
        // The advert replaces the heir shown, so show the best first, then look at all again.
        if (!v.chosen) {
            if (!TapNode(heirs[static_cast<size_t>(v.best)])) return false;
            v.chosen = true;
            return true;
        }
        if (!TapPath(I, "AdvertiseBtn")) return false;
        ++_totals.rerolls;
        // Starts the looks over with no scores but keeps rerolled true, so the advert is used once
        // per visit and the second round ends in the choice.
        v = HeirVisit{0, {}, true, false, -1};
        _thinkAt = _now + 1.0;  // the advert's reward arrives with the next drain of its queue
        return true;
    }
    if (!v.chosen) {
        if (!TapNode(heirs[static_cast<size_t>(v.best)])) return false;
        v.chosen = true;
        return true;
    }
    return TapPath(I, "BattleBtn");
}

// --- A run --------------------------------------------------------------------------------------

bool AutoplayPlayer::OnBattle() {
    const UIPanelType B = UIPanelType::Battle;
    // The run's result has been read; the table stays untouched so the turn can go to another
    // panel.
    if (_runEnded) return false;
    if (TapPath(B, "StartBtn")) return true;
    // A new skill waits for a slot: the slot of the lowest level.
    if (S::Shown(B, "PlayerView/Replace") != nullptr) {
        GameObject* lowest = nullptr;
        int64_t lowestLevel = std::numeric_limits<int64_t>::max();
        for (int i = 0; i < 4; ++i) {
            const std::string slot = "PlayerView/SkillList/" + std::to_string(i);
            GameObject* icon = S::Shown(B, slot + "/SkillIcon");
            const int64_t level = NumberOr(S::Text(S::Shown(B, slot + "/SkillIcon/Level")), 0);
            // Strictly lower, so among equal levels the leftmost slot is replaced. A missing level
            // text counts as 0.
            if (S::Tappable(icon) && level < lowestLevel) {
                lowest = icon;
                lowestLevel = level;
            }
        }
        if (lowest != nullptr) return TapNode(lowest);
    }
    // Every ready skill, left to right: one that shows its cost, no cooldown mask, and MP enough.
    if (_fightsStarted > 0) {
        const std::string mpText = S::Text(S::Shown(B, "PlayerView/Mp/Text"));
        const int64_t mp = NumberOr(mpText, 0);
        for (int i = 0; i < 4; ++i) {
            const std::string slot = "PlayerView/SkillList/" + std::to_string(i);
            GameObject* cost = S::Shown(B, slot + "/MpText");
            GameObject* icon = S::Shown(B, slot + "/SkillIcon");
            if (cost == nullptr || S::Shown(B, slot + "/imgCdMask") != nullptr) continue;
            // A slot whose last tap Observe has not judged yet is passed over, so one cast is not
            // counted twice.
            if (NumberOr(S::Text(cost), 0) > mp || _skillTapAt.count(i) != 0) continue;
            const std::string key = PathOf(icon);
            // Checked here because TapNode also returns true while it waits, and the lines below
            // would then note a cast that was never tapped.
            if (_tappedAt.count(key) != 0 && _now - _tappedAt[key] < kSameNodeSeconds) continue;
            if (!TapNode(icon)) continue;
            _skillTapAt[i] = _now;
            // Keeps the MP text from before the tap, which Observe compares with later readings to
            // see whether the skill was paid for.
            _skillMpBefore[i] = mpText;
            return true;
        }
    }
    if (GameObject* battle = S::PanelRoot(B)) return OnCards(battle);
    return false;
}

namespace {

// The table's "cards/capacity" label.
std::vector<int64_t> Capacity(GameObject* battle) {
    return S::Numbers(S::Text(S::Shown(battle, "CardWorldTable/Capacity")));
}

// The rarity its name strip shows (Root/NameBgs/Rare<n>); packages and strip-less pieces 0.
int Rarity(GameObject* card) {
    // The strips are tried from 0 to 3 and the first one shown decides.
    for (int r = 0; r < 4; ++r) {
        if (S::Shown(card, "Root/NameBgs/Rare" + std::to_string(r)) != nullptr) return r;
    }
    return 0;
}

}  // namespace

// Decides from the table's card count whether the last drag worked: a count that fell, say from 7
// to 6, means the card was taken. An unreadable count is treated as not taken.
void AutoplayPlayer::JudgeCardMove(GameObject* battle) {
    // A piece flies and fades for a few tenths of a second: judge once it has settled.
    if (_cardMove == CardMove::None || _now - _cardMovedAt < 0.6) return;
    const std::vector<int64_t> capacity = Capacity(battle);
    const bool gone = !capacity.empty() && capacity[0] < _cardsBefore;
    switch (_cardMove) {
        case CardMove::Use:
            if (gone) {
                ++_run.cards;
            } else {
                // Kept by card name, so all cards of that name wait together.
                _notUsableUntil[_cardMoved] = _now + kCardRetrySeconds;
            }
            break;
        case CardMove::Compose:
            if (gone) ++_totals.compositions;
            break;
        case CardMove::Sell:
            if (gone) ++_totals.sales;
            break;
        case CardMove::None: break;
    }
    _cardMove = CardMove::None;
}

// One turn at the table, in fixed order: settle the last drag, open a package, sell when full,
// close the sell area, use a card, compose. Each step returns, so the next turn looks at the table
// afresh.
bool AutoplayPlayer::OnCards(GameObject* battle) {
    GameObject* root = S::Shown(battle, "CardWorldTable/CardRoot");
    GameObject* zone = S::Shown(battle, "CardWorldTable/BattleZone");
    if (root == nullptr) return false;
    JudgeCardMove(battle);
    // The last drag is not judged yet. Returning true holds the turn, since a second drag would
    // spoil the count the judgement rests on.
    if (_cardMove != CardMove::None) return true;
    std::vector<GameObject*> cards;
    std::vector<GameObject*> packages;
    for (const auto& child : root->Children()) {
        GameObject* piece = child.get();
        if (!S::Reachable(piece)) continue;
        const bool package = piece->Name().rfind("CardPackage", 0) == 0 ||
                             S::Shown(piece, "Root/Badge") != nullptr;
        (package ? packages : cards).push_back(piece);
    }
    const std::vector<int64_t> capacity = Capacity(battle);
    const int64_t count = capacity.empty() ? static_cast<int64_t>(cards.size()) : capacity[0];
    GameObject* sellArea = S::Shown(battle, "CardWorldTable/SellArea");
    // At 12 of 12 the table is full. A label with fewer than two numbers, or a capacity of 0,
    // never counts as full.
    const bool full = capacity.size() >= 2 && capacity[0] >= capacity[1] && capacity[1] > 0;
    // Notes the kind, the count, the time and the card's name along with the drag; JudgeCardMove
    // needs all four later.
    auto move = [this, count](CardMove kind, GameObject* card, GameObject* onto) {
        _cardMove = kind;
        _cardsBefore = count;
        _cardMovedAt = _now;
        _cardMoved = S::Text(S::Shown(card, "Root/Name"));
        Drag(card, onto);
        return true;
    };
    // Open packages: a tap on each (a piece is picked up and let go, no button).
    if (!packages.empty() && !full) {
        GameObject* package = packages.front();
        const std::string key = PathOf(package);
        if (_tappedAt.count(key) != 0 && _now - _tappedAt[key] < kSameNodeSeconds) return true;
        _tappedAt[key] = _now;
        _hand.Tap(*S::TapPoint(package));
        ++_totals.packages;
        return true;
    }
    // A full table sells its cheapest card: the lowest rarity its name strip shows.
    if (full && !cards.empty()) {
        // Selling takes two turns: the button brings up the sell area first, then the card is
        // dragged there.
        if (sellArea == nullptr) return TapPath(UIPanelType::Battle, "PlayerView/CardBattleOpt/BtnSellCard");
        GameObject* cheapest = *std::min_element(cards.begin(), cards.end(), [](GameObject* a, GameObject* b) {
            return Rarity(a) < Rarity(b);
        });
        return move(CardMove::Sell, cheapest, sellArea);
    }
    // There is room again, so the same button is tapped to put the sell area away before cards are
    // played.
    if (sellArea != nullptr) return TapPath(UIPanelType::Battle, "PlayerView/CardBattleOpt/BtnSellCard");
    // Once the fight's round runs, every card goes to the battle zone; one sent back waits a
    // while before it is tried again.
    if (zone != nullptr && _fightStartedAt >= 0.0 && _now - _fightStartedAt >= kRoundStartSeconds &&
        !cards.empty()) {
        // Which card goes first is the player's own draw.
        std::rotate(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(Draw() % cards.size()),
                    cards.end());
        for (GameObject* card : cards) {
            auto until = _notUsableUntil.find(S::Text(S::Shown(card, "Root/Name")));
            if (until != _notUsableUntil.end() && _now < until->second) continue;
            return move(CardMove::Use, card, zone);
        }
    }
    // Compose: a card dropped on a partner; each pair of names is tried once a run.
    for (size_t a = 0; a < cards.size(); ++a) {
        for (size_t b = 0; b < cards.size(); ++b) {
            if (a == b) continue;
            const std::string pair = S::Text(S::Shown(cards[a], "Root/Name")) + "+" +
                                     S::Text(S::Shown(cards[b], "Root/Name"));
            // The pair is marked before its result is known, so a failed one is not repeated until
            // OnMain clears the set for the next run.
            if (!_composeTried.insert(pair).second) continue;
            return move(CardMove::Compose, cards[a], cards[b]);
        }
    }
    return false;
}

bool AutoplayPlayer::OnReward() {
    const UIPanelType R = UIPanelType::GetGoods;
    // The confirm button is preferred; the exit button is the way out when it cannot be tapped.
    if (TapPath(R, "Box/SureBtn") || TapPath(R, "Box/ExitBtn")) {
        ++_totals.rewards;
        return true;
    }
    return false;
}

bool AutoplayPlayer::OnRoom() {
    const UIPanelType E = UIPanelType::SelectEvent;
    if (S::Shown(E, "StoreView/EventView") != nullptr) {
        if (!_shopBought) {
            // Set before looking at the goods, so the shop gets one try per visit even if nothing
            // is affordable; later turns go to the cancel button.
            _shopBought = true;
            ++_totals.shops;
            // Unreadable gold counts as 0, which leaves only free goods within reach.
            const int64_t gold = std::max<int64_t>(0, SeenGold());
            GameObject* cheapest = nullptr;
            int64_t cheapestPrice = std::numeric_limits<int64_t>::max();
            for (const char* name : {"SkillBtn", "EquipBtn", "BlessBtn"}) {
                GameObject* product = S::Shown(E, std::string("StoreView/EventView/Options/") + name);
                if (!S::Tappable(product)) continue;
                const std::string priceText = S::Text(S::Shown(product, "Gold"));
                // A text that says free is price 0; one without a number becomes -1 and is passed
                // over below.
                const int64_t price = Contains(priceText, "免费") ? 0 : NumberOr(priceText, -1);
                if (price >= 0 && price <= gold && price < cheapestPrice) {
                    cheapest = product;
                    cheapestPrice = price;
                }
            }
            if (cheapest != nullptr) {
                // A free item never lowers the gold, so it is counted at once; a paid one is left
                // for Observe to count when the gold falls.
                if (cheapestPrice == 0) {
                    ++_totals.purchases;
                } else {
                    _goldBeforeBuy = gold;
                }
                return TapNode(cheapest);
            }
        }
        return TapPath(E, "StoreView/EventView/CancelBtn");
    }
    if (S::Shown(E, "RecoverView/EventView") != nullptr) {
        // The order is the preference: a skill upgrade, then gold, then the last option, taking
        // the first that can be tapped.
        for (const char* path : {"RecoverView/EventView/Options/SkillUpgradeBtn",
                                 "RecoverView/EventView/Options/GoldBtn",
                                 "RecoverView/EventView/Options/InheritedBtn"}) {
            if (TapPath(E, path)) {
                ++_totals.rests;
                return true;
            }
        }
    }
    return false;
}

bool AutoplayPlayer::OnRelics() {
    const UIPanelType R = UIPanelType::Relics;
    // The button inside the selection view goes first; the panel's own button is the fallback and
    // does not count as a relic.
    if (TapPath(R, "SelectEquipView/btnSure")) {
        ++_totals.relics;
        return true;
    }
    return TapPath(R, "btnSure");
}

bool AutoplayPlayer::OnBattleEvent() {
    const UIPanelType E = UIPanelType::BattleEvent;
    // The result's button comes before the options, so an event already answered is closed and not
    // counted as a new one.
    if (TapPath(E, "ResultView/imgOptionBg/btnSure")) return true;
    for (int i = 0; i < 4; ++i) {
        const std::string option = "EventView/Options/Option" + std::to_string(i);
        if (TapPath(E, option.c_str())) {
            ++_totals.events;
            return true;
        }
    }
    return false;
}

bool AutoplayPlayer::OnSettlement() {
    const UIPanelType T = UIPanelType::Settlement;
    if (!_settlementRead) {
        const std::string text = S::Text(S::Shown(T, "Dialogue/Content"));
        // The text may not be there yet. Without it the result cannot be told, so nothing is
        // marked and the button is left alone until a later turn.
        if (text.empty()) return false;
        _settlementRead = true;
        // Stops play in OnBattle, freezes the gold in Observe and tells OnMain to give the run's
        // line.
        _runEnded = true;
        // The text of a lost run contains the words for "what a pity"; a text without them counts
        // as cleared.
        _run.cleared = !Contains(text, "很遗憾");
        // The level text only ever gives the levels before the current one, so a cleared run at
        // level 10 of 10 would stay at 9; this raises it to 10.
        if (_run.cleared) _run.passed = _run.rankNum;
        const size_t plus = text.rfind('+');
        // Reads the number from the last plus sign on, so figures earlier in the text are ignored;
        // no plus sign gives 0 points.
        _run.points = plus != std::string::npos ? NumberOr(std::string_view(text).substr(plus), 0) : 0;
        NoteProgress(std::string("run ") + (_run.cleared ? "cleared" : "lost"));
    }
    return TapPath(T, "Button");
}

bool AutoplayPlayer::OnMessage() {
    // Agrees to the message where it can and cancels only when there is no confirm button to tap.
    return TapPath(UIPanelType::MsgBox, "Box/Sure") || TapPath(UIPanelType::MsgBox, "Box/Cancel");
}
