// The battle system's part in the run director: each opening of the battle screen hands the
// director the model the asset packages hold now (none when they hold none), loaded at once.
#include <memory>

#include "core/AssetSystem.h"
#include "core/Global.h"
#include "platform/base/Log.h"
#include "platform/packages/ModelAsset.h"
#include "run/BattleSystem.h"
#include "run/CardAgentBrain.h"

void BattleSystem::LoadRunDirectorModel() {
    std::shared_ptr<const platform::ModelAsset> model;
    if (Global::AssetSys != nullptr) {
        model =
            Global::AssetSys->LoadAssetSync<platform::ModelAsset>(CardAgentBrain::kModelLocation);
    }
    CardAgentBrain* director = CardAgentBrain::GetInst();
    if (director == nullptr) {
        platform::Log::Warning("BattleSystem: there is no run director to take its model");
        return;
    }
    director->SetAgentModel(std::move(model));
}
