/*
 * Fills the component factory with the platform's concrete component types, from scene, audio and
 * physics parts to UI controls, stats and backdrop layers. Each entry ties a C++ type to the text
 * key it is looked up by. Nothing is registered until the function is called, so it has to run
 * before the first lookup of these names. Adding a component means including its header above and
 * adding its line to the list.
 */
#include "platform/PlatformTypes.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/backdrop/ScenerySpawner.h"
#include "platform/backdrop/ScrollingImageLayer.h"
#include "platform/backdrop/ScrollingObject.h"
#include "platform/backdrop/ScrollingTextureLayer.h"
#include "platform/backdrop/WorldSpeedController.h"
#include "platform/base/TypeFactory.h"
#include "platform/colliders/BoxCollider2D.h"
#include "platform/inventory/ItemSlotCollectionView.h"
#include "platform/inventory/ItemView.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/ObjectPooler.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/TextureRenderer.h"
#include "platform/skeleton/Animator.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/stats/StatsComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/OutlineShape.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchSelectable.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform {

// The key is a plain literal that the compiler does not check against the type. Renaming a class
// therefore leaves its key as it was, and changing a key cuts off the data that still uses the old
// text. A mistyped key compiles too and shows up only when a lookup by the right name fails.
void RegisterPlatformTypes() {
    using F = TypeFactory<Component>;
    // Base classes that others build on, such as Graphic, have no entry of their own; only the
    // types derived from them, such as Image and Text, are listed.
    F::Register<Camera>("Camera");
    F::Register<Canvas>("Canvas");
    F::Register<CanvasScaler>("CanvasScaler");
    F::Register<GraphicRaycaster>("GraphicRaycaster");
    F::Register<Image>("Image");
    F::Register<RawImage>("RawImage");
    F::Register<Text>("Text");
    F::Register<Button>("Button");
    F::Register<Toggle>("Toggle");
    F::Register<Dropdown>("Dropdown");
    F::Register<Slider>("Slider");
    F::Register<InputField>("InputField");
    F::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    F::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    F::Register<GridLayoutGroup>("GridLayoutGroup");
    F::Register<ContentSizeFitter>("ContentSizeFitter");
    F::Register<LayoutElement>("LayoutElement");
    F::Register<RectMask2D>("RectMask2D");
    F::Register<LoopScrollRect>("LoopScrollRect");
    F::Register<AudioSource>("AudioSource");
    F::Register<AudioListener>("AudioListener");
    F::Register<SpriteRenderer>("SpriteRenderer");
    F::Register<TextureRenderer>("TextureRenderer");
    F::Register<SkeletonGraphic>("SkeletonGraphic");
    F::Register<SkeletonAnimation>("SkeletonAnimation");
    F::Register<MeshRenderer>("MeshRenderer");
    F::Register<Animator>("Animator");
    F::Register<BoxCollider2D>("BoxCollider2D");
    F::Register<ObjectPooler>("ObjectPooler");
    F::Register<OutlineShape>("OutlineShape");
    F::Register<TouchSelectable>("TouchSelectable");
    F::Register<ItemView>("ItemView");
    F::Register<ItemSlotCollectionView>("ItemSlotCollectionView");
    F::Register<StatsComponent>("StatsComponent");
    F::Register<WorldSpeedController>("WorldSpeedController");
    F::Register<ScrollingImageLayer>("ScrollingImageLayer");
    F::Register<ScrollingTextureLayer>("ScrollingTextureLayer");
    F::Register<ScrollingObject>("ScrollingObject");
    F::Register<ScenerySpawner>("ScenerySpawner");
}

}  // namespace platform
