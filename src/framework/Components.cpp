/*
 * Adds the framework's component types to the registry in one call. A new component needs its
 * header and its name in one of the two lists here, or this call leaves it unregistered.
 */
#include "framework/Components.h"

#include "engine/scene/Registry.h"
#include "framework/config/LocalizeStringHelper.h"
#include "framework/ui/AnimationEventCallback.h"
#include "framework/ui/AutoDestructParticleSystem.h"
#include "framework/ui/ParticleSystemTarget.h"
#include "framework/ui/RealTimeParticle.h"
#include "framework/ui/TextTween.h"
#include "framework/ui/UGUIEvent.h"
#include "framework/ui/UGUIHUD.h"
#include "framework/ui/UGUIPageView.h"

void RegisterFrameworkComponents() {
    Registry::Add<LocalizeStringHelper, TextTween, UGUIEvent, UGUIHUD, UGUIPageView>();
    Registry::Add<AnimationEventCallback, AutoDestructParticleSystem, ParticleSystemTarget, RealTimeParticle>();
}
