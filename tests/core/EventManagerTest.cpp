/*
 * Checks the event bus and the two singleton bases. A sender takes a pooled event object from the
 * bus, fills it in and queues it; the bus delivers it to listeners of that exact class during its
 * update, then frees the object for reuse. Queuing is refused when the class has no live listener,
 * and a refused event goes back to its pool at once. Tests therefore register listeners first,
 * send, and call Tick before looking at what was heard.
 */
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/SingletonHardworking.h"
#include "engine/log/Log.h"
#include "support/LogCapture.h"

namespace {

using game::EventAnimalFixed;
using game::EventManager;
using game::EventNewHeight;
using game::EventPause;

// Adds nothing to its base; it exists to show that listeners are matched by exact class and not
// through inheritance.
class SpecialHeight : public EventNewHeight {};

// Records what it hears as text, in order, so that one comparison checks the event class, the
// value and the sequence.
struct Listener : engine::Component {
    std::vector<std::string> Heard;
    bool QueueHeightOnLanding = false;
    void OnHeight(EventNewHeight& e) { Heard.push_back("height " + std::to_string(static_cast<int>(e.NewHeight))); }
    void OnSpecial(SpecialHeight&) { Heard.push_back("special"); }
    void OnFixed(EventAnimalFixed&) {
        Heard.push_back("fixed");
        // When the flag is set, the handler queues a further event while the bus is still
        // delivering this one.
        if (!QueueHeightOnLanding) return;
        auto* e = EventManager::Instance()->GetEvent<EventNewHeight>();
        e->NewHeight = 4;
        EventManager::Instance()->QueueEvent(*e);
    }
};

class EventBus : public testing_support::EngineTest {
protected:
    // The bus and the listener sit on separate objects, so a test can destroy the listener's
    // object and keep the bus.
    EventBus() {
        auto& root = engine::CreateGameObject("Bus");
        bus = &root.AddComponent<EventManager>();
        listener = &engine::CreateGameObject("Listener").AddComponent<Listener>();
    }
    // Ignores the result of QueueEvent, so tests that care about a refusal check QueuedCount or
    // call the bus directly.
    void Send(double height) {
        auto* e = bus->GetEvent<EventNewHeight>();
        e->NewHeight = height;
        bus->QueueEvent(*e);
    }
    EventManager* bus = nullptr;
    Listener* listener = nullptr;
};

TEST_F(EventBus, IsFoundByLookUpAndDeliversOnceAFrameInArrivalOrder) {
    EXPECT_EQ(EventManager::Instance(), bus);
    bus->AddListener(listener, &Listener::OnHeight);
    bus->AddListener(listener, &Listener::OnHeight); // twice: still heard once
    Send(2);
    Send(4);
    EXPECT_TRUE(listener->Heard.empty()) << "delivery waits for the bus's update";
    Tick();
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"height 2", "height 4"}));
}

TEST_F(EventBus, RefusesEventsNobodyListensToAndReusesTheirObject) {
    auto* first = bus->GetEvent<EventPause>();
    EXPECT_FALSE(bus->QueueEvent(*first));
    // The refusal itself clears Occupied. Otherwise the next GetEvent would add a second object
    // and the pool size below would be 2.
    EXPECT_FALSE(first->Occupied);
    auto* second = bus->GetEvent<EventPause>();
    EXPECT_EQ(first, second);
    EXPECT_FALSE(bus->QueueEvent(*second));
    EXPECT_EQ(bus->PoolSize(typeid(EventPause)), 1u);
}

TEST_F(EventBus, PoolsHandOutTheFirstFreeObjectInCreationOrder) {
    bus->AddListener(listener, &Listener::OnHeight);
    auto* a = bus->GetEvent<EventNewHeight>();
    auto* b = bus->GetEvent<EventNewHeight>();
    // GetEvent reserves the object it returns, so a second call before either is queued has to
    // yield a different one.
    EXPECT_NE(a, b);
    bus->QueueEvent(*a);
    bus->QueueEvent(*b);
    Tick();
    EXPECT_FALSE(a->Occupied);
    EXPECT_FALSE(b->Occupied);
    // Both objects are free after delivery, and the search starts from the oldest, so a is
    // returned rather than b.
    EXPECT_EQ(bus->GetEvent<EventNewHeight>(), a);
}

TEST_F(EventBus, ListenersHearTheExactClassOnly) {
    bus->AddListener(listener, &Listener::OnHeight);
    auto* special = bus->GetEvent<SpecialHeight>();
    EXPECT_FALSE(bus->QueueEvent(*special)) << "a listener of the base class does not count";
    bus->AddListener(listener, &Listener::OnSpecial);
    special = bus->GetEvent<SpecialHeight>();
    EXPECT_TRUE(bus->QueueEvent(*special));
    Tick();
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"special"}));
}

TEST_F(EventBus, EventsQueuedDuringDeliveryArriveInTheSameUpdate) {
    listener->QueueHeightOnLanding = true;
    bus->AddListener(listener, &Listener::OnFixed);
    bus->AddListener(listener, &Listener::OnHeight);
    bus->QueueEvent(*bus->GetEvent<EventAnimalFixed>());
    Tick();
    // The update keeps going until the queue is empty, so "height 4", queued by the first handler,
    // is heard within the single Tick.
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"fixed", "height 4"}));
}

TEST_F(EventBus, PerFrameLimitDeliversOneMoreThanTheSetting) {
    bus->AddListener(listener, &Listener::OnHeight);
    bus->LimitQueueProcessing = true;
    // The limit is compared so that 0 still delivers one event and 2 delivers three; -1 is the
    // setting that delivers none.
    const struct {
        int limit;
        size_t perFrame;
    } cases[] = {{0, 1}, {2, 3}, {-1, 0}};
    for (const auto& c : cases) {
        bus->ProcessingLimitPerTick = c.limit;
        listener->Heard.clear();
        for (int i = 0; i < 5; ++i) Send(i);
        Tick();
        EXPECT_EQ(listener->Heard.size(), c.perFrame) << "limit " << c.limit;
        // Drops the events left over from this case, such as two of the five at limit 2, so they
        // do not count in the next one. It also drops the listener, which is why it is added
        // again.
        bus->RemoveAll();
        bus->AddListener(listener, &Listener::OnHeight);
    }
}

TEST_F(EventBus, RemovingListenersAndRemoveAllKeepOnlyPermanentOnes) {
    bus->AddListener(listener, &Listener::OnHeight);
    bus->RemoveListener(listener, &Listener::OnHeight);
    EXPECT_FALSE(bus->HasListener(listener, &Listener::OnHeight));
    auto* refused = bus->GetEvent<EventNewHeight>();
    EXPECT_FALSE(bus->QueueEvent(*refused)) << "the class lost its last listener";

    bus->AddListenerPermanent(EventManager::EventDelegate<EventNewHeight>::Of(listener, &Listener::OnHeight));
    bus->AddListener(listener, &Listener::OnFixed);
    // RemoveListener leaves a permanent registration in place, and so does RemoveAll further down.
    bus->RemoveListener(listener, &Listener::OnHeight); // permanent: kept
    EXPECT_TRUE(bus->HasListener(listener, &Listener::OnHeight));

    Send(1); // queued, then dropped by RemoveAll
    bus->RemoveAll();
    EXPECT_EQ(bus->QueuedCount(), 0u);
    EXPECT_FALSE(bus->HasListener(listener, &Listener::OnFixed));
    EXPECT_FALSE(bus->QueueEvent(*bus->GetEvent<EventAnimalFixed>()));
    Send(7);
    Tick();
    // Only 7 is heard: the event with 1 was dropped from the queue, while the permanent listener
    // survived to hear the later one.
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"height 7"}));
}

TEST_F(EventBus, OnceListenersHearOneEvent) {
    bus->AddListenerOnce(EventManager::EventDelegate<EventNewHeight>::Of(listener, &Listener::OnHeight));
    Send(1);
    Tick();
    // The registration ended with its first delivery, so the class has no listener left and the
    // bus refuses the event.
    EXPECT_FALSE(bus->QueueEvent(*bus->GetEvent<EventNewHeight>()));
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"height 1"}));
}

TEST_F(EventBus, AListenerOfADestroyedComponentIsNeverCalled) {
    bus->AddListener(listener, &Listener::OnHeight);
    Send(1);
    engine::Destroy(listener->GetGameObject());
    Tick(); // delivered before the end-of-frame free
    // The listener pointer dangles from here on, so the test looks at the bus alone.
    Send(2);
    EXPECT_EQ(bus->QueuedCount(), 0u) << "refused: its only listener is gone";
    Tick();
}

// A listener that is not a component but has a life token, so that a test can place a new one
// exactly where a freed one lay.
struct TokenListener : engine::Lifetime {
    int Heard = 0;
    void OnHeight(EventNewHeight&) { ++Heard; }
};

TEST_F(EventBus, ANewListenerWhereAFreedOneLayIsANewListener) {
    // Raw storage lets the test choose the address. It must be aligned for the type, and the
    // destructors are called by hand because nothing else will run them.
    alignas(TokenListener) unsigned char place[sizeof(TokenListener)];
    auto* first = new (place) TokenListener;
    bus->AddListener(first, &TokenListener::OnHeight);
    first->~TokenListener();
    auto* second = new (place) TokenListener; // same address, before the dead entry is pruned
    // The bus still holds an entry with this address and method. It must tell by the life token
    // that the entry is dead, or it would take this registration for a duplicate and the new
    // listener would hear nothing.
    bus->AddListener(second, &TokenListener::OnHeight);
    EXPECT_TRUE(bus->HasListener(second, &TokenListener::OnHeight));
    Send(1);
    EXPECT_EQ(bus->QueuedCount(), 1u);
    Tick();
    EXPECT_EQ(second->Heard, 1);
    bus->RemoveListener(second, &TokenListener::OnHeight);
    EXPECT_FALSE(bus->HasListener(second, &TokenListener::OnHeight));
    second->~TokenListener();
}

// Throws one value outside the std::exception family and one inside it, so a handler that catches
// std::exception alone is not enough.
struct Thrower : engine::Component {
    void ThrowText(EventNewHeight&) { throw 7; } // not a std::exception
    void ThrowError(EventNewHeight&) { throw std::runtime_error("listener broke"); }
};

TEST_F(EventBus, AThrowingListenerIsLoggedAndTheRestStillHearAndTheEventIsFreed) {
    auto& thrower = engine::CreateGameObject("Thrower").AddComponent<Thrower>();
    bus->AddListener(&thrower, &Thrower::ThrowText);
    bus->AddListener(&thrower, &Thrower::ThrowError);
    bus->AddListener(listener, &Listener::OnHeight);
    testing_support::LogCapture log;
    Send(3);
    EXPECT_NO_THROW(Tick());
    // The throwing listeners were added first, so this one is reached only if delivery continues
    // past both exceptions.
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"height 3"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    // The object is free again: the next send reuses it.
    auto* again = bus->GetEvent<EventNewHeight>();
    // Still one object: the event was released although two of its listeners threw.
    EXPECT_EQ(bus->PoolSize(typeid(EventNewHeight)), 1u);
    bus->QueueEvent(*again);
    Tick();
    EXPECT_EQ(listener->Heard.size(), 2u);
}

// Singletons

struct Manager : game::Singleton<Manager> {};

class Singletons : public testing_support::EngineTest {};

// The later component gives way by destroying its whole game object, not just itself. Destruction
// takes effect in the frame, hence the Tick before the check.
TEST_F(Singletons, SecondInstanceDestroysItsOwnObjectAndTheFirstStays) {
    auto& first = engine::CreateGameObject("First").AddComponent<Manager>();
    auto& secondObject = engine::CreateGameObject("Second");
    secondObject.AddComponent<Manager>();
    auto second = engine::MakeRef(&secondObject);
    Tick();
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance(), &first);
}

TEST_F(Singletons, InstanceBeforeCreationFindsTheObjectAndCreationKeepsIt) {
    auto& world = engineInstance->GetObjects();
    world.BeginBuild();
    auto& object = engine::CreateGameObject("Manager");
    auto& manager = object.AddComponent<Manager>();
    world.EndBuild();
    // Asked before the first frame, Instance finds the component by look-up and registers it. The
    // start-up check for a second instance must then compare identities, or the manager would
    // destroy itself as a duplicate of itself.
    EXPECT_EQ(Manager::Instance(), &manager);
    Tick();
    EXPECT_TRUE(engine::MakeRef(&object)) << "finding itself registered, it stays";
    engine::Destroy(object);
    Tick();
    EXPECT_EQ(Manager::Instance(), nullptr) << "never made on demand";
}

TEST(SingletonHardworking, InstanceIsTheNewestObject) {
    // A local type gets its own instantiation of the template, so its instance pointer starts null
    // whatever other tests have created. Unlike Singleton, a later object replaces the earlier one
    // and neither is destroyed.
    struct Constants : game::SingletonHardworking<Constants> {};
    EXPECT_EQ(Constants::Instance(), nullptr);
    Constants a;
    EXPECT_EQ(Constants::Instance(), &a);
    Constants b;
    EXPECT_EQ(Constants::Instance(), &b);
}

} // namespace
