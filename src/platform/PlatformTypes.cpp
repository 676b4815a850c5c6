#include "platform/PlatformTypes.h"

#include "platform/Animator.h"
#include "platform/AudioListener.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/ContentSizeFitter.h"
#include "platform/Dropdown.h"
#include "platform/GraphicRaycaster.h"
#include "platform/GridLayoutGroup.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/LayoutElement.h"
#include "platform/LoopScrollRect.h"
#include "platform/MeshRenderer.h"
#include "platform/RawImage.h"
#include "platform/RectMask2D.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TextureRenderer.h"
#include "platform/Toggle.h"
#include "platform/TypeFactory.h"
#include "platform/VerticalLayoutGroup.h"

namespace platform {

void RegisterPlatformTypes() {
    using F = TypeFactory<Component>;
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
}

}  // namespace platform
