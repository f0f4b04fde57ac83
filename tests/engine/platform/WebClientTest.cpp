/*
 * Fetches from a local HTTPS server to check which answers WebClient accepts, and sorts addresses
 * with IsRemoteAddress. Get hands back a response that is still open, and the tests call Deliver
 * until it is done.
 */
#include "engine/platform/WebClient.h"

#include <gmock/gmock.h>

#include "engine/platform/Address.h"
#include "support/HttpsServer.h"

namespace {

using testing::HasSubstr;

// Returns a copy of the finished response. It polls without a limit, so a response that never
// finishes hangs the test.
WebResponse Fetch(WebClient& client, const std::string& address) {
    const auto response = client.Get(address);
    EXPECT_FALSE(response->done);
    for (; !response->done; client.Deliver()) std::this_thread::yield();
    return *response;
}

TEST(WebClient, FetchesThroughRedirectsFromAServerThatItTrustsAndNoOther) {
    HttpsServer server;
    const std::string bytes("a\0b", 3);
    server.Serve("file", bytes);
    server.Redirect("moved", server.address() + "file");

    WebClient trusting(server.certificateFile());
    const WebResponse response = Fetch(trusting, server.address() + "moved");
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, bytes);

    // This client is not given the server's certificate file, so it must refuse the connection.
    WebClient ordinary;
    EXPECT_THAT(Fetch(ordinary, server.address() + "file").error, HasSubstr("certificate"));
}

TEST(WebClient, LocalFilesErrorPagesAndHalfBodiesAreFailures) {
    HttpsServer server;
    // The file exists, since the client below is given it as its certificate, so a missing file
    // cannot be the cause of the error.
    const std::string localFile = "file://" + server.certificateFile();
    server.Redirect("to-disk", localFile);
    server.ServeCutShort("half", "0123456789");

    WebClient client(server.certificateFile());
    for (const std::string& address :
         {localFile, server.address() + "to-disk", server.address() + "half", server.address() + "missing"}) {
        const WebResponse response = Fetch(client, address);
        EXPECT_NE(response.error, "") << address;
        // Even the part of "half" that did arrive must not be handed over as a body.
        EXPECT_EQ(response.body, "") << address;
    }
}

TEST(Address, OnlyWebAndStoreAddressesAreRemote) {
    for (const char* address : {"https://example.org/a?b=c", "HTTP://example.org", "market://details?id=a.b"}) {
        EXPECT_TRUE(IsRemoteAddress(address)) << address;
    }
    for (const char* address :
         {"", "file:///etc/passwd", "FILE:/x", "/bin/sh", "game.desktop", "--help", "trash:///"}) {
        EXPECT_FALSE(IsRemoteAddress(address)) << address;
    }
}

}  // namespace
