/*
 * Holds the state behind the typed bus: a listener slot per event for each channel and a slot for
 * its queued arguments. The header's templates fetch a slot by event value and cast it to the list
 * or queue type they created there; a slot stays null until something is added. Each walk over a
 * list runs inside a WalkScope, whose counter decides when removed entries are compacted and an
 * empty list is dropped.
 */
#include "core/EventDispatcher.h"

#include <array>

#include "platform/base/Log.h"

namespace {

template <typename T>
using PerEvent = std::array<std::shared_ptr<T>, kEventsTypeCount>;

// The unsigned step turns a negative value into a large index, -1 into 65535, which at() in the
// slot getters rejects with an exception.
size_t Index(EventsType type) { return static_cast<size_t>(static_cast<uint16_t>(type)); }

}  // namespace

// The bus's three maps, one slot per event value.
struct EventDispatcher::Maps {
    PerEvent<ListenerListBase> EventDelegatesDic;
    PerEvent<ListenerListBase> ArgsDelegatesDic;
    PerEvent<ArgQueueBase> ArgDic;
};

EventDispatcher::Maps& EventDispatcher::State() {
    static Maps maps;
    return maps;
}

std::shared_ptr<EventDispatcher::ListenerListBase>& EventDispatcher::ListenerSlot(Channel channel,
                                                                                  EventsType type) {
    Maps& m = State();
    return (channel == Channel::Immediate ? m.EventDelegatesDic : m.ArgsDelegatesDic)
        .at(Index(type));
}

std::shared_ptr<EventDispatcher::ArgQueueBase>& EventDispatcher::ArgSlot(EventsType type) {
    return State().ArgDic.at(Index(type));
}

void EventDispatcher::LogDuplicate(EventsType type) {
    platform::Log::Error(" 重复注册事件: " + EventsTypeName(type));
}

void EventDispatcher::DropIfEmpty(Channel channel, EventsType type) {
    std::shared_ptr<ListenerListBase>& slot = ListenerSlot(channel, type);
    if (slot && slot->walking == 0 && slot->LiveCount() == 0) slot.reset();
}

EventDispatcher::WalkScope::WalkScope(Channel channel, EventsType type,
                                      std::shared_ptr<ListenerListBase> list)
    : _channel(channel), _type(type), _list(std::move(list)) {
    ++_list->walking;
}

EventDispatcher::WalkScope::~WalkScope() {
    // Broadcasts of one event can nest: the inner one leaves the count at 1 and must not compact,
    // as the outer still steps through the list by index.
    if (--_list->walking > 0) return;
    _list->Compact();
    DropIfEmpty(_channel, _type);
}

void EventDispatcher::ClearArgs() {
    for (size_t i = 0; i < kEventsTypeCount; ++i) {
        const auto type = static_cast<EventsType>(i);
        ArgSlot(type).reset();
        // A walk in progress holds its own reference, so its list outlives this reset.
        ListenerSlot(Channel::Queued, type).reset();
    }
}

bool EventDispatcher::HasListenerEntry(EventsType type) {
    return ListenerSlot(Channel::Immediate, type) != nullptr;
}

size_t EventDispatcher::ListenerCount(EventsType type) {
    const auto& slot = ListenerSlot(Channel::Immediate, type);
    return slot ? slot->LiveCount() : 0;
}

size_t EventDispatcher::QueuedListenerCount(EventsType type) {
    const auto& slot = ListenerSlot(Channel::Queued, type);
    return slot ? slot->LiveCount() : 0;
}

size_t EventDispatcher::StoredArgCount(EventsType type) {
    const auto& slot = ArgSlot(type);
    return slot ? slot->Size() : 0;
}

void EventDispatcher::ResetForTests() { State() = Maps{}; }
