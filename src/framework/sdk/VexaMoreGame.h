#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/sdk/VexaMoreGameData.h"

enum class MoreGameState { none, fetching, fetchsucceed, fetchfailed };

// The cross-promotion: it fetches a manifest of other games, keeps their pictures in the cache, and shows one of them
// on a card. A screen that wants cards calls Fetch once, and later Show and Hide.
class VexaMoreGame final : public Component {
public:
    static VexaMoreGame& Instance();

    // Of the manifest and of each picture: a card's picture is well within it. A larger one is a failed download.
    static constexpr std::size_t kLargestDownload = 4 << 20;

    VexaMoreGame();

    // The content server's folder, ending in "/"; at first that of the asset "MoreGameSetting".
    std::string mHost;

    MoreGameState state() const { return mCurrentState; }
    // Does nothing after the first call. Failed downloads are tried again without end, ever less often.
    void Fetch();

    bool CanShow() const;
    // The card, or null when none can be shown.
    Ref<Node> Show(Ref<Node> parent);
    Ref<Node> Show(std::string_view templatePath, Ref<Node> parent);
    void Hide();

    // A folder of the promotion's own among the app's data, made if need be; it ends in "/".
    std::string MoreGamePath() const;
    std::string getLocationString(const nlohmann::json& object, const std::string& key) const;

private:
    Routine LoadManifest();
    void OnLoadManifest();
    void Verifyfile();
    void OnLoadGif();
    Routine LoadGif(std::size_t index);
    void RetryLater(std::string name, void (VexaMoreGame::*step)());
    const MoreGameInfo& PickEntry() const;

    MoreGameState mCurrentState = MoreGameState::none;
    std::optional<VexaMoreGameData> mMoreGameData;
    std::size_t mVerifyIndex = 0;
    int mNextReloadTime = 8;  // seconds
    std::string mSystemLanguage;
};
