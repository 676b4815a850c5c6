// The argument list of every typed event, fixed at compile time: EventSignature<E> names the
// types that a broadcast of E passes and that its listeners take, so a listener or a broadcast
// with another argument list does not compile. Events 1 to 3 have no argument list: nothing
// raises or listens to them, and using them does not compile either.
//
// Records travel by pointer (a listener may receive null): core only declares the names of
// those of higher folders; the inventory's item info is the platform's. Text travels as
// const std::string&.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/EventsType.h"
#include "platform/base/Delegate.h"
#include "platform/inventory/ItemInfo.h"

class ShopData;
class BagData;
class BattleNpc;

namespace detail {

// Whether a broadcast argument of type A passes as the declared parameter Param: the same type;
// for text anything that reads as text; for a record pointer null or a pointer that converts.
template <typename Param, typename A>
constexpr bool ArgMatches() {
    using P = std::remove_cvref_t<Param>;
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<P, D>) {
        return true;
    } else if constexpr (std::is_same_v<P, std::string>) {
        return std::is_convertible_v<A, std::string_view>;
    } else if constexpr (std::is_pointer_v<P>) {
        return std::is_same_v<D, std::nullptr_t> ||
               (std::is_pointer_v<D> && std::is_convertible_v<D, P>);
    } else {
        return false;
    }
}

}  // namespace detail

template <typename... Params>
struct EventArgList {
    static constexpr bool defined = true;
    static constexpr size_t arity = sizeof...(Params);
    using Listener = platform::Delegate<Params...>;
    // The arguments as a broadcast holds them (and as the queued channel stores them).
    using Stored = std::tuple<std::remove_cvref_t<Params>...>;

    template <typename... A>
    static constexpr bool Accepts() {
        if constexpr (sizeof...(A) != arity) {
            return false;
        } else {
            return (detail::ArgMatches<Params, A>() && ...);
        }
    }
};

template <EventsType E>
struct EventSignature {
    static constexpr bool defined = false;
};

using TextArg = const std::string&;

// clang-format off
template <> struct EventSignature<EventsType::OnMoveBg> : EventArgList<bool> {};
template <> struct EventSignature<EventsType::OnReplaceSkill> : EventArgList<int32_t> {};
template <> struct EventSignature<EventsType::OnRecoverHpMp> : EventArgList<float, float> {};
template <> struct EventSignature<EventsType::OnBuyShop> : EventArgList<ShopData*> {};
template <> struct EventSignature<EventsType::OnCheckBless> : EventArgList<bool, TextArg> {};
template <> struct EventSignature<EventsType::OnCheckBag> : EventArgList<BagData*> {};
template <> struct EventSignature<EventsType::OnRefreshRoleSkeleton> : EventArgList<> {};
template <> struct EventSignature<EventsType::OnClickGene>
    : EventArgList<int32_t, TextArg, int32_t> {};
template <> struct EventSignature<EventsType::OnBattleNpcAnimator> : EventArgList<BattleNpc*> {};
template <> struct EventSignature<EventsType::OnShowBattleBtn> : EventArgList<bool> {};
template <> struct EventSignature<EventsType::OnSellingClick> : EventArgList<int32_t> {};
template <> struct EventSignature<EventsType::OnSceneShake> : EventArgList<> {};
template <> struct EventSignature<EventsType::PauseBattle> : EventArgList<bool> {};
template <> struct EventSignature<EventsType::AbandonBattle> : EventArgList<> {};
template <> struct EventSignature<EventsType::OnDrawNewSkillCard> : EventArgList<int32_t> {};
template <> struct EventSignature<EventsType::OnClickEquipedItem>
    : EventArgList<platform::ItemInfo*> {};
template <> struct EventSignature<EventsType::OnRewardADFinish_Role> : EventArgList<TextArg> {};
template <> struct EventSignature<EventsType::OnRewardADFinish_Equip> : EventArgList<TextArg> {};
template <> struct EventSignature<EventsType::OnRewardADFailed> : EventArgList<TextArg> {};
// clang-format on
