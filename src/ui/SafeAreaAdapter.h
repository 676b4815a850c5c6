// Holds its node's rectangle clear of the screen's cut-outs. On the ten frames after its first
// one it reads the screen's safe area and, when it differs from the one applied last, insets the
// top and the bottom alike by the larger of the two insets, over the full width (horizontal
// cut-outs are ignored): only the anchors change, the offsets stay. A later change of the safe
// area is not followed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

class SafeAreaAdapter : public platform::Behaviour {
public:
    static constexpr int32_t kRefreshFrames = 10;

    // Filled in the template; nothing reads it.
    std::vector<platform::WeakRef<platform::RectTransform>> fullScreens;
    platform::WeakRef<platform::RectTransform> Panel;

    void Refresh();
    // r in screen pixels, y from the bottom.
    void ApplySafeArea(platform::Rect r);
    platform::Rect GetSafeArea() const;
    // The whole screen below a status bar of 0.025925925 of its height.
    static platform::Rect StandardSafeArea();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnRefreshTimer();

    platform::Rect _lastSafeArea;
    int64_t _refreshTimerId = 0;
    int32_t _refreshesLeft = 0;
};
