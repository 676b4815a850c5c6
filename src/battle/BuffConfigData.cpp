/*
 * Copies buff configurations deeply, reads them from JSON and turns an asset name into its number.
 */
#include "battle/BuffConfigData.h"

#include <charconv>

#include "battle/BehaviourReader.h"

namespace {

template <typename T>
std::vector<std::shared_ptr<T>> CloneList(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> copy;
    copy.reserve(list.size());
    for (const std::shared_ptr<T>& item : list) copy.push_back(CloneOf(item.get()));
    return copy;
}

}  // namespace

// Members are listed by hand because the lists and the toggle condition need cloning; a field
// added to the struct but not here would silently fall back to its default in copies.
BuffConfigData::BuffConfigData(const BuffConfigData& other)
    : triggerTiming(other.triggerTiming),
      resetTiming(other.resetTiming),
      removeTiming(other.removeTiming),
      maxTriggerCount(other.maxTriggerCount),
      duration(other.duration),
      isDisposable(other.isDisposable),
      triggerIntervalTime(other.triggerIntervalTime),
      conditions(CloneList(other.conditions)),
      effects(CloneList(other.effects)),
      toggleCondition(CloneOf(other.toggleCondition.get())),
      assetName(other.assetName) {}

BuffConfigData& BuffConfigData::operator=(const BuffConfigData& other) {
    // The temporary selects the move assignment, so this does not call itself, and a clone that
    // throws leaves the target unchanged.
    if (this != &other) *this = BuffConfigData(other);
    return *this;
}

int32_t BuffConfigData::Id() const {
    int32_t id = 0;
    const char* end = assetName.data() + assetName.size();
    auto [stop, ec] = std::from_chars(assetName.data(), end, id);
    // The whole name must be a number: "12002" gives 12002, while "12002a", an empty name or a
    // value beyond int32_t gives 0.
    return ec == std::errc() && stop == end ? id : 0;
}

void BuffConfigData::Fields(BehaviourReader& reader) {
    reader.Field("triggerTiming", triggerTiming);
    reader.Field("resetTiming", resetTiming);
    reader.Field("removeTiming", removeTiming);
    reader.Field("maxTriggerCount", maxTriggerCount);
    reader.Field("duration", duration);
    reader.Field("isDisposable", isDisposable);
    reader.Field("triggerIntervalTime", triggerIntervalTime);
    reader.Field("conditions", conditions);
    reader.Field("effects", effects);
    reader.Field("toggleCondition", toggleCondition);
}
