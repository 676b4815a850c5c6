/*
 * Holds the one shared saver and decides, from its settings pointer alone, whether writes have a
 * target and key lists can be read.
 */
#include "data/ServerSaver.h"

namespace Server {

ServerSaver& ServerSaver::GetInst() {
    static ServerSaver instance;
    return instance;
}

platform::SaveCache* ServerSaver::Target(std::string_view key) const {
    if (mSaveSttings == nullptr) {
        platform::Log::Warning("save file: \"" + std::string(key) +
                               "\" is not written: the save is not loaded");
    }
    return mSaveSttings;
}

std::optional<std::vector<std::string>> ServerSaver::LoadListKeys(std::string_view listKey) const {
    // The null test must come before HasKey, which is called through that pointer; LoadInList
    // turns nullopt into its fallback.
    if (listKey.empty() || mSaveSttings == nullptr || !mSaveSttings->HasKey(listKey))
        return std::nullopt;
    return mSaveSttings->GetTextList(listKey);
}

void ServerSaver::ResetForTests() {
    // Drops only the pointer; the cache it pointed to keeps its values.
    GetInst().mSaveSttings = nullptr;
}

}  // namespace Server
