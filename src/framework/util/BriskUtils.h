#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/RandomSource.h"
#include "framework/util/NodeSearch.h"

class Camera;
class Canvas;
class Sprite;
class Texture;
class XmlRecord;

// General utilities: random draws, nodes, and pictures and records in the player's data folder.
class BriskUtils : public NodeSearch {
public:
    BriskUtils() = delete;

    // --- Random draws. Every call takes a fresh seed from the outside.

    // Both bounds can come.
    static int RandomInt(int min, int max);
    // The same, with a random sign.
    static int RandomIntOPP(int min, int max);
    static bool Hit();
    // Whether the set had the value; it has it afterwards.
    static bool IsExit(std::set<int>& set, int value);
    // A value that is not yet in `drawn`, which is emptied first when it holds the whole range.
    static int RandomIntNotRepeat(int min, int max, std::set<int>& drawn);
    static std::set<int> RandomIntNotRepeat(int min, int max);
    // One of the alternatives between "|||".
    static std::string GetRandomString(std::string_view text);

    // These two give an empty value (null, "") for an empty list.
    template <class T>
    static T RandomList(const std::vector<T>& list) {
        return list.empty() ? T() : list[RandomInt(0, LastIndex(list))];
    }
    template <class T>
    static T RandomListNotRepeat(const std::vector<T>& list, std::set<int>& drawn) {
        return list.empty() ? T() : list[RandomIntNotRepeat(0, LastIndex(list), drawn)];
    }

    template <class List>
    static void Reshuffle(List& list) {
        RandomSource generator(GetRandomSeed());
        for (int last = LastIndex(list); last >= 0; --last) std::swap(list[generator.Below(0, last + 1)], list[last]);
    }

    // --- Nodes. A template path that loads nothing throws, and so does a parent that is missing.

    static Ref<Node> InstantiateTemplate(std::string_view path);
    static Ref<Node> InstantiateTemplate(std::string_view path, Ref<Node> parent);
    // At a position and a rotation in the world.
    static Ref<Node> InstantiateTemplate(std::string_view path, Vec3 position, Quat rotation, Ref<Node> parent);
    // Also resets the child's transform.
    static Node& AddChild(Node& parent, Node& child, bool layerFollowParent);
    static void ResetTransform(Node& object);
    static void SetActive(Node& object, bool active);
    static void DestoryAllChildren(Node& parent);
    // Gives each text whose node is named like a key of the string table that key's text.
    static void AutoSetLabel(Node& object);
    // The point of the canvas that lies over the target.
    static Vec3 WorldToUIPoint(const Canvas& canvas, const Node& target);

    // --- Pictures, as PNG files by path, or by name in the data folder. False or null stands for "there is none".

    static inline std::shared_ptr<Texture> lastTakePhotoTexture;

    // Throws when the game has no data folder.
    static std::string PersistentPath(std::string_view file);

    static bool SaveTexture(const std::shared_ptr<Texture>& texture, const std::string& path);
    static std::shared_ptr<Texture> GetTexture(const std::string& path);
    static bool RemoveTexture(const std::string& path);
    static bool RenameTexture(const std::string& fromPath, const std::string& toPath);

    static bool SaveTextureToPersistent(const std::shared_ptr<Texture>& texture, const std::string& name);
    static std::shared_ptr<Texture> GetTextureFrom(const std::string& name);
    static bool RemoveTextureToPersistent(const std::string& name);
    static bool RenameTexturePersistent(const std::string& fromName, const std::string& toName);
    static std::shared_ptr<const Sprite> GetSprite(const std::string& name);

    // The screen without its interface, kept in `lastTakePhotoTexture` and saved as "screenShot".
    static void TakePhoto();
    // The same texture is filled at every call, until the screen's size changes. kEveryLayer leaves the camera's mask.
    static std::shared_ptr<Texture> CaptureScreen(Camera& camera, bool isTransparent, LayerMask cullingMask);
    static std::shared_ptr<Texture> DoSnapshot();

    // --- Records, as XML files in the data folder. `filePath` has no extension.

    static void SaveToXml(const std::string& filePath, XmlRecord* object);
    // Null when there is no such file; throws when it does not read.
    template <class T>
    static std::unique_ptr<T> LoadFromXml(const std::string& filePath) {
        auto record = std::make_unique<T>();
        return ReadXml(filePath, *record) ? std::move(record) : nullptr;
    }
    static std::string Serializer(XmlRecord& object);

    // --- The rest

    static bool IsDebugAds();
    static std::string GetLanguage();
    // Like those of VexaUtils, with keys of their own.
    static bool CanClick(const std::string& key, float seconds);
    static bool CanClick(float seconds);

    // No platform of ours has anything to do for these.
    static void ShareMore(const std::string& /*text*/, const std::string& /*url*/, const std::string& /*imagePath*/) {}
    static void SetLocalizSprite(const std::shared_ptr<const Sprite>&) {}
    static void BeginProfile(std::string_view /*name*/) {}
    static void EndProfile() {}

private:
    static std::uint32_t GetRandomSeed();
    static bool ReadXml(const std::string& filePath, XmlRecord& record);

    template <class List>
    static int LastIndex(const List& list) {
        return static_cast<int>(list.size()) - 1;
    }
};
