// A blocking HTTP GET for background jobs (BackgroundWork.h), over cpp-httplib; never call it on
// the main thread.
//
// An address is an http:// or https:// origin with an optional base path
// ("http://127.0.0.1:8080/pre/Android"); a request names a path relative to the base. HTTPS
// checks the server's certificate against the system's trusted roots. Addresses with user
// information, a query or a fragment are refused.
//
// A reply is ok only for status 200 with a body of at most maxBytes, received before the time-out
// (which bounds the connection, each read and the whole transfer).
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct HttpAddress {
    std::string origin;    // "http://127.0.0.1:8080"
    std::string basePath;  // "/pre/Android", or empty

    // Nothing (and the reason in error) when the text is not an address of that form.
    static std::optional<HttpAddress> Parse(std::string_view text, std::string* error = nullptr);
    // The full path of a file below the base: "/pre/Android/" + relative.
    std::string PathOf(std::string_view relative) const;
};

struct HttpReply {
    bool ok = false;
    int status = 0;  // 0 when no response arrived
    std::string body;
    std::string error;  // why it failed, for the log; empty when ok
    bool tooLarge = false;  // the body went past maxBytes
};

HttpReply HttpGetNow(const HttpAddress& address, std::string_view relativePath,
                     std::chrono::milliseconds timeout, size_t maxBytes);

}  // namespace platform
