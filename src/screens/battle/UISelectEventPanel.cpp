#include "screens/battle/UISelectEventPanel.h"

#include "core/EventDispatcher.h"
#include "core/Observable.h"
#include "platform/base/Log.h"

void UISelectEventPanel::OnRefresh() {
    platform::Log::Info("UISelectEventPanel: room " + arg + " passed by");
    std::weak_ptr<const char> alive = AliveToken();
    Observable::NextFrame(Observable::Callback([this, alive] {
        if (alive.expired() || !IsShowing())
            return;
        Close();
        EventDispatcher::Broadcast<EventsType::OnShowBattleBtn>(true);
    }));
}
