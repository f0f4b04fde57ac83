// BriskUtils: pictures and records on disk, and captures of the screen.

#include <filesystem>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "framework/util/BriskUtils.h"
#include "framework/util/XmlArchive.h"

namespace {

// The texture that CaptureScreen hands out. It is shared by its callers and rewritten in place, so
// whoever wants to keep a picture past the next capture must copy it.
TexturePtr s_lastCSTexture;

std::string PicturePath(const std::string& name) {
    return BriskUtils::PersistentPath(name + ".png");
}

// Gives a camera another culling mask for as long as it lives.
class MaskOverride {
public:
    MaskOverride(Camera& camera, LayerMask mask) : _camera(camera), _former(std::exchange(camera.cullingMask, mask)) {}
    // Runs on an exception too, so a capture that throws still leaves the camera with its former
    // mask.
    ~MaskOverride() { _camera.cullingMask = _former; }

private:
    Camera& _camera;
    LayerMask _former;
};

TexturePtr CaptureLayers(Camera& camera, bool transparent, LayerMask mask) {
    const MaskOverride shown(camera, mask);
    return Screen::Capture(camera, transparent);
}

}  // namespace

std::string BriskUtils::PersistentPath(std::string_view file) {
    const std::string& folder = Engine::Get().outside().dataFolder;
    // Without this check an empty folder would give "/name", a path at the root of the file
    // system.
    if (folder.empty()) throw std::runtime_error("there is no data folder for \"" + std::string(file) + "\"");
    return folder + "/" + std::string(file);
}

bool BriskUtils::SaveTexture(const TexturePtr& texture, const std::string& path) {
    // A null texture writes nothing, so a file already at the path stays as it was.
    if (texture) ReplaceFile(path, texture->EncodePng());
    return texture != nullptr;
}

TexturePtr BriskUtils::GetTexture(const std::string& path) {
    const auto bytes = ReadFile(path);
    if (!bytes) return nullptr;
    const TexturePtr picture = Texture::Decode(*bytes);
    return picture ? picture : std::make_shared<Texture>(2, 2);  // blank: the file is there, but is no picture
}

bool BriskUtils::RemoveTexture(const std::string& path) {
    // The test for a regular file matters because `remove` would also delete an empty directory.
    return std::filesystem::is_regular_file(path) && std::filesystem::remove(path);
}

bool BriskUtils::RenameTexture(const std::string& fromPath, const std::string& toPath) {
    if (!std::filesystem::is_regular_file(fromPath)) return false;
    // A file already at the target path is replaced; a failed rename throws instead of returning
    // false.
    std::filesystem::rename(fromPath, toPath);
    return true;
}

bool BriskUtils::SaveTextureToPersistent(const TexturePtr& texture, const std::string& name) {
    return SaveTexture(texture, PicturePath(name));
}

TexturePtr BriskUtils::GetTextureFrom(const std::string& name) {
    return GetTexture(PicturePath(name));
}

bool BriskUtils::RemoveTextureToPersistent(const std::string& name) {
    return RemoveTexture(PicturePath(name));
}

bool BriskUtils::RenameTexturePersistent(const std::string& fromName, const std::string& toName) {
    return RenameTexture(PicturePath(fromName), PicturePath(toName));
}

// Null only when the file is missing. A file that cannot be decoded gives a sprite of the blank
// 2x2 texture.
SpritePtr BriskUtils::GetSprite(const std::string& name) {
    const TexturePtr texture = GetTextureFrom(name);
    return texture ? std::make_shared<Sprite>(texture) : nullptr;
}

void BriskUtils::TakePhoto() {
    // The inverted mask shows every layer but the UI. Each photo overwrites the previous
    // "screenShot.png".
    lastTakePhotoTexture = CaptureLayers(*Camera::Main(), false, ~MaskOf(Layer::UI));
    SaveTextureToPersistent(lastTakePhotoTexture, "screenShot");
}

TexturePtr BriskUtils::CaptureScreen(Camera& camera, bool isTransparent, LayerMask cullingMask) {
    // kEveryLayer stands for the camera's own mask, not for all layers: a camera with mask 0b0101
    // keeps it, while an argument of 0b0010 replaces it for this one capture.
    const TexturePtr picture =
        CaptureLayers(camera, isTransparent, cullingMask == kEveryLayer ? camera.cullingMask : cullingMask);
    // At an unchanged size the new pixels go into the old texture, so earlier callers see them
    // too. Two captures of 800x600 return the same texture; a third of 1024x768 returns a new one,
    // and the old keeps its picture.
    if (s_lastCSTexture && s_lastCSTexture->width() == picture->width() &&
        s_lastCSTexture->height() == picture->height()) {
        s_lastCSTexture->Write({0, 0, picture->width(), picture->height()}, picture->pixels());
    } else {
        s_lastCSTexture = picture;
    }
    return s_lastCSTexture;
}

TexturePtr BriskUtils::DoSnapshot() {
    return CaptureScreen(*Camera::Main(), false, kEveryLayer);
}

void BriskUtils::SaveToXml(const std::string& filePath, XmlRecord* object) {
    // Worked out before the null test, so a missing data folder throws even when there is no
    // object to write.
    const std::string path = PersistentPath(filePath + ".xml");
    Log::Info("{}", path);
    if (object) ReplaceFile(path, Serializer(*object));
}

bool BriskUtils::ReadXml(const std::string& filePath, XmlRecord& record) {
    const std::string path = PersistentPath(filePath + ".xml");
    const auto xml = ReadFile(path);
    // A missing file leaves the record untouched and gives false.
    if (xml) XmlArchive::Read(*xml, path, record);
    return xml.has_value();
}

std::string BriskUtils::Serializer(XmlRecord& object) {
    return XmlArchive::Write(object);
}
