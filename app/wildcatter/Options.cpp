/*
 * Turns the command line into an Options struct and holds the usage text. ParseOptions walks the
 * arguments once from left to right; options that take a value pull it from the next argument, and
 * numbers go through two strict helpers that refuse trailing text. Checks that involve more than
 * one option wait until the walk is over, so the order of arguments does not matter to them. The
 * first problem found ends parsing with a message in error.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {
// The whole string must be the number: "12" passes, while "12abc", " 12", "+12" and an empty
// string fail. A value too large for 64 bits fails through ec. out may already be written when the
// range check fails, so use it only after a true result.
bool ParseInt(const char* s, int64_t& out, int64_t lo, int64_t hi) {
    const char* end = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, end, out);
    return ec == std::errc() && p == end && out >= lo && out <= hi;
}

// strtof also accepts "inf" and "nan" and turns an overflow such as "1e99" into infinity; isfinite
// refuses all three. The end != s test refuses text with no number in it, such as an empty string.
bool ParseFloat(const char* s, float& out) {
    char* end = nullptr;
    out = std::strtof(s, &end);
    return end && *end == '\0' && end != s && std::isfinite(out);
}
} // namespace

// Nothing ties this text to ParseOptions, so a new option needs both a branch there and a line
// here.
const char* UsageText() {
    return "usage: wildcatter [--data-dir DIR] [--settings FILE] [--seed N] [--window WxH] [--fullscreen]\n"
           "                  [--headless] [--autoplay] [--stages N] [--frames N] [--speed X]\n"
           "                  [--screenshot FILE.png --screenshot-frame N] [--report FILE.json]\n"
           "                  [--help] [--version]\n"
           "\n"
           "  --data-dir DIR        where saves, settings.json and analytics.jsonl live\n"
           "                        (default $XDG_DATA_HOME/wildcatter or ~/.local/share/wildcatter)\n"
           "  --settings FILE       game settings to use instead of DIR/settings.json\n"
           "  --seed N              seed for everything random\n"
           "  --window WxH          window size (default 540x960)\n"
           "  --fullscreen          start in fullscreen (F11 toggles)\n"
           "  --headless            no window or sound; runs as fast as it can on a stepped clock\n"
           "  --autoplay            the built-in pilot plays\n"
           "  --stages N            stop after N completed stages\n"
           "  --frames N            stop after N frames\n"
           "  --speed X             game speed multiplier\n"
           "  --screenshot FILE     write frame --screenshot-frame N as PNG, then exit\n"
           "  --report FILE         write a JSON summary of the run\n"
           "\n"
           "development:\n"
           "  --scene NAME          open a scene other than the game, e.g. Library (the showcase)\n"
           "  --complete-stages N   complete the next N stages as their vehicles would\n"
           "  --overview            film each stage from its overview shot, the interface hidden\n"
           "  --frame-trace FILE    write every frame's time beside the save writer's work\n";
}

// Starts at 1 because argv[0] is the program. Options not given keep the defaults they had in o,
// and a repeated option takes its last value. After a false return o still holds whatever was set
// before the bad argument.
bool ParseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i onto the value, and the loop's own ++i then steps past it. The next argument is
        // taken as it is, even with leading dashes, so "--stages -5" reaches the number check and
        // is refused there.
        auto value = [&](const char*& v) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        int64_t n = 0;
        // Parsing carries on after this, so a bad argument later on the line still makes the call
        // fail.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--overview") {
            o.overview = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--data-dir") {
            if (!value(v)) {
                return false;
            }
            o.dataDir = v;
        } else if (a == "--settings") {
            if (!value(v)) {
                return false;
            }
            o.settingsFile = v;
        } else if (a == "--report") {
            if (!value(v)) {
                return false;
            }
            o.report = v;
        } else if (a == "--scene") {
            if (!value(v)) {
                return false;
            }
            o.bootScene = v;
        } else if (a == "--frame-trace") {
            if (!value(v)) {
                return false;
            }
            o.frameTrace = v;
        } else if (a == "--screenshot") {
            if (!value(v)) {
                return false;
            }
            o.screenshot = v;
        } else if (a == "--seed") {
            // n is 64 bits wide, so 4294967296 is seen as too large instead of wrapping to 0. This
            // message also replaces the one from value when the number is absent.
            if (!value(v) || !ParseInt(v, n, 0, UINT32_MAX)) {
                error = "--seed needs a whole number from 0 to 4294967295";
                return false;
            }
            // The seed is optional, so an explicit 0 stays distinct from no seed at all.
            o.seed = static_cast<uint32_t>(n);
        } else if (a == "--stages" || a == "--frames" || a == "--screenshot-frame" ||
                   a == "--complete-stages") {
            // Negative numbers are refused here, which leaves the -1 defaults of stages, frames
            // and screenshotFrame free to mean "not given".
            if (!value(v) || !ParseInt(v, n, 0, INT64_C(1) << 40)) {
                error = a + " needs a whole number of at least 0";
                return false;
            }
            if (a == "--stages") {
                // The range check allows up to 2^40, more than an int holds. Clamping turns
                // 5000000000 into 1073741824, where a bare cast would give 705032704.
                o.stages = static_cast<int>(std::min<int64_t>(n, 1 << 30));
            } else if (a == "--frames") {
                o.frames = n;
            } else if (a == "--screenshot-frame") {
                o.screenshotFrame = n;
            } else {
                o.completeStages = static_cast<int>(std::min<int64_t>(n, 1 << 30));
            }
        } else if (a == "--speed") {
            if (!value(v) || !ParseFloat(v, o.speed) || o.speed <= 0 || o.speed > 100) {
                error = "--speed needs a number above 0 and at most 100";
                return false;
            }
        } else if (a == "--window") {
            if (!value(v)) {
                return false;
            }
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // Exactly three conversions must succeed: "540x960" gives 3, "540" gives 1, and
            // "540x960p" gives 4 because the last %c catches the extra character.
            if (std::sscanf(v, "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 90 ||
                h < 160 || w > 8192 || h > 8192) {
                error = "--window needs WIDTHxHEIGHT, e.g. 540x960";
                return false;
            }
            o.windowWidth = w;
            o.windowHeight = h;
        } else {
            error = "unknown argument " + a;
            return false;
        }
    }
    // Done after the loop because --screenshot-frame may come before or after --screenshot. A
    // frame of 0 was asked for and is kept; only the negative default becomes 60.
    if (!o.screenshot.empty() && o.screenshotFrame < 0) {
        o.screenshotFrame = 60;
    }
    if (o.screenshotFrame >= 0 && o.screenshot.empty()) {
        error = "--screenshot-frame needs --screenshot FILE.png";
        return false;
    }
    if (!o.screenshot.empty() && o.headless) {
        error = "--screenshot needs a window; leave out --headless";
        return false;
    }
    return true;
}
