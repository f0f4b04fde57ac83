/*
 * Runs the cross-promotion from manifest to card. Fetch starts a chain whose steps start one
 * another: LoadManifest downloads and parses, Verifyfile compares cached pictures with their
 * digests, and OnLoadGif has the missing ones downloaded, one at a time. The Completed flag of an
 * entry carries the result from checking to downloading and on to PickEntry. A failed download
 * comes back to its own step through RetryLater. Show works with whatever is complete so far and
 * need not wait for the end of the chain.
 */
#include "framework/sdk/VexaMoreGame.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/WebClient.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "framework/sdk/CryptUtils.h"
#include "framework/sdk/VexaApplication.h"
#include "framework/sdk/VexaMoreGameView.h"
#include "framework/util/VexaUtils.h"

namespace {

constexpr const char* kCardTemplate = "Prefabs/MoreGameTemplate";

Ref<VexaMoreGame> sInstance;

std::shared_ptr<const WebResponse> Download(const std::string& address) {
    if (const auto& web = Engine::Get().outside().web) return web->Get(address, VexaMoreGame::kLargestDownload);
    // Already done and carrying an error, so the callers skip their waiting loop and treat a
    // missing network like any failed download, retry included.
    return std::make_shared<WebResponse>(WebResponse{.done = true, .error = "there is no network"});
}

// Empty when the picture is whole on disk; otherwise what went wrong.
std::string SavePicture(const WebResponse& response, const std::string& path) {
    try {
        // A failed response never touches the file. Its error text is passed on, so LoadGif sees
        // download and disk failures in the same form.
        if (response.error.empty()) ReplaceFile(path, response.body);
        return response.error;
    } catch (const std::system_error& error) {
        return error.what();
    }
}

}  // namespace

VexaMoreGame& VexaMoreGame::Instance() {
    if (!sInstance) {
        Node& holder = Scene::Get().Create("__vexa_moregame__");
        // The holder stays when the scene changes, and with it the manifest, the Completed flags
        // and the waiting retries.
        holder.KeepAcrossScenes();
        sInstance = holder.Add<VexaMoreGame>();
    }
    return *sInstance;
}

VexaMoreGame::VexaMoreGame() : mHost(Resources::ReadXml("MoreGameSetting").Get("host")) {}

void VexaMoreGame::Fetch() {
    // The state leaves none before the first request and is never set back, which makes Fetch work
    // once. Retries therefore enter at OnLoadManifest or OnLoadGif and not here.
    if (mCurrentState != MoreGameState::none) return;
    mCurrentState = MoreGameState::fetching;
    OnLoadManifest();
}

void VexaMoreGame::OnLoadManifest() {
    StartRoutine(LoadManifest());
}

Routine VexaMoreGame::LoadManifest() {
    mMoreGameData.reset();
    // The channel's number is the index into kChannelNames, so the enumerators and the names must
    // keep the same order.
    const auto channel = static_cast<std::size_t>(VexaApplication::current()->channel());
    // Built afresh on each attempt, so a change to mHost takes effect at the next retry.
    const std::string address = fmt::format("{}{}/{}/moregame.json", mHost, VexaApplication::kChannelNames[channel],
                                            Engine::Get().outside().packageId);
    const auto response = Download(address);
    while (!response->done) co_await NextFrame{};

    if (!response->error.empty()) {
        Log::Info("moregame manifest获取失败:{} url:{}", response->error, address);
        mCurrentState = MoreGameState::fetchfailed;
        RetryLater("OnLoadManifest", &VexaMoreGame::OnLoadManifest);
        co_return;
    }
    mMoreGameData = VexaMoreGameData::Parse(response->body);
    Log::Info("moregame manifest 下载成功:{}", response->body);
    // A manifest that is switched off or lists no games ends the chain here: nothing is checked or
    // downloaded.
    if (mMoreGameData->enable && !mMoreGameData->info.empty()) Verifyfile();
}

// Starts one digest and returns; the callback stores the result and calls Verifyfile again for the
// next entry. When the digest cannot be started, the loop moves on with Completed still false.
void VexaMoreGame::Verifyfile() {
    while (mVerifyIndex < mMoreGameData->info.size()) {
        // Advanced before the digest starts, so that neither the callback nor a caught exception
        // comes back to the same entry.
        const std::size_t index = mVerifyIndex++;
        const std::string path = mMoreGameData->info[index].GifLocalPath();
        const auto compare = Bind(this, [this, index](const std::string& digest) {
            MoreGameInfo& entry = mMoreGameData->info[index];
            entry.Completed = digest == entry.gifHash;
            Verifyfile();
        });
        try {
            return CryptUtils::Md5FromFileAsyn(path, compare);
        } catch (const std::runtime_error&) {
            // Not in the cache, or unreadable there: it will be downloaded.
        }
    }
    Log::Info("moregame 文件验证完成 开始同步GIF");
    OnLoadGif();
}

void VexaMoreGame::OnLoadGif() {
    const auto& entries = mMoreGameData->info;
    // The search begins at the front each time, so a picture that keeps failing is retried before
    // those behind it get their turn.
    const auto missing = std::ranges::find(entries, false, &MoreGameInfo::Completed);
    if (missing != entries.end()) return StartRoutine(LoadGif(missing - entries.begin()));
    mCurrentState = MoreGameState::fetchsucceed;
    Log::Info("moregame GIF 同步完毕!");
}

Routine VexaMoreGame::LoadGif(std::size_t index) {
    const auto response = Download(mMoreGameData->info[index].gif);
    while (!response->done) co_await NextFrame{};

    // Looked up by index after the wait, so no reference into the list has to stay valid across
    // frames.
    MoreGameInfo& entry = mMoreGameData->info[index];
    if (const std::string error = SavePicture(*response, entry.GifLocalPath()); !error.empty()) {
        Log::Info("moregame gif获取失败:{} url:{}", error, entry.gif);
        RetryLater("OnLoadGif", &VexaMoreGame::OnLoadGif);
        co_return;
    }
    entry.Completed = true;
    Log::Info("moregame GIF 下载成功:{}", entry.GifLocalPath());
    OnLoadGif();
}

// Waits 8, 16, then 32 seconds, doubling after each failure. Manifest and pictures share the one
// delay and success does not reset it: after two failed manifests, the first failed picture waits
// 32 seconds.
void VexaMoreGame::RetryLater(std::string name, void (VexaMoreGame::*step)()) {
    CallLater(std::move(name), static_cast<float>(mNextReloadTime), Bind(this, step));
    mNextReloadTime = SaturatingAdd(mNextReloadTime, mNextReloadTime);
}

// One finished picture is enough, even while others are still downloading. An existing card rules
// out a second.
bool VexaMoreGame::CanShow() const {
    return mMoreGameData && mMoreGameData->enable && !VexaMoreGameView::LastMoreGameView &&
           std::ranges::any_of(mMoreGameData->info, &MoreGameInfo::Completed);
}

Ref<Node> VexaMoreGame::Show(Ref<Node> parent) {
    return Show(kCardTemplate, parent);
}

Ref<Node> VexaMoreGame::Show(std::string_view templatePath, Ref<Node> parent) {
    if (!CanShow()) return nullptr;
    const Ref<Node> card = VexaUtils::Instantiate(templatePath, parent);
    auto& view = card->Add<VexaMoreGameView>();
    const MoreGameInfo& entry = PickEntry();
    view.SetInformation(entry.GifLocalPath(), entry.name, entry.title, entry.buttonText, entry.url);
    return card;
}

// Picks among completed entries in proportion to their priority. With priorities 3, 1 and 2 the
// total is 6; a draw of 3 is not below the first sum, 3, but is below the second, 4, so the second
// entry is picked. It relies on CanShow having found a completed entry.
const MoreGameInfo& VexaMoreGame::PickEntry() const {
    const auto& entries = mMoreGameData->info;
    int total = 0;
    for (const MoreGameInfo& entry : entries) {
        if (entry.Completed) total = SaturatingAdd(total, entry.priority);
    }
    const int draw = Engine::Get().random().Below(0, total);
    Log::Info("Current Random Priority:{}", draw);

    int reached = 0;
    for (const MoreGameInfo& entry : entries) {
        if (!entry.Completed) continue;
        reached = SaturatingAdd(reached, entry.priority);
        if (reached > draw) return entry;
    }
    Log::Info("Error moregame random");
    return entries.front();
}

void VexaMoreGame::Hide() {
    if (const auto view = VexaMoreGameView::LastMoreGameView) view->node().Destroy();
}

std::string VexaMoreGame::MoreGamePath() const {
    // The slash at the end survives the join, so a caller can append a file name directly.
    const std::string folder = std::filesystem::path(Engine::Get().outside().dataFolder) / "VexaMoreGame/";
    std::filesystem::create_directories(folder);
    return folder;
}

std::string VexaMoreGame::getLocationString(const nlohmann::json& object, const std::string& key) const {
    // Prefers the key with the language appended and falls back to the plain one: for "title" and
    // a language "fr" it tries "titlefr", then "title", and gives an empty string if neither is
    // there.
    return object.value(object.contains(key + mSystemLanguage) ? key + mSystemLanguage : key, "");
}
