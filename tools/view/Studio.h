#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

// What all the pictures of one sheet have in common.
struct StudioOptions {
    std::vector<std::string> backdrops, shown, hidden, attachments, settings;
    std::string focus, animator;
    std::optional<Vec3> camera, target;
    std::optional<float> fieldOfView;
    float pitch = 12;
    float zoom = 1;
    bool onCanvas = false;
    int height = 0;  // of one picture; 0 chooses
};

// What one picture shows.
struct Take {
    std::string subject;
    std::string state;
    float time = 0;              // seconds into the state; without one, seconds that the engine runs
    std::optional<float> share;  // instead of `time`: how far through the state
    float turn = 0;
};

// Sets a template or a scene up in the running engine, with a camera and a light, and photographs it.
class Studio {
public:
    explicit Studio(StudioOptions options) : _options(std::move(options)) {}

    TexturePtr Shoot(const Take& take, bool oneOfMany);

private:
    Node& Place(const std::string& subject, bool onCanvas);
    void Adjust(Node& subject) const;
    void Pose(Node& subject, const Take& take) const;
    void FrameModel(Node& subject, const Take& take) const;
    void AddCamera(Vec3 position, Vec3 target, float fieldOfView) const;

    StudioOptions _options;
};
