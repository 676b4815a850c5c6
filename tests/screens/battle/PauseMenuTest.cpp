// The pause menu: the pause and resume it reports, mute, back, and the give-up that ends the
// run once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/Observable.h"
#include "platform/audio/AudioListener.h"

namespace {

// Opens the pause menu from the battle screen, presses its buttons by node path, and checks the
// effects on the battle, the sound and the analytics. Menu finds the open panel's node, and
// PressMenu and MuteText work through it, so PauseBtn has to be pressed before either is used.
// MenuAnalytics keeps four keys in the order sent, which lets tests compare whole sequences
// without other events getting in the way.
class PauseMenuTest : public HudTest {
protected:
    // Null when there is no such panel; PressMenu and MuteText do not check for that.
    platform::GameObject* Menu() const {
        auto* menu = _ui->GetPanel(UIPanelType::BattleSettings);
        return menu != nullptr ? menu->GetGameObject() : nullptr;
    }
    void PressMenu(const std::string& path) const { Press(Menu()->Find(path)); }
    std::string MuteText() const {
        return Menu()->Find("btnMute/Text")->GetComponent<platform::Text>()->GetText();
    }
    std::vector<std::string> MenuAnalytics() const {
        std::vector<std::string> keys;
        for (const auto& [key, props] : analytics.sent)
            if (key == "pause_battle" || key == "resume_battle" || key == "give_up_battle" ||
                key == "game_end")
                keys.push_back(key);
        return keys;
    }
};

TEST_F(PauseMenuTest, OpeningPausesTheBattleAndBackResumesIt) {
    StartRound();
    Press("PauseBtn");
    ASSERT_TRUE(Showing(UIPanelType::BattleSettings));
    EXPECT_TRUE(UIBattlePanel::IsBattlePaused());
    EXPECT_EQ(MenuAnalytics(), std::vector<std::string>{"pause_battle"});
    // The battle clock stands still behind the menu.
    const int64_t clock = panel->BattleTimer();
    ASSERT_NE(clock, 0);
    bool clockPaused = false;
    // clockPaused stays false if no timer has this id, so a clock that was removed instead of
    // paused fails as well.
    for (const auto& timer : Observable::Timers())
        if (timer.guid == clock) clockPaused = timer.isPuase;
    EXPECT_TRUE(clockPaused);

    PressMenu("btnBack");
    EXPECT_FALSE(Showing(UIPanelType::BattleSettings));
    EXPECT_FALSE(UIBattlePanel::IsBattlePaused());
    EXPECT_EQ(MenuAnalytics(), (std::vector<std::string>{"pause_battle", "resume_battle"}));
    EXPECT_FALSE(panel->RunEnded());
}

TEST_F(PauseMenuTest, GivingUpReportsInOrderAndEndsTheRunOnce) {
    StartRound();
    Press("PauseBtn");
    PressMenu("btnAbandon");
    EXPECT_FALSE(Showing(UIPanelType::BattleSettings));
    EXPECT_TRUE(panel->RunEnded());
    // Gives a delayed settlement time to open, and a second game_end time to show up.
    StepSeconds(3.0f);
    EXPECT_EQ(MenuAnalytics(), (std::vector<std::string>{"pause_battle", "give_up_battle",
                                                         "resume_battle", "game_end"}));
    EXPECT_EQ(analytics.Count("game_end"), 1);
    EXPECT_TRUE(Showing(UIPanelType::Settlement));
}

TEST_F(PauseMenuTest, MuteFlipsTheSoundAndTheListenerVolume) {
    Press("PauseBtn");
    // The label names what a press will do: "静音" (mute) while sound is on, "取消静音" (unmute) while
    // it is off.
    EXPECT_EQ(MuteText(), "静音");
    PressMenu("btnMute");
    EXPECT_EQ(MuteText(), "取消静音");
    EXPECT_TRUE(SoundManager::allMuted());
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 0.0f);
    // The second press also leaves the static sound state unmuted for later tests.
    PressMenu("btnMute");
    EXPECT_EQ(MuteText(), "静音");
    EXPECT_FALSE(SoundManager::allMuted());
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 1.0f);
}

}  // namespace
