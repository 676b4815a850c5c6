// How fast the run director reads its model and makes a decision with a model of its full shape
// (13 -> 64 -> 64 -> three heads of 11, relu). BM_DirectorModelLoad reads the model file as the
// battle screen's opening does. BM_DirectorDecision is what the runtime's step does for the
// director in a running round: the 13 observations from the battle, the player's values, the
// card table and the save, the model's inference, and the branches decoded into a decision;
// "allocations_per_decision" counts operator new inside it and must stay 0 (the first decision
// after an opening reads the save once: "allocations_first_decision").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "battle/Battlefield.h"
#include "battle/FakeUnit.h"
#include "core/CoreReset.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/ServerSaver.h"
#include "platform/agents/ActionBuffers.h"
#include "platform/agents/PolicyModel.h"
#include "platform/agents/VectorSensor.h"
#include "platform/packages/ModelAsset.h"
#include "platform/saves/SaveCache.h"
#include "platform/scene/GameObject.h"
#include "run/CardAgentBrain.h"
#include "run/IDirectorBattleSource.h"
#include "run/SimpleAgent.h"
#include "run/cards/CardWorldManager.h"
#include "testing/PolicyModelFile.h"

namespace {

bool gCountAllocations = false;
int64_t gAllocations = 0;

}  // namespace

// The replacements pair malloc with free themselves; inlined into callers, GCC takes them for the
// library's operators and warns of a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (gCountAllocations)
        ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

class BenchBattle : public IDirectorBattleSource {
public:
    Battlefield* CurrentBattlefield() const override { return battlefield; }
    IUnit* HeroUnit() const override { return hero; }
    int32_t EliteRoomCount() const override { return 1; }
    int32_t SkillCardCount() const override { return 4; }

    Battlefield* battlefield = nullptr;
    IUnit* hero = nullptr;
};

void BM_DirectorModelLoad(benchmark::State& state) {
    const std::string bytes = DirectorSizedModel().Bytes();
    for (auto _ : state) {
        std::string reason;
        auto model = platform::PolicyModel::Load(bytes, &reason);
        if (model == nullptr) {
            state.SkipWithError(reason.c_str());
            return;
        }
        benchmark::DoNotOptimize(model.get());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DirectorModelLoad)->Unit(benchmark::kMicrosecond);

void BM_DirectorDecision(benchmark::State& state) {
    ResetCoreForTests();
    ResetDataForTests();
    platform::SaveCache saves;
    Server::ServerSaver::GetInst().SetSaveSettings(&saves);
    Server::ServerSaver::GetInst().Save<int32_t>("newbie_card_index", 2);

    Battlefield battlefield;
    FakeUnit hero(&battlefield, CampType::Player, "hero", 120.0f);
    battlefield.AddUnit(&hero);
    battlefield.StartRound();
    BenchBattle battle;
    battle.battlefield = &battlefield;
    battle.hero = &hero;
    IDirectorBattleSource::SetCurrent(&battle);

    auto role = std::make_shared<Server::Role>();
    Server::DataMgr::SetValue<Server::Role>(1, role);
    for (int32_t id :
         {Server::PropertyId::Gold, Server::PropertyId::Rank, Server::PropertyId::RankNum,
          Server::PropertyId::PulseNum, Server::PropertyId::BattleNum}) {
        Server::DataMgr::SetValue<int32_t>(id, id * 3);
    }
    auto* table = platform::GameObject::Create("CardTable")->AddComponent<CardWorldManager>();
    table->AllCardCount = 6;
    table->AllCardPackageCount = 1;

    auto* director = platform::GameObject::Create("CardAgentBrain")->AddComponent<CardAgentBrain>();
    director->SetAgentModel(
        platform::ModelAsset::Create(CardAgentBrain::kModelLocation, DirectorSizedModel().Bytes()));
    const platform::PolicyModel* policy = director->behaviorParameters->Policy();
    if (policy == nullptr) {
        state.SkipWithError("the model was refused");
        return;
    }
    platform::VectorSensor sensor(CardAgentBrain::kObservationSize);
    int32_t actions[3] = {0, 0, 0};

    auto decide = [&] {
        sensor.Reset(CardAgentBrain::kObservationSize);
        director->CollectObservations(sensor);
        sensor.PadWithZeros();
        policy->Decide(sensor.Observations(), actions);
        const platform::ActionBuffers buffers{{actions, policy->HeadCount()}};
        return SimpleAgent(buffers.Discrete(0), buffers.Discrete(1),
                           buffers.BranchCount() >= 3 ? buffers.Discrete(2) : 0);
    };
    // The first decision of an opening reads the saved card choice, which allocates; the ones
    // after it are the steady case.
    gAllocations = 0;
    gCountAllocations = true;
    benchmark::DoNotOptimize(decide());
    gCountAllocations = false;
    state.counters["allocations_first_decision"] = static_cast<double>(gAllocations);

    int64_t decisions = 0;
    gAllocations = 0;
    for (auto _ : state) {
        gCountAllocations = true;
        SimpleAgent decision = decide();
        gCountAllocations = false;
        benchmark::DoNotOptimize(decision);
        ++decisions;
        // Vary the observations a little, as a run would.
        hero.properties[Battle::PropertyId::HP] = static_cast<float>(decisions % 120);
    }
    state.counters["allocations_per_decision"] =
        decisions > 0 ? static_cast<double>(gAllocations) / static_cast<double>(decisions) : 0.0;

    IDirectorBattleSource::SetCurrent(nullptr);
    ResetDataForTests();
    ResetCoreForTests();
}
BENCHMARK(BM_DirectorDecision)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
