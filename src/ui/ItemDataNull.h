// Whether a list entry counts as no entry: a null pointer, shared pointer or empty optional.
// Entries of any other kind (values, structs) are never null.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>

namespace ui_detail {

template <typename T>
struct IsNullable : std::false_type {};
template <typename T>
struct IsNullable<T*> : std::true_type {};
template <typename T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsNullable<std::optional<T>> : std::true_type {};

}  // namespace ui_detail

template <typename T>
bool IsNullItemData(const T& data) {
    if constexpr (ui_detail::IsNullable<T>::value) {
        return !data;
    } else {
        (void)data;
        return false;
    }
}
