#include "screens/battle/UISelectEventPanel.h"

#include "core/EventDispatcher.h"
#include "platform/base/Log.h"

void UISelectEventPanel::OnRefresh() {
    platform::Log::Info("UISelectEventPanel: room " + arg + " passed by");
    Close();
    EventDispatcher::Broadcast<EventsType::OnShowBattleBtn>(true);
}
