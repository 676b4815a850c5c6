// Fixture of the front-end screens: the UI framework with the real panel table and templates,
// the shipped configuration, the player data, a save system on the test's data folder and the
// local store stand-in (login and cloud) as the store of this run. Frames are stepped by hand;
// between frames the fixture lets the store's background jobs finish, never sleeping.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/EasySaveSystem.h"
#include "data/ServerSaver.h"
#include "platform/assets/Settings.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Paths.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/sdk/LocalStoreService.h"
#include "platform/sdk/StoreService.h"
#include "platform/tasks/BackgroundWork.h"
#include "platform/ui/EventSystem.h"
#include "screens/battle/BattleScreenTypes.h"
#include "screens/meta/MetaScreenTypes.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/IUIPanel.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

class MetaScreenTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        ResetConfigForTests();
        ResetDataForTests();
        _dir = platform::Paths::DataDir();
        std::filesystem::create_directories(_dir);
        platform::FileSystem::SetFlushToDisk(false);
        platform::Settings::SetOverride("CloudTimeoutSeconds", "0.2");
        platform::Settings::SetOverride("SaveQuitLogSeconds", "0.2");
        platform::Settings::SetOverride("OpenUrlInBrowser", "false");
        RegisterMetaScreenTypes();
        RegisterBattleScreenTypes();
        _cfg = std::make_unique<ConfigSystem>();
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
        _ui = std::make_unique<UISystem>();
        Global::UI = _ui.get();
        NewStoreAndSave();
    }
    void TearDown() override {
        Drain();
        Global::EasySave = nullptr;
        Global::UI = nullptr;
        Global::Cfg = nullptr;
        _ui.reset();
        _save.reset();
        _store.reset();
        platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
        ResetDataForTests();
        ResetConfigForTests();
        UIFrameworkTest::TearDown();
    }

    // The store and the save system of a new start on the same data folder.
    void NewStoreAndSave() {
        _store = std::make_shared<platform::LocalStoreService>(_dir / "cloud", std::string());
        _store->SetSessionFile(_dir / "store_sim" / "session.json");
        platform::StoreService::SetDefault(_store);
        _save = std::make_unique<GameSystem::EasySaveSystem>();
        _save->StartSystem();
        _save->SetStore(_store);
        Global::EasySave = _save.get();
    }

    // A restart: the title panel goes, the data in memory is forgotten, and a new start opens
    // the title panel again.
    void Restart() {
        Drain();
        _ui->ClosePanels(UILayer::Normal);
        _ui->ClosePanel(UIPanelType::MainBg, true);
        Global::EasySave = nullptr;
        _save.reset();
        platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
        Server::DataMgr::ResetForTests();
        Server::ServerSaver::ResetForTests();
        NewStoreAndSave();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
            platform::FrameDriver::Step(1.0f / 60.0f);
        }
    }

    void Drain() {
        for (int i = 0; i < 2000 && _save && _save->IsUploading(); ++i) Frames(1);
        if (_save) _save->WaitForWrites();
    }

    bool Showing(UIPanelType type) const { return _ui->IsShowing(type); }

    template <typename T>
    T* Panel(UIPanelType type) const {
        return dynamic_cast<T*>(_ui->GetPanel(type));
    }

    platform::GameObject* Node(UIPanelType type, const std::string& path) const {
        IUIPanel<>* panel = _ui->GetPanel(type);
        if (panel == nullptr || panel->GetGameObject() == nullptr) return nullptr;
        return panel->GetGameObject()->Find(path);
    }

    bool Active(UIPanelType type, const std::string& path) const {
        platform::GameObject* go = Node(type, path);
        return go != nullptr && go->ActiveInHierarchy();
    }

    // The screen point at the middle of a node, as the UI camera shows it.
    static platform::Vector2 ScreenCentre(const platform::GameObject* node) {
        auto corners = node->GetRectTransform()->WorldCorners();
        platform::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        return platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), middle);
    }

    // A tap at the centre of the node, as a player's finger lands there.
    void TapNode(UIPanelType type, const std::string& path) {
        platform::GameObject* go = Node(type, path);
        ASSERT_NE(go, nullptr) << path;
        Tap(ScreenCentre(go));
        Frames(1);
    }

    std::filesystem::path _dir;
    std::unique_ptr<ConfigSystem> _cfg;
    std::unique_ptr<UISystem> _ui;
    std::shared_ptr<platform::LocalStoreService> _store;
    std::unique_ptr<GameSystem::EasySaveSystem> _save;
};
