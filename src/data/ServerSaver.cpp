#include "data/ServerSaver.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace Server {

ServerSaver& ServerSaver::GetInst() {
    static ServerSaver inst;
    return inst;
}

std::optional<std::vector<std::string>> ServerSaver::LoadListKeys(std::string_view listKey) const {
    if (listKey.empty())
        return std::nullopt;
    auto it = _lists.find(std::string(listKey));
    if (it == _lists.end())
        return std::nullopt;
    return it->get<std::vector<std::string>>();
}

void ServerSaver::ResetForTests() {
    GetInst() = ServerSaver();
}

bool ServerSaver::Contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool ServerSaver::AddListKey(std::string_view listKey, std::string_view key) {
    if (listKey.empty() || key.empty()) {
        platform::Log::Error("SaveInList Key must not null or empty!");
        return false;
    }
    nlohmann::ordered_json& keys = _lists[std::string(listKey)];
    if (!keys.is_array())
        keys = nlohmann::ordered_json::array();
    if (std::find(keys.begin(), keys.end(), std::string(key)) == keys.end())
        keys.push_back(std::string(key));
    return true;
}

void ServerSaver::Write(const std::string& key, nlohmann::ordered_json value) {
    _values[key] = std::move(value);
}

void ServerSaver::Remove(const std::string& key) {
    _values.erase(key);
}

const nlohmann::ordered_json* ServerSaver::Read(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &*it;
}

}  // namespace Server
