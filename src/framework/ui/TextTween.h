#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;
class Text;

// Types a text out, letter by letter and to the sound of typing, in the Text on its node.
class TextTween final : public Component {
public:
    static void Describe(TypeBuilder<TextTween>& type);

    bool isFinish = true;
    float Speed = 2;  // characters a second
    // The speaker, if there is one: "tips_speech" plays while it types, then "tips_end".
    Ref<Animator> tipAnimator;

    void StartTextTween(std::string textStr);
    void ForceFinish();
    // Triples the speed of this reveal, as if it had been so from the start.
    void TextSpdUp();

private:
    void OnUpdate() override;
    void OnDisable() override { StopSound(); }
    void OnDestroy() override { StopSound(); }

    Text& label() const;
    void StopSound();

    // Whose sound is playing: a box that goes must not silence the one that replaced it.
    static inline Ref<TextTween> sTypist;

    std::string TextString;
    float Timer = 0;
    float _speed = 0;
};
