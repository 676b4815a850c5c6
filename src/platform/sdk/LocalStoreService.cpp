/*
 * Keeps each user's cloud saves on disk as a JSON index plus content-named blobs, and serves the
 * blobs over a loopback HTTP server. List, save and delete each run as a background job that reads
 * the faults, sleeps for the latency, and then works on the index under a mutex. List and save
 * start the server first, since the objects they return carry its address. The state lives in
 * Shared, which the jobs co-own, so a job may outlast the service. The destructor stops only the
 * server.
 */
#include "platform/sdk/LocalStoreService.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <thread>

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Sha256Digest.h"
#include "platform/sdk/CloudGet.h"
#include "platform/sdk/StoreError.h"
#include "platform/tasks/BackgroundWork.h"
#include "platform/tasks/CompletionSource.h"

namespace platform {
namespace {

using json = nlohmann::json;

// The name becomes both a folder and a segment of the blob address, so separators and dots are
// kept out: "a-b_1" passes, "../x" does not. The limits agree with the user part of the server's
// route.
bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > 64)
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// Each of the 32 characters takes the low four bits of a random number, giving 128 bits in the
// form the server's route expects.
std::string RandomToken() {
    std::random_device device;
    std::string token;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i)
        token += kHex[device() & 15];
    return token;
}

}  // namespace

// State shared by the service, its jobs and the server's handlers. The two mutexes are not held
// together: StartServer is called before mutex is taken, and a handler lets go of mutex before it
// waits on serverMutex. Keep it so, or a lock order has to be set.
struct LocalStoreService::Shared {
    std::filesystem::path root;
    std::string user;
    std::filesystem::path folder;
    // Made anew with each Shared, so an address handed out by an earlier service gets a 404.
    const std::string token = RandomToken();

    std::mutex mutex;  // the index, the faults and the user
    Faults faults;

    std::mutex serverMutex;
    std::unique_ptr<httplib::Server> server;
    std::thread serverThread;
    int port = 0;
    // Waited on with serverMutex, which also guards stopping.
    std::condition_variable stallEnd;
    bool stopping = false;

    std::filesystem::path Index() const { return folder / "index.json"; }
    std::filesystem::path Blob(const std::string& name) const { return folder / "blobs" / name; }

    // The index's objects; throws StoreError when it cannot be read. Caller holds mutex.
    json ReadIndex() const {
        // With no user the folder is the root itself, so nothing may be read or written there.
        if (user.empty())
            throw StoreError("nobody is logged in to the store");
        std::optional<std::string> text = FileSystem::ReadFile(Index());
        if (!text)
            return json{{"next", 1}, {"objects", json::array()}};
        // Parsing without exceptions gives a discarded value on bad text. A missing "next" becomes
        // null and fails the integer test, so callers may use both fields unchecked.
        json index = json::parse(*text, nullptr, false);
        if (index.is_discarded() || !index.is_object() || !index.contains("objects") ||
            !index["objects"].is_array() || !index.value("next", json()).is_number_integer())
            throw StoreError("the cloud index of \"" + user + "\" cannot be read");
        return index;
    }
    void WriteIndex(const json& index) const {
        if (!FileSystem::WriteFileAtomic(Index(), index.dump()))
            throw StoreError("the cloud index of \"" + user + "\" cannot be written");
    }
    // Takes mutex itself, so the caller must not hold it. An index that cannot be read names
    // nothing, which the server answers with a 404.
    bool IndexNames(const std::string& blob) {
        std::lock_guard lock(mutex);
        try {
            const json index = ReadIndex();
            for (const json& o : index["objects"])
                if (o.value("blob", std::string()) == blob)
                    return true;
        } catch (const StoreError&) {
        }
        return false;
    }

    std::string StartServer();
    // Reads user for the address, so the caller holds mutex. An entry without a blob gets an empty
    // address; otherwise it is origin/token/user/blob.
    CloudSaveObject ToObject(const json& o, const std::string& origin) const {
        CloudSaveObject object;
        object.objectId = o.value("id", std::string());
        object.name = o.value("name", std::string());
        object.summary = o.value("summary", std::string());
        object.modifiedAt = o.value("modifiedAt", int64_t{0});
        const std::string blob = o.value("blob", std::string());
        if (!blob.empty())
            object.gameFileUrl = origin + "/" + token + "/" + user + "/" + blob;
        return object;
    }
    // Returns a copy, so a job keeps one set of faults even if a test changes them while it
    // sleeps.
    Faults CurrentFaults() {
        std::lock_guard lock(mutex);
        return faults;
    }
};

// Starts the server on first use and returns its origin; later calls only return the origin.
// Holding serverMutex throughout makes concurrent jobs wait for one server instead of starting
// two.
std::string LocalStoreService::Shared::StartServer() {
    std::lock_guard lock(serverMutex);
    // A job that outlasts the service must not start a server, as nobody would be left to stop it
    // and join its thread.
    if (stopping)
        throw StoreError("the local store has closed");
    if (server == nullptr) {
        server = std::make_unique<httplib::Server>();
        // The three groups are token, user and blob name. The blob group allows only 64 hex digits
        // and ".blob", so a request cannot name a path outside the blob folder.
        server->Get(
            R"(/([0-9a-f]{32})/([A-Za-z0-9_-]{1,64})/([0-9a-f]{64}\.blob))",
            [this](const httplib::Request& request, httplib::Response& response) {
                std::filesystem::path blobFile;
                {
                    // Checks the user and builds the path under one lock, since a login may change
                    // both. The block ends before IndexNames, which locks the same mutex.
                    std::lock_guard userLock(mutex);
                    if (request.matches[1] != token || user.empty() ||
                        request.matches[2] != user) {
                        response.status = 404;
                        return;
                    }
                    blobFile = Blob(request.matches[3]);
                }
                if (!IndexNames(request.matches[3])) {
                    response.status = 404;
                    return;
                }
                std::optional<std::string> bytes = FileSystem::ReadFile(blobFile);
                if (!bytes) {
                    response.status = 404;
                    return;
                }
                switch (CurrentFaults().reply) {
                    case ServerReply::Normal:
                        response.set_content(*bytes, "application/octet-stream");
                        return;
                    case ServerReply::ErrorStatus:
                        response.status = 500;
                        return;
                    case ServerReply::Stall: {
                        // Holds the reply back until the stand-in goes away.
                        std::unique_lock wait(serverMutex);
                        // The wait releases serverMutex, which lets the destructor set stopping.
                        // Without a shutdown the reply goes out after ten seconds.
                        stallEnd.wait_for(wait, std::chrono::seconds(10), [&] { return stopping; });
                        response.status = 503;
                        return;
                    }
                    case ServerReply::BreakOff: {
                        // Shared ownership, because the provider runs after this handler has
                        // returned.
                        auto half =
                            std::make_shared<std::string>(bytes->substr(0, bytes->size() / 2));
                        // Announces one byte more than the blob has, so the reply is short even
                        // for an empty blob. For 10 bytes, 11 are announced and 5 sent before the
                        // provider gives up.
                        response.set_content_provider(
                            bytes->size() + 1, "application/octet-stream",
                            [half](size_t offset, size_t, httplib::DataSink& sink) {
                                if (offset < half->size())
                                    sink.write(half->data() + offset, half->size() - offset);
                                else
                                    return false;  // the connection drops mid-body
                                return true;
                            });
                        return;
                    }
                    case ServerReply::Oversend: {
                        // 4096 bytes beyond what CloudGet accepts, so its size limit must step in.
                        // A full send is 128 chunks of 65536 bytes and a last one of 4096.
                        const size_t total = CloudGet::kMaxBytes + 4096;
                        response.set_content_provider(
                            total, "application/octet-stream",
                            [total](size_t offset, size_t, httplib::DataSink& sink) {
                                static const std::string chunk(65536, 'x');
                                sink.write(chunk.data(), std::min(chunk.size(), total - offset));
                                return true;
                            });
                        return;
                    }
                }
            });
        // Binding comes before the thread starts, so the port is known here and a failure can be
        // reported to the caller.
        port = server->bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            // Cleared so that the next call tries again instead of returning an origin without a
            // server.
            server.reset();
            throw StoreError("the local cloud server cannot listen");
        }
        serverThread = std::thread([s = server.get()] { s->listen_after_bind(); });
        // stop() does nothing to a server whose loop has not started yet, and that loop would
        // then never end: the destructor's join would hang. So the server is handed out only
        // once it runs.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server->is_running() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Without this CloudGet would refuse the store's own addresses.
        CloudGet::AllowOrigin("http://127.0.0.1:" + std::to_string(port));
    }
    return "http://127.0.0.1:" + std::to_string(port);
}

// A name that is not plain falls back to "local", but an empty one is kept: it means nobody, and
// the index cannot be read until SignIn sets a user.
LocalStoreService::LocalStoreService(std::filesystem::path folder, std::string user)
    : _shared(std::make_shared<Shared>()) {
    if (!user.empty() && !ValidName(user)) {
        Log::Warning("local store: the user name is not a plain name; \"local\" is used");
        user = "local";
    }
    _shared->root = std::move(folder);
    _shared->user = user;
    _shared->folder = _shared->root / user;
}

LocalStoreService::~LocalStoreService() {
    // Jobs still running keep the shared state; only the server must stop now.
    {
        // Setting the flag under the lock keeps a stalled handler from missing it and bars any
        // later server start, so server can be read below without the lock. The lock must be gone
        // before the join: a stalled handler needs it to wake up.
        std::lock_guard lock(_shared->serverMutex);
        _shared->stopping = true;
    }
    _shared->stallEnd.notify_all();
    if (_shared->server) {
        _shared->server->stop();
        if (_shared->serverThread.joinable())
            _shared->serverThread.join();
    }
}

// A job picks the faults up when it starts to run, and the server reads the reply fault anew for
// each request.
void LocalStoreService::SetFaults(Faults faults) {
    std::lock_guard lock(_shared->mutex);
    _shared->faults = faults;
}

std::filesystem::path LocalStoreService::UserFolder() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->folder;
}

// Moves the cloud to this user's folder; addresses of the previous user then get a 404. An open id
// that is not a plain name shares the "local" folder, while _user keeps the id as given.
void LocalStoreService::SignIn(const StoreUser& user) {
    _user = user;
    std::lock_guard lock(_shared->mutex);
    _shared->user = ValidName(user.openId) ? user.openId : "local";
    _shared->folder = _shared->root / _shared->user;
}

std::string LocalStoreService::Origin() {
    return _shared->StartServer();
}

Operation<std::vector<CloudSaveObject>> LocalStoreService::ListCloudSaves() {
    CompletionSource<std::vector<CloudSaveObject>> done;
    BackgroundWork::Run([shared = _shared, done]() mutable {
        const Faults faults = shared->CurrentFaults();
        // Sleeps before any lock is taken, so the latency of one call does not hold up the others.
        std::this_thread::sleep_for(faults.latency);
        try {
            if (faults.failList)
                throw StoreError("the cloud save list is not available");
            // Called before mutex is locked, as it may wait for the server to come up.
            const std::string origin = shared->StartServer();
            std::vector<CloudSaveObject> objects;
            std::lock_guard lock(shared->mutex);
            const json index = shared->ReadIndex();
            for (const json& o : index["objects"])
                objects.push_back(shared->ToObject(o, origin));
            done.SetResult(std::move(objects));
        } catch (...) {
            // Any exception, also one from a JSON field of the wrong type, reaches the caller
            // through the operation instead of ending in the job.
            done.SetException(std::current_exception());
        }
    });
    return done.GetOperation();
}

// Updates the object with the given id, or creates one when the id is empty or not in the index.
// The result carries the final id and the address of the new blob.
Operation<CloudSaveObject> LocalStoreService::SaveCloudObject(CloudSaveObject object,
                                                              std::string gameFile) {
    CompletionSource<CloudSaveObject> done;
    BackgroundWork::Run([shared = _shared, done, object = std::move(object),
                         gameFile = std::move(gameFile)]() mutable {
        const Faults faults = shared->CurrentFaults();
        std::this_thread::sleep_for(faults.latency);
        try {
            if (faults.failSave)
                throw StoreError("the cloud save could not be uploaded");
            const std::string origin = shared->StartServer();
            // Named by content: saving the same bytes twice, even for two objects, gives one file.
            const std::string blob = Sha256Hex(gameFile) + ".blob";
            std::lock_guard lock(shared->mutex);
            json index = shared->ReadIndex();
            // Blobs never change once written: a new game file is a new blob.
            if (!std::filesystem::exists(shared->Blob(blob)) &&
                !FileSystem::WriteFileAtomic(shared->Blob(blob), gameFile))
                throw StoreError("the cloud save could not be stored");
            json* entry = nullptr;
            for (json& o : index["objects"])
                if (!object.objectId.empty() && o.value("id", std::string()) == object.objectId)
                    entry = &o;
            if (entry == nullptr) {
                // The counter only rises, so the id of a deleted object is not given out again:
                // with next at 3 the object becomes "obj-3" and 4 is stored.
                const int64_t next = index["next"].get<int64_t>();
                index["next"] = next + 1;
                index["objects"].push_back({{"id", "obj-" + std::to_string(next)}});
                // Taken after the insertion, which may move the array's elements.
                entry = &index["objects"].back();
            }
            (*entry)["name"] = object.name;
            (*entry)["summary"] = object.summary;
            (*entry)["modifiedAt"] = object.modifiedAt;
            (*entry)["blob"] = blob;
            // Written last, after the blob is in place, so the index does not name a file that was
            // never stored.
            shared->WriteIndex(index);
            done.SetResult(shared->ToObject(*entry, origin));
        } catch (...) {
            done.SetException(std::current_exception());
        }
    });
    return done.GetOperation();
}

// Rebuilds the list without the object. An id that is not in the index changes nothing and still
// succeeds.
Operation<void> LocalStoreService::DeleteCloudObject(CloudSaveObject object) {
    CompletionSource<void> done;
    BackgroundWork::Run([shared = _shared, done, object = std::move(object)]() mutable {
        const Faults faults = shared->CurrentFaults();
        std::this_thread::sleep_for(faults.latency);
        try {
            if (faults.failDelete)
                throw StoreError("the cloud save could not be deleted");
            std::lock_guard lock(shared->mutex);
            json index = shared->ReadIndex();
            json kept = json::array();
            std::string removedBlob;
            for (json& o : index["objects"]) {
                if (o.value("id", std::string()) == object.objectId)
                    removedBlob = o.value("blob", std::string());
                else
                    kept.push_back(o);
            }
            index["objects"] = kept;
            // The index goes first: if it cannot be written, the blob is still there for the entry
            // that names it.
            shared->WriteIndex(index);
            // Objects with equal content share a blob, so the file goes only when no remaining
            // entry names it.
            bool stillNamed = false;
            for (const json& o : kept)
                stillNamed = stillNamed || o.value("blob", std::string()) == removedBlob;
            // Takes the removal's error so that it does not throw: a file left behind does not
            // fail a delete already recorded in the index.
            std::error_code ec;
            if (!removedBlob.empty() && !stillNamed)
                std::filesystem::remove(shared->Blob(removedBlob), ec);
            done.SetResult();
        } catch (...) {
            done.SetException(std::current_exception());
        }
    });
    return done.GetOperation();
}

}  // namespace platform
