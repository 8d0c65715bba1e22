// Counted handles and the main-thread queue.
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <thread>
#include <type_traits>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace {

// A handle never decays into a raw pointer: `Sprite* s = Sprite::create();`
// would free the sprite at the end of the statement, so it must not compile.
static_assert(!std::is_convertible_v<engine::RefPtr<engine::Sprite>, engine::Sprite*>);
static_assert(!std::is_convertible_v<engine::RefPtr<engine::Node>, engine::Node*>);
// A raw pointer may be taken into a handle (that keeps an owned object alive),
// and handles convert towards their bases only.
static_assert(std::is_convertible_v<engine::Sprite*, engine::RefPtr<engine::Sprite>>);
static_assert(std::is_convertible_v<engine::RefPtr<engine::Sprite>, engine::RefPtr<engine::Node>>);
// Adding a fresh node hands back a plain pointer of the node's own type.
static_assert(std::is_same_v<decltype(std::declval<engine::Node&>().addChild(engine::Sprite::create())),
                             engine::Sprite*>);
static_assert(std::is_same_v<decltype(std::declval<engine::Node&>().addChild(engine::Sprite::create(), 1, 2)),
                             engine::Sprite*>);

struct Tracked : engine::Ref {
    explicit Tracked(int* deaths) : deaths(deaths) {}
    ~Tracked() override { ++*deaths; }
    int* deaths;
};

TEST(RefPtr, lastHandleToLetGoDeletesTheObject) {
    int deaths = 0;
    {
        engine::RefPtr<Tracked> a = engine::makeRef<Tracked>(&deaths);
        engine::RefPtr<Tracked> b = a;
        EXPECT_EQ(a->referenceCount(), 2u);
        a.reset();
        EXPECT_EQ(deaths, 0);
        engine::RefPtr<Tracked> c = std::move(b);
        EXPECT_EQ(c->referenceCount(), 1u);
        c = c;  // self-assignment must not free the object
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(MainThreadQueue, tasksPostedFromOtherThreadsRunOnDrainInOrder) {
    engine::MainThreadQueue queue;
    std::vector<int> seen;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) queue.post([&seen, i] { seen.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(seen.empty());
    queue.drain();
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(MainThreadQueue, aTaskPostedWhileDrainingWaitsForTheNextDrain) {
    engine::MainThreadQueue queue;
    int runs = 0;
    queue.post([&] {
        ++runs;
        queue.post([&] { ++runs; });
    });
    queue.drain();
    EXPECT_EQ(runs, 1);
    queue.drain();
    EXPECT_EQ(runs, 2);
}

TEST(Log, sinkSeesSubsystemAndMessage) {
    std::string got;
    auto previous = engine::setLogSink([&](engine::LogLevel, const std::string& subsystem,
                                           const std::string& msg) { got = subsystem + ": " + msg; });
    engine::logf(engine::LogLevel::Error, "TEXTURE", "cannot load '%s'", "a.png");
    engine::setLogSink(previous);
    EXPECT_EQ(got, "TEXTURE: cannot load 'a.png'");
}

}  // namespace
