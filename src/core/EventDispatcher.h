// The typed event bus: process-wide, keyed by EventsType, every event with the one argument
// list that EventSignature.h declares for it (0 to 3 arguments).
//
// Immediate channel:
// - Register<E>(callback) appends a listener. A callback equal to one already registered (the
//   same method on the same object, see platform::Delegate) logs the error " 重复注册事件: "
//   followed by the event's name and is not added again.
// - Unregister<E>(callback) removes it; an absent one is ignored silently. An event has an entry
//   only while it has listeners; the entry goes with its last listener (once no broadcast of it
//   is running).
// - Broadcast<E>(args...) calls every listener in registration order. During a broadcast: a
//   listener registered for the same event is called later in the same broadcast; a listener
//   removed before it is reached is not called; removing any listener never makes the
//   broadcast pass over another one. Broadcasting from inside a listener is allowed and
//   finishes before the outer broadcast goes on. A failure raised by a listener ends the
//   broadcast and goes to the caller.
//
// Queued channel: while an event has queued listeners (RegisterArgs), each broadcast of it with
// arguments also stores a copy of them; BroadcastArgs<E>() delivers the oldest stored set to
// the queued listeners, one set per call. Stored record pointers are stored as pointers: the
// raiser's record must outlive the delivery. ClearArgs() forgets every stored set and every
// queued listener.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "core/EventSignature.h"
#include "core/EventsType.h"
#include "platform/base/Delegate.h"

class EventDispatcher {
public:
    template <EventsType E>
    using Listener = typename EventSignature<E>::Listener;

    // One stored argument set of the queued channel.
    template <EventsType E>
    struct EventArgs {
        typename EventSignature<E>::Stored values;
    };

    template <EventsType E>
    static void Register(const Listener<E>& callback) {
        AddListener<E>(Channel::Immediate, callback);
    }

    template <EventsType E>
    static void Unregister(const Listener<E>& callback) {
        RemoveListener<E>(Channel::Immediate, callback);
    }

    template <EventsType E, typename... A>
    static void Broadcast(A&&... args) {
        using Sig = EventSignature<E>;
        static_assert(Sig::defined, "this event has no argument list: nothing raises it");
        static_assert(Sig::template Accepts<A...>(),
                      "the arguments do not match the argument list declared for this event");
        typename Sig::Stored values(std::forward<A>(args)...);
        CallListeners<E>(Channel::Immediate, values);
        if constexpr (Sig::arity > 0) {
            if (GetArgCallbackCount(E) > 0) EnqueueArg<E>(EventArgs<E>{std::move(values)});
        }
    }

    template <EventsType E>
    static void RegisterArgs(const Listener<E>& callback) {
        AddListener<E>(Channel::Queued, callback);
    }

    template <EventsType E>
    static void UnregisterArgs(const Listener<E>& callback) {
        RemoveListener<E>(Channel::Queued, callback);
    }

    template <EventsType E>
    static void BroadcastArgs() {
        using Sig = EventSignature<E>;
        static_assert(Sig::defined, "this event has no argument list: nothing raises it");
        static_assert(Sig::arity > 0, "queued listeners receive stored arguments only");
        std::shared_ptr<ArgQueueBase>& slot = ArgSlot(E);
        if (!slot) return;
        auto& queue = static_cast<ArgQueue<E>&>(*slot).items;
        if (queue.empty()) return;
        EventArgs<E> record = std::move(queue.front());
        queue.pop_front();
        CallListeners<E>(Channel::Queued, record.values);
    }

    static void ClearArgs();

    // What the bus holds, for tests and the debug tools.
    static bool HasListenerEntry(EventsType type);
    static size_t ListenerCount(EventsType type);
    static size_t QueuedListenerCount(EventsType type);
    static size_t StoredArgCount(EventsType type);

    static void ResetForTests();

private:
    enum class Channel { Immediate, Queued };

    struct ListenerListBase {
        virtual ~ListenerListBase() = default;
        virtual size_t LiveCount() const = 0;
        virtual void Compact() = 0;
        int walking = 0;
    };

    // Removed listeners are blanked while a walk runs and compacted when the last walk ends.
    template <EventsType E>
    struct ListenerList : ListenerListBase {
        std::vector<Listener<E>> items;

        size_t LiveCount() const override {
            size_t n = 0;
            for (const auto& l : items) n += l ? 1 : 0;
            return n;
        }
        void Compact() override {
            std::erase_if(items, [](const Listener<E>& l) { return !l; });
        }
    };

    struct ArgQueueBase {
        virtual ~ArgQueueBase() = default;
        virtual size_t Size() const = 0;
    };

    template <EventsType E>
    struct ArgQueue : ArgQueueBase {
        std::deque<EventArgs<E>> items;
        size_t Size() const override { return items.size(); }
    };

    // Ends a walk even when a listener throws: blanked listeners are compacted and an emptied
    // list leaves the map.
    class WalkScope {
    public:
        WalkScope(Channel channel, EventsType type, std::shared_ptr<ListenerListBase> list);
        ~WalkScope();
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        Channel _channel;
        EventsType _type;
        std::shared_ptr<ListenerListBase> _list;
    };

    struct Maps;
    static Maps& State();
    static std::shared_ptr<ListenerListBase>& ListenerSlot(Channel channel, EventsType type);
    static std::shared_ptr<ArgQueueBase>& ArgSlot(EventsType type);
    static void LogDuplicate(EventsType type);
    // Drops the event's entry when its list is empty and no walk runs over it.
    static void DropIfEmpty(Channel channel, EventsType type);

    static size_t GetArgCallbackCount(EventsType type) { return QueuedListenerCount(type); }

    template <EventsType E>
    static void AddListener(Channel channel, const Listener<E>& callback) {
        static_assert(EventSignature<E>::defined, "this event has no argument list");
        std::shared_ptr<ListenerListBase>& slot = ListenerSlot(channel, E);
        if (!slot) slot = std::make_shared<ListenerList<E>>();
        auto& items = static_cast<ListenerList<E>&>(*slot).items;
        for (const auto& l : items) {
            if (l && l == callback) {
                LogDuplicate(E);
                return;
            }
        }
        items.push_back(callback);
    }

    template <EventsType E>
    static void RemoveListener(Channel channel, const Listener<E>& callback) {
        static_assert(EventSignature<E>::defined, "this event has no argument list");
        std::shared_ptr<ListenerListBase>& slot = ListenerSlot(channel, E);
        if (!slot) return;
        auto& list = static_cast<ListenerList<E>&>(*slot);
        for (size_t i = 0; i < list.items.size(); ++i) {
            if (!list.items[i] || !(list.items[i] == callback)) continue;
            if (list.walking > 0) {
                list.items[i] = nullptr;
            } else {
                list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(i));
            }
            break;
        }
        DropIfEmpty(channel, E);
    }

    template <EventsType E>
    static void CallListeners(Channel channel, const typename EventSignature<E>::Stored& values) {
        std::shared_ptr<ListenerListBase> slot = ListenerSlot(channel, E);
        if (!slot) return;
        auto& list = static_cast<ListenerList<E>&>(*slot);
        WalkScope scope(channel, E, slot);
        // The length is read at every step: listeners appended during the walk are called.
        for (size_t i = 0; i < list.items.size(); ++i) {
            Listener<E> callback = list.items[i];  // a copy: the list may grow while it runs
            if (!callback) continue;
            std::apply([&callback](const auto&... args) { callback(args...); }, values);
        }
    }

    template <EventsType E>
    static void EnqueueArg(EventArgs<E> record) {
        std::shared_ptr<ArgQueueBase>& slot = ArgSlot(E);
        if (!slot) slot = std::make_shared<ArgQueue<E>>();
        static_cast<ArgQueue<E>&>(*slot).items.push_back(std::move(record));
    }
};
