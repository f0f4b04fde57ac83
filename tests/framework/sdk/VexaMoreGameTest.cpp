/*
 * Takes promotion cards from a manifest on a test server to a store page, over HTTPS. A fetch
 * reads the manifest and puts the pictures it still needs into the cache folder, and only entries
 * whose picture is at hand can become a card. Entries must be published before the fetch that
 * should see them. The fixture's Fetch returns once downloads and digests have finished, and game
 * time is then moved by hand to reach the retries.
 */
#include "framework/sdk/VexaMoreGame.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/AppInfo.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/WebClient.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "framework/sdk/CryptUtils.h"
#include "framework/sdk/VexaApplicationImp.h"
#include "harness/GameTest.h"
#include "support/HttpsServer.h"

namespace {

using namespace std::string_literals;
using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// One pixel, red for a tenth of a second and then blue.
const std::string kGif =
    "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\xFF"
    "\x21\xF9\4\0\x0A\0\0\0\x2C\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"
    "\x21\xF9\4\0\x0A\0\0\0\x2C\0\0\0\0\1\0\1\0\0\2\2\x4C\1\0\x3B"s;
const std::string kManifest = "android_googleplay/"s + kPackageId + "/moregame.json";

class VexaMoreGameTest : public GameTest {
protected:
    VexaMoreGameTest() {
        // The server and the list of opened addresses are members, so both exist before this body
        // runs and can be captured here. Opened addresses are only noted, and no browser starts.
        options.adjust = [&](Outside& outside) {
            // The client is given the test server's own certificate, without which it would have
            // no reason to accept the connection.
            outside.web = std::make_shared<WebClient>(server.certificateFile());
            outside.openAddress = [&](const std::string& address) { opened.push_back(address); };
        };
        StartEmpty();
        Scene::Get().Create("App").Add<VexaApplicationImp>();
        Scene::Get().Create("Screen").Add<Canvas>();
        promotion().mHost = server.address();
    }

    static VexaMoreGame& promotion() { return VexaMoreGame::Instance(); }
    std::string Cached(const std::string& name) const { return folder / ("cache/" + name); }

    // An entry whose picture the server has, with `changes` laid over it.
    Json Entry(const std::string& name, const Json& changes = Json::object()) {
        // Building an entry also serves its picture. A test that wants other bytes under the same
        // name must serve them after this call, or they are overwritten.
        server.Serve(name, kGif);
        Json entry = {
            {"name", name},        {"title", "All about " + name},     {"gif", server.address() + name},
            {"gifFileName", name}, {"gifHash", CryptUtils::Md5(kGif)}, {"url", "https://store.example/" + name},
            {"buttonText", "Get"}};
        // Replaces whole keys, so a changed "gif" address leaves the hash as that of the usual
        // picture.
        entry.update(changes);
        return entry;
    }

    void Publish(const std::vector<Json>& entries) { server.Serve(kManifest, Json{{"info", entries}}.dump()); }

    // Lets the downloads and digests under way finish, with game time standing still.
    void Settle() {
        // One frame runs even when nothing seems busy, so that work waiting for a frame can begin.
        // Yielding gives the threads behind it a chance to get on.
        do {
            Engine::Get().Frame(0);
            std::this_thread::yield();
        } while (Engine::Get().outside().web->busy() || game().Find("__MD5Thread__"));
    }

    void Fetch() {
        promotion().Fetch();
        Settle();
    }

    Ref<Node> Show() { return promotion().Show(game().Get("Screen")); }

    void Hide() {
        promotion().Hide();
        game().Step();
    }

    // The whole seconds of game time until the server is asked again.
    int SecondsToNextRequest() {
        int seconds = 0;
        // The second in which the request goes out is counted too. If none comes, the loop gives
        // up and returns 100.
        for (const auto before = server.requests().size(); server.requests().size() == before && seconds < 100;
             ++seconds) {
            Engine::Get().Frame(1);
            Settle();
        }
        return seconds;
    }

    HttpsServer server;
    std::vector<std::string> opened;
};

TEST_F(VexaMoreGameTest, DownloadsOnlyThePicturesThatAreMissingOrChanged) {
    ReplaceFile(Cached("kept"), kGif);
    // The content doesn't match the entry's hash, so the file must be fetched again although it
    // exists.
    ReplaceFile(Cached("changed"), "old");
    Publish({Entry("kept"), Entry("changed"), Entry("missing")});
    // One picture is already in the cache, but without a manifest there is no card to show.
    EXPECT_FALSE(Show());
    Fetch();
    // After a success, a further fetch asks the server for nothing, so the manifest appears only
    // once below.
    Fetch();

    EXPECT_EQ(promotion().state(), MoreGameState::fetchsucceed);
    EXPECT_THAT(server.requests(), ElementsAre(kManifest, "changed", "missing"));
    EXPECT_EQ(ReadFile(Cached("changed")), kGif);
    EXPECT_EQ(ReadFile(Cached("missing")), kGif);
}

TEST_F(VexaMoreGameTest, ACardPlaysItsPictureAndOpensTheStore) {
    server.Serve("picture", kGif);
    // The cache file takes the Chinese name, while the picture is downloaded from a plain address.
    Publish({Entry("弹球", {{"gif", server.address() + "picture"}})});
    Fetch();
    ASSERT_TRUE(Show());
    // A card that is already up isn't replaced by a second one.
    EXPECT_FALSE(Show());
    EXPECT_EQ(game().TextOf("Screen/Name"), "弹球");
    EXPECT_EQ(game().TextOf("Screen/Title"), "All about 弹球");
    EXPECT_EQ(game().TextOf("Screen/PlayText"), "Get");

    // This is a view of the live texture, so the same variable shows each new frame.
    const auto pixel = game().Get("GifPlay").Get<RawImage>()->texture()->pixels();
    EXPECT_THAT(pixel, ElementsAre(255, 0, 0, 255));
    // At 0.15 s the second frame is showing, and at 0.25 s the picture has started over with the
    // first.
    game().StepSeconds(0.15);
    EXPECT_THAT(pixel, ElementsAre(0, 0, 255, 255));
    game().StepSeconds(0.1);
    EXPECT_THAT(pixel, ElementsAre(255, 0, 0, 255));

    game().Tap("Screen/Play");
    game().Tap("Screen/GifPlay");
    EXPECT_THAT(opened, ElementsAre("https://store.example/弹球", "https://store.example/弹球"));
    const HostArguments shown{"ShowMoreGame", "Name,弹球"}, clicked{"ClickMoreGame", "Name,弹球"};
    EXPECT_THAT(game().host().CallsOf("AnalyticsCustom"), ElementsAre(shown, clicked, clicked));
    Hide();
    EXPECT_TRUE(promotion().CanShow());
}

TEST_F(VexaMoreGameTest, CardsArePickedByWeightAmongThePicturesAtHand) {
    Publish({Entry("never", {{"priority", 0}}), Entry("rare"), Entry("common", {{"priority", 3}}),
             Entry("absent", {{"priority", 99}, {"gif", server.address() + "nowhere"}})});
    Fetch();
    std::map<std::string, int> picks;
    // Hiding belongs to the loop's step because a new card is refused while one is up.
    for (int i = 0; i < 400; ++i, Hide()) {
        ASSERT_TRUE(Show());
        ++picks[game().TextOf("Screen/Name")];
    }
    EXPECT_EQ(picks["rare"] + picks["common"], 400);
    // An entry without a priority weighs 1, so "rare" gets 1 pick in 4, or about 100 of 400. The
    // standard deviation is close to 9, which puts the limit of 30 more than three of them away.
    EXPECT_NEAR(picks["rare"], 100, 30);
}

TEST_F(VexaMoreGameTest, FailuresShareOneDoublingDelayAndOnlyAWholePictureCounts) {
    Fetch();
    EXPECT_EQ(promotion().state(), MoreGameState::fetchfailed);
    // The request made here fails too, since nothing is published yet, and that doubles the delay
    // to 16.
    EXPECT_EQ(SecondsToNextRequest(), 8);

    Publish({Entry("game")});
    // From here the manifest arrives but the picture doesn't, and the delay goes on doubling
    // instead of starting again at 8. Nothing of the partial download may stay in the cache.
    server.ServeCutShort("game", kGif);
    EXPECT_EQ(SecondsToNextRequest(), 16);
    EXPECT_FALSE(ReadFile(Cached("game")));

    server.Serve("game", kGif);
    // The download is whole this time, but a folder with something in it stands where the file
    // should go, so saving fails and counts like any other failure.
    std::filesystem::create_directories(Cached("game/in the way"));
    EXPECT_EQ(SecondsToNextRequest(), 32);
    EXPECT_FALSE(promotion().CanShow());

    std::filesystem::remove_all(Cached("game"));
    EXPECT_EQ(SecondsToNextRequest(), 64);
    EXPECT_EQ(promotion().state(), MoreGameState::fetchsucceed);
}

TEST_F(VexaMoreGameTest, AManifestOrAPictureLargerThanTheCapIsAFailedDownload) {
    constexpr std::size_t kCap = VexaMoreGame::kLargestDownload;
    const std::vector entries{Entry("fits"), Entry("large")};
    // Trailing spaces leave the JSON valid, so its size is the only reason for it to fail.
    server.Serve(kManifest, Json{{"info", entries}}.dump() + std::string(kCap, ' '));
    Fetch();
    EXPECT_EQ(promotion().state(), MoreGameState::fetchfailed);

    Publish(entries);
    // One picture is exactly as large as the cap and the other a single byte larger. Neither has
    // the hash given in its entry, yet "fits" is kept and can be shown.
    server.Serve("fits", kGif + std::string(kCap - kGif.size(), '\0'));
    server.Serve("large", kGif + std::string(kCap - kGif.size() + 1, '\0'));
    EXPECT_EQ(SecondsToNextRequest(), 8);
    EXPECT_THAT(server.requests(), ElementsAre(kManifest, kManifest, "fits", "large"));
    EXPECT_EQ(ReadFile(Cached("fits"))->size(), kCap);
    EXPECT_FALSE(ReadFile(Cached("large")));
    EXPECT_TRUE(promotion().CanShow());
    EXPECT_EQ(SecondsToNextRequest(), 16);
    EXPECT_NE(promotion().state(), MoreGameState::fetchsucceed);
}

TEST_F(VexaMoreGameTest, AManifestCannotReachTheDisk) {
    // This file is known to exist, so following the address would succeed and be noticed.
    const std::string secret = "file://" + server.certificateFile();
    Publish({Entry("up", {{"gifFileName", "../escaped"}}), Entry("root", {{"gifFileName", folder / "escaped"}}),
             Entry("dots", {{"gifFileName", ".."}}), Entry("broken", {{"url", secret}}),
             Entry("local", {{"gif", secret}})});
    // The entry's other fields are in order, so it is downloaded, but 20 bytes are too few for a
    // picture. The card appears with its image switched off.
    server.Serve("broken", kGif.substr(0, 20));
    Fetch();
    EXPECT_THAT(server.requests(), ElementsAre(kManifest, "broken"));
    // From the cache folder "../escaped" leads to this same path, so one check covers both the
    // relative and the absolute name.
    EXPECT_FALSE(ReadFile(folder / "escaped"));
    EXPECT_FALSE(ReadFile(Cached("local")));

    ASSERT_TRUE(Show());
    EXPECT_FALSE(game().Get("GifPlay").Get<RawImage>()->enabled());
    // The tap did reach the button, so nothing opens because of the address and not because of a
    // miss.
    EXPECT_EQ(game().Tap("Screen/Play"), "Play");
    EXPECT_TRUE(opened.empty());
}

TEST_F(VexaMoreGameTest, AMalformedManifestIsAnErrorAndIsNotAskedForAgain) {
    server.Serve(kManifest, "<html>");
    Fetch();
    EXPECT_THAT(game().TakeErrors(), ElementsAre(HasSubstr("not JSON")));
    // 100 is where the helper stops counting, so no request was made at all.
    EXPECT_EQ(SecondsToNextRequest(), 100);

    // Each text is valid JSON that is wrong at one level: the root, a field, the list, an entry or
    // a value. The last priority is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
    for (const char* text :
         {"[]", R"({"enable": 1})", R"({"info": {}})", R"({"info": [7]})", R"({"info": [{"name": null}]})",
          R"({"info": [{"priority": 1.5}]})", R"({"info": [{"priority": 4294967297}]})"}) {
        EXPECT_THAT([&] { VexaMoreGameData::Parse(text); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("moregame.json")))
            << text;
    }
}

}  // namespace
