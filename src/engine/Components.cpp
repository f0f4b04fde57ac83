/*
 * Gives the registry the engine's own scene types, grouped by use: nodes, rendering, motion,
 * cameras, sound, interface, layout, controls and physics.
 */
#include "engine/Components.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CameraDirector.h"
#include "engine/motion/CameraNoise.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/SplineFollower.h"
#include "engine/motion/TargetGroup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PostVolume.h"
#include "engine/render/RingRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GifPlayer.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/WorldText.h"

// The Engine constructor runs this before it makes its Scene, so the types are in place before a
// scene can be loaded. It runs again for each engine made in the same process, which repeats the
// calls to Add with the same types.
void RegisterEngineComponents() {
    Registry::Add<Node>();
    Registry::Add<Camera, Light, PostVolume>();
    // MeshRenderer has no include of its own above, and neither have Node, Spline, VirtualCamera,
    // Text, HorizontalLayout and VerticalLayout. They arrive through the other headers, so
    // dropping an include can break a line that does not seem to need it.
    Registry::Add<MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, RingRenderer, LineRenderer, TrailRenderer>();
    Registry::Add<Animator, Spline, SplineFollower, ParticleSystem>();
    Registry::Add<VirtualCamera, CameraDirector, CameraNoise, TargetGroup>();
    Registry::Add<AudioListener, AudioSource>();
    Registry::Add<Canvas, CanvasGroup, Mask, Image, RawImage, GifPlayer, Text, WorldText>();
    Registry::Add<HorizontalLayout, VerticalLayout, GridLayout, SizeFitter>();
    Registry::Add<Button, EventTrigger, ScrollView>();
    Registry::Add<PhysicsSettings, RigidBody, SphereCollider, CapsuleCollider, BoxCollider>();
}
