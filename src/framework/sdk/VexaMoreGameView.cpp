/*
 * Fills a card with one promoted game and handles the clicks on it. SetInformation has to come
 * first, since it connects the buttons and stores the address and name that OnClick uses. The
 * card's template must contain the nodes looked up here by name, with their components, and a
 * Button on the card itself.
 */
#include "framework/sdk/VexaMoreGameView.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Address.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GifPlayer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/sdk/VexaApplication.h"

void VexaMoreGameView::SetInformation(const std::string& gifPath, const std::string& name, const std::string& title,
                                      const std::string& buttonText, const std::string& url) {
    const Ref<Node> picture = node().FindBelow("GifPlay");
    const Ref<GifPlayer> player = picture->Get<GifPlayer>();
    player->autoPlay = true;
    player->Open(gifPath);
    picture->Get<RawImage>()->SetColor(kWhite);

    mUrl = url;
    node().FindBelow("Play")->Get<Button>()->onClick = Bind(this, &VexaMoreGameView::OnClick);
    node().Get<Button>()->onClick = Bind(this, &VexaMoreGameView::OnClick);

    node().FindBelow("Name")->Get<Text>()->SetText(name);
    node().FindBelow("Title")->Get<Text>()->SetText(title);
    node().FindBelow("PlayText")->Get<Text>()->SetText(buttonText);
    mMoregameName = name;

    VexaApplication::current()->ReportCustomEvent("ShowMoreGame", "Name", name);
}

void VexaMoreGameView::OnClick() {
    VexaApplication::current()->ReportCustomEvent("ClickMoreGame", "Name", mMoregameName);
    // The address comes from the downloaded manifest, so it is tested before it is opened. The
    // click has been reported by then either way.
    if (IsRemoteAddress(mUrl)) {
        Engine::Get().outside().openAddress(mUrl);
    } else {
        Log::Warning("moregame will not open {}", mUrl);
    }
}
