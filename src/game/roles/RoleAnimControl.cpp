/*
 * Turns the event names used in animation clips into the messages that Role receives, and plays
 * the sounds that clips name.
 */
#include "game/roles/RoleAnimControl.h"

#include "engine/scene/Registry.h"
#include "framework/sound/SampleSound2D.h"

void RoleAnimControl::Describe(TypeBuilder<RoleAnimControl>& type) {
    const auto relay = [&](const char* event, const char* message) {
        // The receiver outlives this call, so it copies the pointer, which stays valid because
        // each message is a string literal.
        type.Receiver(event, [message](RoleAnimControl& control) { control.node().SendUpwards(message); });
    };
    relay("OnRacketDestroyStart", "OnRacketDestroy");
    relay("OnTimeScale", "OnTimeScaleEnter");
    relay("OnTimeRecovery", "OnTimeScaleRecovery");
    relay("OnCastSkill", "OnAnimCastSkill");
    relay("OnFlyOnGround", "OnFlyTouchOnGround");
    type.Receiver("OnPlaySound", [](RoleAnimControl&, const std::string& name) { SampleSound2D::PlayEffect(name); });
}
