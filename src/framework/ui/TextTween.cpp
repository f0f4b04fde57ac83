/*
 * Reveals a text by showing a growing prefix of it, whose length comes from the time since the
 * start and the current speed. StartTextTween resets the state and takes over the shared sound
 * through sTypist; OnUpdate lengthens the prefix until the label holds the whole text, and
 * ForceFinish then ends the run.
 */
#include "framework/ui/TextTween.h"

#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "framework/sound/SampleSound2D.h"

namespace {

constexpr const char* kTypingSound = "tape";
constexpr float kSpeedUp = 3;

}  // namespace

void TextTween::Describe(TypeBuilder<TextTween>& type) {
    type.Field("Speed", &TextTween::Speed);
    type.Field("tipAnimator", &TextTween::tipAnimator);
}

Text& TextTween::label() const {
    return *node().Get<Text>();
}

void TextTween::StartTextTween(std::string textStr) {
    TextString = std::move(textStr);
    label().SetText("");
    Timer = 0;
    isFinish = false;
    _speed = Speed;
    if (tipAnimator) tipAnimator->Play("tips_speech");
    SampleSound2D::StopEffect(kTypingSound);
    SampleSound2D::PlayEffect(kTypingSound);
    sTypist = this;
}

void TextTween::OnUpdate() {
    if (isFinish) return;
    // Tested before the prefix grows, so the end comes one update after the last letter; an empty
    // text ends at the first update.
    if (label().text() == TextString) return ForceFinish();
    // With a speed of 2 and a timer of 1.6, 3.2 is cut to three characters.
    label().SetText(FirstCharacters(TextString, TruncateToInt(Timer * _speed)));
    Timer += Time::delta();
}

void TextTween::ForceFinish() {
    label().SetText(TextString);
    isFinish = true;
    if (tipAnimator) tipAnimator->Play("tips_end");
    StopSound();
}

void TextTween::TextSpdUp() {
    _speed *= kSpeedUp;
}

void TextTween::StopSound() {
    if (sTypist.Get() != this) return;
    sTypist = nullptr;
    SampleSound2D::StopEffect(kTypingSound);
}
