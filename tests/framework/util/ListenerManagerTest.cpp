/*
 * Registers two handlers under one event name and checks that the first alone is called, until it
 * removes itself. Of the four triggers just the one carrying 3 is heard: 1 is dropped during the
 * pause, 2 has another name, and 4 comes after the removal.
 */
#include "framework/util/ListenerManager.h"

#include "support/EngineTest.h"

using ListenerManagerTest = EngineTest;

TEST_F(ListenerManagerTest, TheFirstHandlerOfANameHearsItUntilItLeaves) {
    const auto events = ListenerManager::Instance();
    std::vector<int> heard;
    const EventMgr first = [&](const EventArguments& arguments) {
        // The handler leaves in the middle of its own call and then still uses its captures and
        // arguments, so these must outlive the removal.
        events->UnRegister(ListenerType::EnemyHit);
        heard.push_back(std::any_cast<int>(arguments.at(0)));
    };
    const EventMgr second = [](const EventArguments&) { ADD_FAILURE(); };
    events->Register(ListenerType::EnemyHit, first);
    events->Register(ListenerType::EnemyHit, second);
    EXPECT_TRUE(events->IsRegisterFunc(first));
    EXPECT_FALSE(events->IsRegisterFunc(second));

    events->IsPause = true;
    events->Trigger(ListenerType::EnemyHit, {1});
    events->IsPause = false;
    events->Trigger(ListenerType::PlayerHit, {2});
    events->Trigger(ListenerType::EnemyHit, {3});
    events->Trigger(ListenerType::EnemyHit, {4});
    EXPECT_EQ(heard, std::vector{3});
    EXPECT_FALSE(events->IsRegisterName(ListenerType::EnemyHit));
}
