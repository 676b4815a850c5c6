/*
 * Ties component classes to the names under which the type factory creates them, all under the one
 * base type platform::Component.
 */
#include "core/CoreTypes.h"

#include "core/App.h"
#include "core/EffectCreator.h"
#include "core/GameObjectPool.h"
#include "core/LanguageManager.h"
#include "core/Observable.h"
#include "core/SoundManager.h"
#include "core/TextLanguageElement.h"
#include "platform/base/TypeFactory.h"
#include "platform/scene/Component.h"

void RegisterCoreTypes() {
    // The string is the lookup key and is independent of the C++ name, so renaming a class must
    // leave its string alone as long as data uses it.
    platform::TypeFactory<platform::Component>::Register<Observable>("Observable");
    platform::TypeFactory<platform::Component>::Register<App>("App");
    platform::TypeFactory<platform::Component>::Register<LanguageManager>("LanguageManager");
    platform::TypeFactory<platform::Component>::Register<GameObjectPool>("GameObjectPool");
    platform::TypeFactory<platform::Component>::Register<EffectCreator>("EffectCreator");
    platform::TypeFactory<platform::Component>::Register<SoundManager>("SoundManager");
    platform::TypeFactory<platform::Component>::Register<TextLanguageElement>("TextLanguageElement");
}
