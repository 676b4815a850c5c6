/*
 * Splits a server address into an origin and a base path, then fetches one file below it with a
 * blocking GET. HttpAddress::Parse does all the checking of the text, and HttpGetNow joins the
 * base and the relative path through PathOf. Two callbacks watch the transfer while it runs and
 * stop it early; their flags are read afterwards to pick the error text. A failed reply leaves
 * with an empty body, so partial data does not reach the caller.
 */
#include "platform/packages/HttpGet.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, and char may be signed, hence the unsigned
    // char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::optional<HttpAddress> Refuse(std::string* error, std::string why) {
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
}

std::string Describe(httplib::Error error) {
    switch (error) {
        case httplib::Error::Connection:
            return "the server cannot be reached";
        case httplib::Error::ConnectionTimeout:
            return "the connection timed out";
        case httplib::Error::Read:
            return "the reply broke off";
        case httplib::Error::Write:
            return "the request could not be sent";
        case httplib::Error::SSLConnection:
            return "the secure connection failed";
        case httplib::Error::SSLServerVerification:
            return "the server's certificate is not trusted";
        default:
            return "the request failed (" + httplib::to_string(error) + ")";
    }
}

}  // namespace

std::optional<HttpAddress> HttpAddress::Parse(std::string_view text, std::string* error) {
    size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return Refuse(error, "the address has no scheme");
    std::string scheme = Lower(text.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") {
        return Refuse(error, "the address is neither http nor https");
    }
    std::string_view rest = text.substr(schemeEnd + 3);
    size_t slash = rest.find('/');
    // Without a slash the position is npos, and substr then takes all of the rest as the
    // authority.
    std::string_view authority = rest.substr(0, slash);
    std::string_view path =
        slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    if (authority.empty()) return Refuse(error, "the address has no host");
    for (char c : text) {
        // The cast keeps bytes from 0x80 up from comparing as negative numbers, which would count
        // them as control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') {
            return Refuse(error, "the address holds a blank or a control character");
        }
    }
    // Only the authority is searched, so an '@' in the path is still accepted.
    if (authority.find('@') != std::string_view::npos) {
        return Refuse(error, "the address must not carry user information");
    }
    if (path.find_first_of("?#") != std::string_view::npos) {
        return Refuse(error, "the address must not carry a query or a fragment");
    }
    while (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    HttpAddress address;
    address.origin = scheme + "://" + std::string(authority);
    address.basePath = std::string(path);
    return address;
}

std::string HttpAddress::PathOf(std::string_view relative) const {
    return basePath + "/" + std::string(relative);
}

HttpReply HttpGetNow(const HttpAddress& address, std::string_view relativePath,
                     std::chrono::milliseconds timeout, size_t maxBytes) {
    using Clock = std::chrono::steady_clock;
    // The client's time-outs below bound single steps, so a server that sends a little at a time
    // could stay within them for long. The deadline is for the transfer as a whole and is tested
    // as each piece arrives.
    const Clock::time_point deadline = Clock::now() + timeout;
    HttpReply reply;
    httplib::Client client(address.origin);
    if (!client.is_valid()) {
        reply.error = "the address cannot be used";
        return reply;
    }
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    // A redirect is not followed, so a 3xx answer ends as a failure with its status.
    client.set_follow_location(false);

    bool tooLarge = false;
    bool tooSlow = false;
    auto onResponse = [&](const httplib::Response& response) {
        reply.status = response.status;
        // Returning false cancels the request, so the body of an error page is not read.
        return response.status == 200;
    };
    auto onData = [&](const char* data, size_t length) {
        if (Clock::now() > deadline) {
            tooSlow = true;
            return false;
        }
        // Tested before the append, so the body never grows past maxBytes. A body of exactly
        // maxBytes passes; with maxBytes 0 the first byte is too many.
        if (reply.body.size() + length > maxBytes) {
            tooLarge = true;
            return false;
        }
        reply.body.append(data, length);
        return true;
    };
    httplib::Result result = client.Get(address.PathOf(relativePath), onResponse, onData);
    // The order matters: when a callback stops the transfer, the result only says that it was
    // cancelled. The status and the two flags are therefore looked at before the client's own
    // error.
    if (reply.status != 0 && reply.status != 200) {
        reply.error = "the server answered " + std::to_string(reply.status);
    } else if (tooLarge) {
        reply.tooLarge = true;
        reply.error = "the reply is larger than " + std::to_string(maxBytes) + " bytes";
    } else if (tooSlow) {
        reply.error = "the reply took longer than the time-out";
    } else if (!result) {
        reply.error = Describe(result.error());
    } else {
        reply.ok = true;
        return reply;
    }
    reply.body.clear();
    return reply;
}

}  // namespace platform
