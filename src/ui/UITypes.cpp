/*
 * Fills two type factories with the classes of the ui folder and adds three dialog rows to
 * UIConfig. One factory covers types created as platform::Component, the other those created as
 * ObjectPoolItem, and each class is registered under its own name as a string.
 */
#include "ui/UITypes.h"

#include "core/ObjectPoolItem.h"
#include "platform/base/TypeFactory.h"
#include "platform/scene/Component.h"
#include "ui/BlueLightTipsPanel.h"
#include "ui/SafeAreaAdapter.h"
#include "ui/SkeletonAnimationPlayer.h"
#include "ui/SkeletonGraphicPlayer.h"
#include "ui/UIBaseComp.h"
#include "ui/UIBaseCompHelper.h"
#include "ui/UIBaseView.h"
#include "ui/UIButtonComp.h"
#include "ui/UIClickListener.h"
#include "ui/UIConfig.h"
#include "ui/UIDragListener.h"
#include "ui/UIDragOrScrollListener.h"
#include "ui/UIDropdownComp.h"
#include "ui/UIEnterExitListener.h"
#include "ui/UIImageComp.h"
#include "ui/UIInputFieldComp.h"
#include "ui/UILongPressListener.h"
#include "ui/UIMsgBoxPanel.h"
#include "ui/UIRawImageComp.h"
#include "ui/UIRoot.h"
#include "ui/UISkeletonAnimationComp.h"
#include "ui/UISkeletonComp.h"
#include "ui/UISliderComp.h"
#include "ui/UITextComp.h"
#include "ui/UITipsContentPanel.h"
#include "ui/UIToggleComp.h"
#include "ui/UIToggleGroupComp.h"
#include "ui/UIToggleViewComp.h"
#include "ui/UIUpDownListener.h"
#include "ui/UIViewGroupComp.h"

// This has to run before code asks for one of these types at run time, as UIViewGroupComp does
// when it creates a view from a type index. A new type of that kind needs its own line here, in
// the factory that matches its base class.
void RegisterUITypes() {
    using Components = platform::TypeFactory<platform::Component>;
    // Platform components that sit on nodes themselves. Data refers to them by these strings, so
    // changing one breaks the templates that carry the old name.
    Components::Register<UIRoot>("UIRoot");
    Components::Register<SafeAreaAdapter>("SafeAreaAdapter");
    Components::Register<UIBaseCompHelper>("UIBaseCompHelper");
    Components::Register<UIClickListener>("UIClickListener");
    Components::Register<UILongPressListener>("UILongPressListener");
    Components::Register<UIDragListener>("UIDragListener");
    Components::Register<UIDragOrScrollListener>("UIDragOrScrollListener");
    Components::Register<UIEnterExitListener>("UIEnterExitListener");
    Components::Register<UIUpDownListener>("UIUpDownListener");
    Components::Register<SkeletonGraphicPlayer>("SkeletonGraphicPlayer");
    Components::Register<SkeletonAnimationPlayer>("SkeletonAnimationPlayer");

    using Pooled = platform::TypeFactory<ObjectPoolItem>;
    // Wrappers that are bound to a node and come from the pooled factory. UIBaseView is listed as
    // well, so a view config may use the plain base type.
    Pooled::Register<UIBaseComp>("UIBaseComp");
    Pooled::Register<UIBaseView>("UIBaseView");
    Pooled::Register<UIButtonComp>("UIButtonComp");
    Pooled::Register<UITextComp>("UITextComp");
    Pooled::Register<UIImageComp>("UIImageComp");
    Pooled::Register<UIRawImageComp>("UIRawImageComp");
    Pooled::Register<UIInputFieldComp>("UIInputFieldComp");
    Pooled::Register<UIDropdownComp>("UIDropdownComp");
    Pooled::Register<UISliderComp>("UISliderComp");
    Pooled::Register<UIToggleComp>("UIToggleComp");
    Pooled::Register<UIToggleGroupComp>("UIToggleGroupComp");
    Pooled::Register<UIViewGroupComp>("UIViewGroupComp");
    Pooled::Register<UIToggleViewComp>("UIToggleViewComp");

    // The panel table's rows of the generic dialogs; the screens add the others.
    UIConfig::AddPanelConfig<UIMsgBoxPanel>(UIPanelType::MsgBox, UILayer::Top,
                                            "Common/UIMsgBoxPanel");
    UIConfig::AddPanelConfig<BlueLightTipsPanel>(UIPanelType::BlueLightTips, UILayer::Top,
                                                 "Common/BlueLightTipsPanel");
    // The template at this path needs the nodes that UITipsContentPanel looks up, among them
    // "Box", "Box/Title", "Box/Content" and "Box/CloseBtn/Text".
    UIConfig::AddPanelConfig<UITipsContentPanel>(UIPanelType::TipsContent, UILayer::Top,
                                                 "Common/UITipsContentPanel");
    // These go into the pooled factory like the wrappers above, unlike the two skeleton players,
    // which are registered as platform components.
    Pooled::Register<UISkeletonComp>("UISkeletonComp");
    Pooled::Register<UISkeletonAnimationComp>("UISkeletonAnimationComp");
}
