/*
 * Tests JniHost directly against a real Java machine, without an engine around it. One test sends
 * texts to Java and back and collects the messages that Java posted; the other makes calls that
 * fail and reads the errors they raised from an ErrorTrap.
 */
#include "engine/platform/jni/JniHost.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/HostProtocol.h"
#include "jni/JavaMachine.h"
#include "support/ErrorTrap.h"

namespace {

using namespace HostProtocol;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(JniHost, TextsCrossBothWaysUnchangedFromAnyThread) {
    JniHost host(JavaMachine(), kBridgeClass);
    // Java does not know a thread started in C++ until it is attached, so this also covers a call
    // from such a thread.
    std::jthread([&] {
        // A missing text must stay distinct from an empty one. The emoji needs two UTF-16 units,
        // and the last text has a zero in the middle.
        for (const HostText& text : {HostText(), HostText(""), HostText("网球🎾"), HostText(std::string("a\0b", 3))}) {
            EXPECT_EQ(host.CallText(kBridgeClass, "Echo", {text}), text);
        }
    }).join();

    host.Call(kBridgeClass, "ShowIncentivizedAdForTag", {"奖励🎾"});
    host.Call(kBridgeClass, "AwaitAdvert");
    EXPECT_THAT(host.TakeMessages(), ElementsAre(HostMessage{kApplicationObject, kAdvertShown, "奖励🎾"},
                                                 HostMessage{kApplicationObject, kAdvertCompleted, "奖励🎾"},
                                                 HostMessage{kApplicationObject, kAdvertHidden, "奖励🎾"}));
}

TEST(JniHost, AMissingClassOrMethodAndAJavaExceptionAreEngineErrors) {
    JniHost host(JavaMachine(), kBridgeClass);
    ErrorTrap errors;

    host.Call("com.example.Absent", "Login");
    host.Call(kBridgeClass, "Absent");
    // JNI looks a method up by its return type as well, so asking for a text where Java answers an
    // int finds no method.
    EXPECT_EQ(host.CallText(kBridgeClass, "Length", {"answers an int"}), std::nullopt);
    EXPECT_FALSE(host.CallBool(kBridgeClass, "Fail"));
    // A good call after four failures shows that no Java exception was left pending.
    EXPECT_TRUE(host.CallBool(kBridgeClass, "IsLeaderboardSupported"));

    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("NoClassDefFoundError"), HasSubstr("NoSuchMethodError"),
                                           HasSubstr("NoSuchMethodError"), HasSubstr("IllegalStateException: 坏了")));
}

}  // namespace
