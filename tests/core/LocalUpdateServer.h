// An update server for the tests, in-process on 127.0.0.1 at a port of the system's choosing. It
// serves files below "/pre/Android" from a table the test fills, and can answer with an error
// status, break a reply off part way, or hold a request until the test releases it.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LocalUpdateServer {
public:
    LocalUpdateServer() {
        _server.Get(R"(/pre/Android/(.+))",
                    [this](const httplib::Request& req, httplib::Response& res) {
                        Handle(req.matches[1], res);
                    });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // stop() only ends a server that runs.
        while (!_server.is_running())
            std::this_thread::yield();
    }
    ~LocalUpdateServer() {
        Release();
        _server.stop();
        _thread.join();
    }
    LocalUpdateServer(const LocalUpdateServer&) = delete;
    LocalUpdateServer& operator=(const LocalUpdateServer&) = delete;

    std::string Address() const {
        return "http://127.0.0.1:" + std::to_string(_port) + "/pre/Android";
    }

    void Serve(const std::string& path, std::string body) { Set(path, {200, std::move(body), 0}); }
    void Fail(const std::string& path, int status) { Set(path, {status, {}, 0}); }
    // Announces the whole body, sends its first `sent` bytes, then drops the connection.
    void BreakOff(const std::string& path, std::string body, size_t sent) {
        Set(path, {200, std::move(body), sent});
    }
    // Requests for the path wait until Release().
    void Hold(const std::string& path) {
        std::lock_guard lock(_mutex);
        _held = path;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _held.clear();
        _released.notify_all();
    }

    int Requests(const std::string& path) const {
        std::lock_guard lock(_mutex);
        auto it = _requests.find(path);
        return it == _requests.end() ? 0 : it->second;
    }
    int AllRequests() const {
        std::lock_guard lock(_mutex);
        int total = 0;
        for (const auto& [path, count] : _requests)
            total += count;
        return total;
    }

private:
    struct Reply {
        int status = 404;
        std::string body;
        size_t breakAfter = 0;  // 0: send it whole
    };

    void Set(const std::string& path, Reply reply) {
        std::lock_guard lock(_mutex);
        _replies[path] = std::move(reply);
    }

    void Handle(const std::string& path, httplib::Response& res) {
        Reply reply;
        {
            std::unique_lock lock(_mutex);
            ++_requests[path];
            _released.wait(lock, [&] { return _held != path; });
            auto it = _replies.find(path);
            if (it != _replies.end()) reply = it->second;
        }
        res.status = reply.status;
        if (reply.status != 200) return;
        if (reply.breakAfter == 0) {
            res.set_content(reply.body, "application/octet-stream");
            return;
        }
        std::string part = reply.body.substr(0, reply.breakAfter);
        res.set_content_provider(reply.body.size(), "application/octet-stream",
                                 [part](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == 0) sink.write(part.data(), part.size());
                                     return false;
                                 });
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::map<std::string, Reply> _replies;
    std::map<std::string, int> _requests;
    std::string _held;
};
