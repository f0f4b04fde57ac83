#include "engine/Components.h"

#include "engine/motion/Animator.h"
#include "engine/motion/CameraDirector.h"
#include "engine/motion/CameraNoise.h"
#include "engine/motion/SplineFollower.h"
#include "engine/motion/TargetGroup.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

void RegisterEngineComponents() {
    Registry::Add<Node>();
    Registry::Add<Animator, Spline, SplineFollower, VirtualCamera, CameraDirector, CameraNoise, TargetGroup>();
    Registry::Add<AudioListener, AudioSource>();
}
