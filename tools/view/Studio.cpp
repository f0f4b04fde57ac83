/*
 * Sets up a scene for one picture, captures it and clears the scene again. Shoot keeps a fixed
 * order: Place loads the subject, Adjust changes its nodes, a camera and a light are added where
 * they are lacking, Pose brings the subject to its moment, and the screen is captured. Framing
 * comes before posing because it measures the rest pose. The steps work on the engine's global
 * scene, so anything left standing would show in the next picture.
 */
#include "view/Studio.h"

#include <fmt/core.h>

#include <limits>

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kModelFieldOfView = 36;
constexpr float kRoomAround = 1.2f;
constexpr float kRoomToMove = 1.5f;
constexpr int kLargeSquare = 720;
constexpr int kSmallSquare = 320;
constexpr int kSmallScreen = 640;
constexpr std::string_view kScenes = "Scenes/";

constexpr char kFloor[] = R"(<Node>
  <MeshRenderer material="Materials/Scenery" castShadows="false" receiveShadows="true">
    <Disc radius="100" color="#8FB8DE"/>
  </MeshRenderer>
</Node>)";

// Starts inside out, so that the first point included sets both corners. A min above the max means
// that no point was included.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

// Of all that is drawn on and below the node; a person's height around it when that is nothing yet.
Bounds BoundsOf(Node& node) {
    // Drawing into a list of its own yields the geometry without showing it. Loose vertices are
    // measured as they stand, while those of a mesh first go through the matrix of their batch.
    DrawList list;
    for (const Ref<Drawable>& drawable : node.GetAllBelow<Drawable>()) {
        if (drawable->running()) drawable->Draw(list);
    }
    Bounds bounds;
    const auto include = [&](Vec3 point) { bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)}; };
    for (const auto& vertex : list.vertices()) include(vertex.position);
    for (const auto& batch : list.batches()) {
        if (!batch.mesh) continue;
        for (const MeshVertex& vertex : batch.mesh->vertices()) include(TransformPoint(batch.matrix, vertex.position));
    }
    if (bounds.min.x > bounds.max.x) return {node.position() - 1.5f, node.position() + 1.5f};
    return bounds;
}

// Looks below the subject first and then in the whole scene, so that options can also name nodes
// of a backdrop or of another root.
Node& Require(Node& subject, const std::string& path) {
    Ref<Node> found = subject.FindPath(path);
    if (!found) found = Scene::Get().Find(path);
    if (!found) throw std::runtime_error(fmt::format("there is no node \"{}\"", path));
    return *found;
}

// Cuts at the first separator, so the second half may contain more of them: "a=b=c" gives "a" and
// "b=c".
std::pair<std::string, std::string> Cut(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) throw std::runtime_error(fmt::format("\"{}\" lacks a '{}'", text, separator));
    return {text.substr(0, at), text.substr(at + 1)};
}

// A source ending in .xml is read as a file; any other is instantiated by its resource path.
Node& Load(const std::string& source, Ref<Node> parent = nullptr) {
    if (!source.ends_with(".xml")) return Instantiate(source, parent);
    const auto xml = ReadFile(source);
    if (!xml) throw std::runtime_error(source + ": cannot be read");
    return Template::Parse(*xml, source.substr(0, source.rfind('.')))->Instantiate(parent);
}

// Expects a picture at least as high as it is wide. The square keeps the full width, so its rows
// lie in one unbroken run, and skipping the rows above is enough: 720 by 1280 skips 280 rows.
TexturePtr MiddleSquare(const Texture& picture) {
    const int side = picture.width();
    auto square = std::make_shared<Texture>(side, side);
    const size_t above = static_cast<size_t>((picture.height() - side) / 2) * side * picture.bytesPerPixel();
    square->Write({0, 0, side, side}, picture.pixels().subspan(above));
    return square;
}

}  // namespace

TexturePtr Studio::Shoot(const Take& take, bool oneOfMany) {
    const bool onCanvas = _options.onCanvas || take.subject.starts_with("UI/");
    Node& subject = Place(take.subject, onCanvas);
    // A template that brings its own camera is treated as a scene and is not framed as a model.
    const bool isScene = take.subject.starts_with(kScenes) || !subject.GetAllBelow<Camera>().empty();
    const bool isModel = !isScene && !onCanvas && !_options.camera;

    Adjust(subject);
    // A camera from the options wins over everything. Otherwise a model is framed, and a scene or
    // canvas gets a plain camera if it has none.
    if (_options.camera) {
        AddCamera(*_options.camera, _options.target.value_or(kZero),
                  _options.fieldOfView.value_or(Camera().fieldOfView));
    } else if (isModel) {
        FrameModel(subject, take);
    } else if (!Camera::Main()) {
        AddCamera(kZero, kForward + kUp / 2.0f, kModelFieldOfView);
    }
    if (Scene::Get().FindAll<Light>().empty()) {
        Node& sun = Scene::Get().Create("Sun");
        // Each branch above leaves a main camera to read from. The sun is turned 50 degrees from
        // its heading, so the light falls from the side.
        sun.SetLocalEuler({50, Camera::Main()->node().localEuler().y + 50, 0});
        sun.Add<Light>();
    }
    Pose(subject, take);

    const int usual =
        isModel ? (oneOfMany ? kSmallSquare : kLargeSquare) : (oneOfMany ? kSmallScreen : Screen::kDefaultHeight);
    const int height = _options.height > 0 ? _options.height : usual;
    // For a model the height is the side of the final square. It becomes the width of a screen in
    // the usual proportions, from which MiddleSquare cuts the middle.
    if (isModel) {
        Screen::SetSize(height, RoundToInt(static_cast<float>(height) / Camera::kAspect));
    } else {
        Screen::SetSize(RoundToInt(static_cast<float>(height) * Camera::kAspect), height);
    }
    const TexturePtr picture = Screen::Capture();

    // The picture is already captured, so the scene can go. A frame without time then runs before
    // the next take is placed.
    for (Node* root : Scene::Get().roots()) root->Destroy();
    Engine::Get().Frame(0);
    return isModel ? MiddleSquare(*picture) : picture;
}

Node& Studio::Place(const std::string& subject, bool onCanvas) {
    Scene& scene = Scene::Get();
    // A scene starts by its name without the folder. It returns before the backdrops are loaded,
    // and its first root stands for the subject.
    if (subject.starts_with(kScenes)) {
        Engine::Get().Start(subject.substr(kScenes.size()));
        if (scene.roots().empty()) throw std::runtime_error(subject + ": nothing to show");
        return *scene.roots().front();
    }
    for (const std::string& backdrop : _options.backdrops) Load(backdrop);
    if (!onCanvas) return Load(subject);
    Node& canvas = scene.Create("Canvas");
    canvas.Add<Canvas>();
    return Load(subject, canvas);
}

void Studio::Adjust(Node& subject) const {
    // Attachments come first, so that the other options can address the nodes they bring. Hiding
    // comes after showing, so a path in both lists ends up hidden.
    for (const std::string& attachment : _options.attachments) {
        const auto [path, source] = Cut(attachment, '=');
        Load(source, Require(subject, path));
    }
    for (const std::string& path : _options.shown) Require(subject, path).SetActive(true);
    for (const std::string& path : _options.hidden) Require(subject, path).SetActive(false);
    for (const std::string& setting : _options.settings) {
        const auto [address, value] = Cut(setting, '=');
        const auto [path, member] = Cut(address, ':');
        Node& node = Require(subject, path);
        // Without a dot the member belongs to the node itself. "Lamp:Light.power=2" splits into
        // the node Lamp, the class Light, the property power and the value 2.
        if (member.find('.') == std::string::npos) {
            Registry::Set(node, member, value);
            continue;
        }
        const auto [className, property] = Cut(member, '.');
        const TypeInfo* type = Registry::Find(className);
        Component* component = type ? type->FindOn(node) : nullptr;
        if (!component) throw std::runtime_error(fmt::format("\"{}\" has no {}", path, className));
        Registry::Set(*component, property, value);
    }
}

void Studio::Pose(Node& subject, const Take& take) const {
    Engine& engine = Engine::Get();
    // One frame without time runs even for a take at time 0.
    engine.Frame(0);
    if (take.state.empty()) {
        // Without a state the engine runs in fixed steps: half a second is 30 frames.
        for (int frame = RoundToInt(take.time / kFrame); frame > 0; --frame) engine.Frame(kFrame);
        return;
    }
    Node& root = _options.animator.empty() ? subject : Require(subject, _options.animator);
    for (const Ref<Animator>& animator : root.GetAllBelow<Animator>()) {
        // The first running animator that knows the state is sampled, and the rest are left alone.
        if (!animator->running() || !animator->HasState(take.state)) continue;
        // A share replaces the time: 0.5 of a clip of 2 seconds samples it at 1 second.
        return animator->Sample(take.state, take.share ? *take.share * *animator->ClipLength(take.state) : take.time);
    }
    throw std::runtime_error(fmt::format("no animator has the state \"{}\"", take.state));
}

// The frame follows from the rest pose, so that it is the same for every pose of a strip.
void Studio::FrameModel(Node& subject, const Take& take) const {
    const Bounds bounds = BoundsOf(_options.focus.empty() ? subject : Require(subject, _options.focus));
    const Vec3 size = bounds.max - bounds.min, target = _options.target.value_or(bounds.min + size / 2.0f);
    // Half the longest side plus a margin, which is wider with a state because a pose may reach
    // beyond the rest pose.
    const float reach = std::max({size.x, size.y, size.z}) / 2 * (take.state.empty() ? kRoomAround : kRoomToMove);
    const float fieldOfView = _options.fieldOfView.value_or(kModelFieldOfView);
    // The field of view is vertical, so the aspect turns it into the width, which the square
    // picture keeps. A longest side of 2 without a state gives a reach of 1.2; at 36 degrees and
    // an aspect of 0.5 the distance would be about 7.4, and a zoom of 2 would halve it.
    const float distance = reach / _options.zoom / (std::tan(fieldOfView * kDegToRad / 2) * Camera::kAspect);
    AddCamera(target + FromEuler({-_options.pitch, take.turn, 0}) * kForward * distance, target, fieldOfView);
    Camera::Main()->nearClip = distance / 20;
    Camera::Main()->farClip += 2 * distance;
    if (_options.backdrops.empty()) {
        Node& floor = Template::Parse(kFloor, "Floor")->Instantiate();
        // Lies at the lowest point of the whole subject, even when only a part is in focus, but
        // not above 0: a lowest point of 0.3 gives -0.002, and -0.5 gives -0.502. The small drop
        // keeps it from coinciding with a flat underside.
        floor.SetPosition({0, std::min(BoundsOf(subject).min.y, 0.0f) - 0.002f, 0});
    }
}

void Studio::AddCamera(Vec3 position, Vec3 target, float fieldOfView) const {
    // Remembered before the loop switches off one main camera after another, because the new
    // camera takes over its sky.
    const Ref<Camera> own = Camera::Main();
    while (Camera::Main()) Camera::Main()->SetEnabled(false);
    Node& node = Scene::Get().Create("StudioCamera");
    node.SetPosition(position);
    node.LookAt(target);
    Camera& camera = node.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    if (!own) return;
    camera.skyTop = own->skyTop;
    camera.skyHorizon = own->skyHorizon;
    camera.skyBlendAngle = own->skyBlendAngle;
}
