// The web GET of cloud save copies: awaitable, run as a background job (HttpGetNow), resumed on
// the frame loop. Only two kinds of address are fetched: the local store stand-in's own origin
// (AllowOrigin) and https on the host of the setting "CloudHost" (unset: none). Anything else is
// refused unasked, and so is a reply larger than 8 MiB. The time-out is the setting
// "CloudTimeoutSeconds" (30).
//
// A refusal (address, size) is the copy's fault; a failure (no reply, an error status, a
// time-out, a reply that broke off) is the transport's, and a load should be retried.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/tasks/Operation.h"

namespace platform {

struct CloudDownload {
    enum class Result { Ok, Refused, Failed };
    Result result = Result::Failed;
    std::string body;
    std::string error;  // for the log
};

class CloudGet {
public:
    static constexpr size_t kMaxBytes = 8u << 20;

    static Operation<CloudDownload> Get(std::string url);
    // Whether the address may be fetched at all (before any request).
    static bool IsAllowed(std::string_view url, std::string* why = nullptr);

    // "http://127.0.0.1:<port>": the local stand-in's server.
    static void AllowOrigin(std::string origin);
    static void ResetForTests();
};

}  // namespace platform
