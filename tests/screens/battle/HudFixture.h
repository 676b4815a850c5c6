// Fixture of the HUD's tests: the battle screen opened on a hero with one skill, a sound manager
// whose playing clicks the tests count, and helpers that press the HUD's buttons as a click
// would (the button's own click event) and read the tip that shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleScreenFixture.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/battle/PlayerView.h"
#include "screens/battle/UIPlayerSkill.h"

class HudTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        hero->HpMax = 1000;
        hero->Hp = 1000;
        _sound = platform::GameObject::Create("SoundManager");
        _sound->SetActive(false);
        _sound->AddComponent<platform::AudioListener>();
        _sound->AddComponent<SoundManager>()->useSameSM = true;
        _sound->SetActive(true);
        StepFrames(1);
        panel = Open();
        ASSERT_NE(panel, nullptr);
        view = panel->GetPlayerView();
        ASSERT_NE(view, nullptr);
    }

    platform::GameObject* Node(const std::string& path) const {
        return panel->GetGameObject()->Find("PlayerView/" + path);
    }
    // A button takes one click per half second of game time: the frames step on to it first.
    void Press(platform::GameObject* go) const {
        ASSERT_NE(go, nullptr);
        for (int i = 0; i < 120 && platform::Time::GameTime() < _lastPress + 0.55; ++i) StepFrames(1);
        _lastPress = platform::Time::GameTime();
        auto* button = go->GetComponent<platform::Button>();
        ASSERT_NE(button, nullptr);
        button->OnClick().Invoke();
    }
    void Press(const std::string& hudPath) const { Press(Node(hudPath)); }
    std::string TextOf(const std::string& hudPath) const {
        platform::GameObject* go = Node(hudPath);
        auto* text = go != nullptr ? go->GetComponent<platform::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    bool Shown(const std::string& hudPath) const {
        platform::GameObject* go = Node(hudPath);
        return go != nullptr && go->ActiveInHierarchy();
    }
    // How many times the click sound is playing right now (count before and after a tap, with
    // no frame between).
    static int Playing(const std::string& click) {
        return static_cast<int>(SoundManager::GetSoundPlaying("Sound/Click/" + click).size());
    }
    // Whether the tip panel shows this text.
    bool TipShows(const std::string& content) const {
        if (!Showing(UIPanelType::BlueLightTips)) return false;
        auto* tips = _ui->GetPanel(UIPanelType::BlueLightTips);
        std::vector<platform::Text*> texts;
        tips->GetGameObject()->GetComponentsInChildren(texts, false);
        for (platform::Text* t : texts)
            if (t->GetText() == content) return true;
        return false;
    }
    // Steps until the fight's round has begun (the 2 s lead-in).
    void StartRound() { StepSeconds(2.1f); }
    std::vector<int> SpeedsSent() const {
        std::vector<int> speeds;
        for (const auto& [key, props] : analytics.sent)
            if (key == "speed_up") speeds.push_back(props.at("ToSpeed").get<int>());
        return speeds;
    }

    UIBattlePanel* panel = nullptr;
    PlayerView* view = nullptr;
    platform::GameObject* _sound = nullptr;
    mutable double _lastPress = 0.0;
};
