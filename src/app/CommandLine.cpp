/*
 * Turns the argument list into options or a single error message. One pass over the arguments
 * checks each value by itself, with the small parsers at the top, and stops at the first mistake.
 * Rules that tie options together wait until the pass is over, so flags may come in any order. The
 * pass leaves two notes for them: whether a step was given, and which flag that needs the scripted
 * player was seen last.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

// The whole text must be the number: "12x" stops at the x and fails, and so do an empty text, a
// leading space or plus sign, and a value out of range. out may be written even on failure ("12x"
// leaves 12 in it), so use it only after true.
bool ParseInt64(std::string_view text, int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Takes 0 up to 18446744073709551615. The same rules hold as for ParseInt64, and any minus sign is
// refused, even in "-0".
bool ParseUInt64(std::string_view text, uint64_t& out) {
    if (text.empty() || text.front() == '-') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// A positive whole number (a count of runs, saves or frames).
bool ParseCount(std::string_view text, int64_t& out) {
    // out is set before the range test, so "0" returns false and still leaves 0 in it.
    return ParseInt64(text, out) && out >= 1;
}

// Writes out only on success, so a refused text leaves the default step in place.
bool ParseSeconds(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod stops at the first character it cannot use, so end tells whether the whole text was
    // read. It also accepts "nan" and "inf", which the finite test below refuses; "nan" would pass
    // the two range comparisons. The range is tested on the double, before it is narrowed to
    // float.
    double v = std::strtod(text.c_str(), &end);
    // A step too small to count rounds to nothing in the frame clock's float (1e-50 would become
    // 0 and the game would never move).
    if (end != text.c_str() + text.size() || !std::isfinite(v) || v < 1e-4 || v > 10.0) return false;
    out = static_cast<float>(v);
    return true;
}

// An update address is a plain location: no user name or password before the host (they would
// travel in the clear and in logs), no query and no fragment, which the package paths would end
// up inside.
bool IsPlainAddress(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return false;
    // Skips the three characters of "://".
    const std::string_view rest = address.substr(scheme + 3);
    const std::string_view authority = rest.substr(0, rest.find('/'));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    return address.find_first_of("?#") == std::string_view::npos;
}

}  // namespace

// Written by hand beside the parser: a flag or default changed in ParseCommandLine has to be
// changed here as well.
std::string UsageText() {
    return "usage: kelvaro [options]\n"
           "  --headless           run without a window (the default when there is no display)\n"
           "  --frames N           run N frames, then quit (N >= 0)\n"
           "  --dt S               fixed frame step in seconds (default 0.016667, from 0.0001 to\n"
           "                       10)\n"
           "  --seed S             fix every random draw (an unsigned integer)\n"
           "  --data-dir DIR       where saves, preferences and caches go\n"
           "                       (default: $XDG_DATA_HOME/kelvaro)\n"
           "  --assets DIR         the asset root (default: the source tree's assets/)\n"
           "  --update-server URL  the hot-update server for this run, an http:// or https://\n"
           "                       address ending in /pre/Android (default: the setting)\n"
           "  --check-content      check the configuration content under the asset root, print\n"
           "                       each broken rule and exit (1 when any is broken)\n"
           "  --screenshot FILE    with --frames N: draw frame N into a PNG file, no display needed\n"
           "  --autoplay           a scripted player plays the family (needs --seed and --runs;\n"
           "                       the default --dt becomes 0.033333; without --data-dir the\n"
           "                       saves go to a fresh temporary folder)\n"
           "  --runs N             with --autoplay: the runs to play, one generation each\n"
           "  --stuck-minutes M    with --autoplay: in-game minutes without progress before the\n"
           "                       run is reported stuck (default 10; fractions allowed)\n"
           "  --save-log FILE      with --autoplay: a line per completed save and the first load\n"
           "  --stop-after-saves N with --autoplay: end after the N-th completed save\n"
           "  --capture DIR        with --autoplay in a window: read frames back into PNG files\n"
           "  --capture-until fight  with --capture: end once the fight capture is written\n"
           "  --present-every K    with --autoplay in a window: draw one frame in K\n"
           "  --director-log FILE  with --autoplay: a JSON line per run director decision (its\n"
           "                       13 observations and 3 actions) and per run (its outcome)\n"
           "  --version            print the version and exit\n"
           "  --help               show this text\n";
}

std::string VersionText() {
    return std::string("kelvaro ") + KELVARO_VERSION;
}

// args must not include the program's name: the loop starts at index 0 and would refuse it as an
// unknown option. When error is set, the options hold only what was read before the mistake.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    // Returns a copy of the result with the message in it, so a caller must return that value at
    // once to stop the parsing.
    auto fail = [&r](std::string message) {
        r.error = std::move(message);
        return r;
    };
    // Flags that mean something only to the scripted player.
    static const std::set<std::string> kAutoplayOnly = {
        "--runs", "--stuck-minutes", "--save-log", "--stop-after-saves", "--capture",
        "--capture-until", "--present-every", "--director-log"};
    bool dtGiven = false;
    // Only noted during the pass, because --autoplay may still follow. If several such flags are
    // given, the last one is named in the message.
    std::string autoplayOnlyGiven;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasInlineValue = false;
        if (arg.rfind("--", 0) == 0) {
            // Splits at the first equals sign only, so "--save-log=a=b.txt" gives the value
            // "a=b.txt". "-h" has a single dash and is not split.
            size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasInlineValue = true;
            }
        }
        // Takes the text after the equals sign if there is one, otherwise the next argument,
        // moving i past it. The next argument is taken even when it looks like a flag: in "--runs
        // --seed 5" the value is "--seed", which then fails as a number. False means that the
        // arguments ran out. "--assets=" returns true with an empty text, which is why the folder
        // and file flags also test for empty.
        auto takeValue = [&](std::string& out) {
            if (hasInlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        // Refuses even an empty value, so "--headless=" is an error.
        auto flagOnly = [&]() { return !hasInlineValue; };

        if (arg == "--help" || arg == "-h") {
            if (!flagOnly()) return fail("--help takes no value");
            r.options.help = true;
        } else if (arg == "--version") {
            if (!flagOnly()) return fail("--version takes no value");
            r.options.version = true;
        } else if (arg == "--headless") {
            if (!flagOnly()) return fail("--headless takes no value");
            r.options.headless = true;
        } else if (arg == "--check-content") {
            if (!flagOnly()) return fail("--check-content takes no value");
            r.options.checkContent = true;
        } else if (arg == "--frames") {
            std::string v;
            int64_t n = 0;
            if (!takeValue(v)) return fail("--frames needs a number of frames");
            // Not ParseCount, because 0 frames is allowed here.
            if (!ParseInt64(v, n) || n < 0) {
                return fail("--frames must be a whole number of frames, 0 or more (got '" + v + "')");
            }
            r.options.frames = n;
        } else if (arg == "--dt") {
            std::string v;
            if (!takeValue(v)) return fail("--dt needs a step in seconds");
            if (!ParseSeconds(v, r.options.dt)) {
                return fail("--dt must be a number of seconds from 0.0001 to 10 (got '" + v + "')");
            }
        } else if (arg == "--seed") {
            std::string v;
            uint64_t seed = 0;
            if (!takeValue(v)) return fail("--seed needs a number");
            if (!ParseUInt64(v, seed)) return fail("--seed must be an unsigned integer (got '" + v + "')");
            r.options.seed = seed;
        } else if (arg == "--data-dir") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail("--data-dir needs a folder");
            r.options.dataDir = v;
        } else if (arg == "--assets") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail("--assets needs a folder");
            r.options.assets = v;
        } else if (arg == "--update-server") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail("--update-server needs an address");
            // The comparison is exact, so the scheme must be in small letters.
            if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
                return fail("--update-server must be an http:// or https:// address (got '" + v +
                            "')");
            }
            if (!IsPlainAddress(v)) {
                return fail("--update-server must be a plain address: a host, no user name, no "
                            "query, no fragment (got '" + v + "')");
            }
            r.options.updateServer = v;
        } else if (arg == "--screenshot") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail("--screenshot needs a file");
            r.options.screenshot = v;
        } else if (arg == "--autoplay") {
            if (!flagOnly()) return fail("--autoplay takes no value");
            r.options.autoplay.enabled = true;
        } else if (arg == "--runs") {
            std::string v;
            if (!takeValue(v)) return fail("--runs needs a number of runs");
            if (!ParseCount(v, r.options.autoplay.runs)) {
                return fail("--runs must be a whole number of runs, 1 or more (got '" + v + "')");
            }
        } else if (arg == "--stuck-minutes") {
            std::string v;
            if (!takeValue(v)) return fail("--stuck-minutes needs a number of minutes");
            char* end = nullptr;
            // An empty text skips strtod and leaves end null. The condition below tests for empty
            // first, so that null is not compared.
            const double minutes = v.empty() ? 0.0 : std::strtod(v.c_str(), &end);
            if (v.empty() || end != v.c_str() + v.size() || !std::isfinite(minutes) ||
                minutes <= 0.0) {
                return fail("--stuck-minutes must be a number of minutes above 0 (got '" + v +
                            "')");
            }
            r.options.autoplay.stuckMinutes = minutes;
        } else if (arg == "--save-log") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail("--save-log needs a file");
            r.options.autoplay.saveLog = v;
        } else if (arg == "--director-log") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail("--director-log needs a file");
            r.options.autoplay.directorLog = v;
        } else if (arg == "--stop-after-saves") {
            std::string v;
            int64_t n = 0;
            if (!takeValue(v)) return fail("--stop-after-saves needs a number of saves");
            if (!ParseCount(v, n)) {
                return fail("--stop-after-saves must be a whole number of saves, 1 or more (got '" +
                            v + "')");
            }
            r.options.autoplay.stopAfterSaves = n;
        } else if (arg == "--capture") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail("--capture needs a folder");
            r.options.autoplay.captureDir = v;
        } else if (arg == "--capture-until") {
            std::string v;
            if (!takeValue(v)) return fail("--capture-until needs a moment");
            // "fight" is the one moment accepted; another one needs its word here and in the usage
            // text.
            if (v != "fight") return fail("--capture-until must be 'fight' (got '" + v + "')");
            r.options.autoplay.captureUntil = v;
        } else if (arg == "--present-every") {
            std::string v;
            if (!takeValue(v)) return fail("--present-every needs a number of frames");
            if (!ParseCount(v, r.options.autoplay.presentEvery)) {
                return fail("--present-every must be a whole number of frames, 1 or more (got '" +
                            v + "')");
            }
        } else {
            // Quotes the argument as it was typed, with its "=value" part, which arg has lost by
            // now.
            return fail("unknown option '" + args[i] + "'");
        }
        // Reached only when the argument was accepted. arg holds the bare flag, so "--dt=0.02"
        // counts as well. The note is needed because a step given with the default's value could
        // not be told from the default.
        if (arg == "--dt") dtGiven = true;
        if (arg != "--autoplay" && kAutoplayOnly.count(arg) != 0) autoplayOnlyGiven = arg;
    }
    // Help leaves before the rules below, so "--help --runs 3" shows the text instead of asking
    // for --autoplay. A mistake in a single argument has already failed above.
    if (r.options.help) return r;
    AutoplayOptions& autoplay = r.options.autoplay;
    if (!autoplay.enabled && !autoplayOnlyGiven.empty()) {
        return fail(autoplayOnlyGiven + " needs --autoplay");
    }
    if (autoplay.enabled) {
        if (!r.options.seed) return fail("--autoplay needs --seed S");
        // A given --runs is at least 1, so a lower number here means that the flag was left out.
        if (autoplay.runs < 1) return fail("--autoplay needs --runs N");
        // The autoplay ends by itself; a frame budget or a single screenshot would cut a run.
        if (r.options.frames) return fail("--autoplay cannot be bounded by --frames");
        if (r.options.screenshot) return fail("--autoplay cannot take --screenshot");
        // A replay must not depend on what a server hands out.
        if (r.options.updateServer) return fail("--autoplay plays without the hot update; it cannot take --update-server");
        // Works on the finished options, so --capture may stand before or after --capture-until.
        if (autoplay.captureUntil && !autoplay.captureDir) {
            return fail("--capture-until needs --capture DIR");
        }
        // The slower default applies only when no step was given; an explicit --dt is kept.
        if (!dtGiven) r.options.dt = 1.0f / 30.0f;
    }
    // The picture is taken of frame N, so at least one frame must run: "--frames 0" is valid alone
    // but not with --screenshot.
    if (!r.options.help && r.options.screenshot && (!r.options.frames || *r.options.frames < 1)) {
        return fail("--screenshot needs --frames N with N of 1 or more");
    }
    return r;
}
