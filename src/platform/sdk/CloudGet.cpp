/*
 * Checks a cloud save address against a short list of origins and fetches it on a background job.
 * The address is split at its last slash into a base address and a file name. A refused address
 * completes the operation at once; otherwise the job runs the blocking request and completes the
 * operation that the caller already holds. The origins are shared by the whole process and kept
 * behind a mutex, because the local store adds its own from a background job.
 */
#include "platform/sdk/CloudGet.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <set>

#include "platform/assets/Settings.h"
#include "platform/packages/HttpGet.h"
#include "platform/tasks/BackgroundWork.h"
#include "platform/tasks/CompletionSource.h"

namespace platform {
namespace {

std::mutex& OriginsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& Origins() {
    static std::set<std::string> origins;
    return origins;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct Split {
    HttpAddress address;
    std::string file;
};

std::optional<Split> SplitUrl(std::string_view url, std::string* why) {
    const size_t last = url.rfind('/');
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos || last == std::string_view::npos || last < scheme + 3) {
        if (why)
            *why = "the address names no file";
        return std::nullopt;
    }
    std::optional<HttpAddress> address = HttpAddress::Parse(url.substr(0, last), why);
    if (!address)
        return std::nullopt;
    std::string file(url.substr(last + 1));
    if (file.empty() || file.find_first_of("?#") != std::string::npos) {
        if (why)
            *why = "the address names no file";
        return std::nullopt;
    }
    return Split{*address, std::move(file)};
}

std::chrono::milliseconds Timeout() {
    const std::string text = Settings::GetString("CloudTimeoutSeconds", "30");
    char* end = nullptr;
    double seconds = std::strtod(text.c_str(), &end);
    // Written as a negation so that a NaN also falls back to 30, as do "abc", "0" and "-5"; "2.5"
    // gives 2500 ms.
    if (end == text.c_str() || !(seconds > 0))
        seconds = 30;
    return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
}

}  // namespace

bool CloudGet::IsAllowed(std::string_view url, std::string* why) {
    std::optional<Split> split = SplitUrl(url, why);
    if (!split)
        return false;
    const std::string origin = Lower(split->address.origin);
    {
        std::lock_guard lock(OriginsMutex());
        if (Origins().count(origin) != 0)
            return true;
    }
    const std::string host = Lower(Settings::GetString("CloudHost"));
    // The whole origin must match, so plain http on the cloud host is refused.
    if (!host.empty() && origin == "https://" + host)
        return true;
    if (why)
        *why = "the address is neither the local store nor the cloud host";
    return false;
}

Operation<CloudDownload> CloudGet::Get(std::string url) {
    CompletionSource<CloudDownload> done;
    std::string why;
    if (!IsAllowed(url, &why)) {
        done.SetResult(CloudDownload{CloudDownload::Result::Refused, {}, why});
        return done.GetOperation();
    }
    // Cannot be empty here: IsAllowed has just split the same text.
    Split split = *SplitUrl(url, nullptr);
    const std::chrono::milliseconds timeout = Timeout();
    BackgroundWork::Run([done, split = std::move(split), timeout]() mutable {
        HttpReply reply = HttpGetNow(split.address, split.file, timeout, kMaxBytes);
        CloudDownload download;
        if (reply.ok) {
            download.result = CloudDownload::Result::Ok;
            download.body = std::move(reply.body);
        } else {
            // An oversized reply would be oversized again, so it is no transport failure.
            download.result =
                reply.tooLarge ? CloudDownload::Result::Refused : CloudDownload::Result::Failed;
            download.error = reply.error;
        }
        done.SetResult(std::move(download));
    });
    return done.GetOperation();
}

void CloudGet::AllowOrigin(std::string origin) {
    std::lock_guard lock(OriginsMutex());
    Origins().insert(Lower(std::move(origin)));
}

void CloudGet::ResetForTests() {
    std::lock_guard lock(OriginsMutex());
    Origins().clear();
}

}  // namespace platform
