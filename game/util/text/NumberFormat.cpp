/*
 * Formats a double by splitting the pattern into prefix, digit run and suffix, rounding the
 * magnitude to a whole count of last-place units, and cutting that digit string into whole and
 * fraction parts. Padding and trimming then happen on text, so no second rounding can creep in.
 * Substitute works separately and drops a finished text into a phrase.
 */
#include "game/util/text/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace TQCore {

namespace {

// Must accept the same characters as the find_first_of set in Format, which finds where the run
// scanned with this test begins.
bool IsPatternChar(char c) {
    return c == '#' || c == '0' || c == ',' || c == '.';
}

// n - i is the number of digits still to write: "1234567" gets commas at i = 1 and i = 4, giving
// "1,234,567". The i > 0 test keeps "123" from starting with a comma.
std::string Group(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

} // namespace

std::string NumberFormat::Format(double value, std::string_view pattern) {
    const size_t first = pattern.find_first_of("#0,.");
    if (first == std::string_view::npos) {
        return std::string(pattern) + std::to_string(static_cast<long long>(std::trunc(value)));
    }
    size_t last = first;
    while (last < pattern.size() && IsPatternChar(pattern[last])) {
        ++last;
    }
    const std::string_view prefix = pattern.substr(0, first);
    const std::string_view digitsPart = pattern.substr(first, last - first);
    const std::string_view suffix = pattern.substr(last);

    const size_t point = digitsPart.find('.');
    const std::string_view integerPart = digitsPart.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view() : digitsPart.substr(point + 1);
    const bool grouping = integerPart.find(',') != std::string_view::npos;
    int minInteger = 0;
    for (char c : integerPart) {
        minInteger += c == '0';
    }
    // Decimals up to the last '0' are always shown, the rest only when not zero.
    int minDecimals = 0;
    int maxDecimals = 0;
    for (char c : fractionPart) {
        if (c == '0' || c == '#') {
            ++maxDecimals;
            if (c == '0') {
                minDecimals = maxDecimals;
            }
        }
    }

    if (!std::isfinite(value)) {
        return std::string(prefix) +
               (std::isnan(value) ? "NaN"
                : value > 0       ? "Infinity"
                                  : "-Infinity") +
               std::string(suffix);
    }
    // 1.25 under "#,##0.0#" has two decimals, so it becomes 125 here and is later cut into "1" and
    // "25".
    const double scale = std::pow(10.0, maxDecimals);
    const double rounded = std::round(std::fabs(value) * scale); // halves away from zero
    // The sign is judged after rounding, so -0.4 under "0" prints "0" and not "-0".
    const bool negative = value < 0 && rounded > 0;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    std::string digits = buffer;
    if (static_cast<int>(digits.size()) <= maxDecimals) {
        // Leaves at least one whole digit for the cut below: 0.05 under "0.00" gives "5", padded
        // to "005", then "0" and "05".
        digits.insert(0, static_cast<size_t>(maxDecimals) + 1 - digits.size(), '0');
    }
    std::string whole = digits.substr(0, digits.size() - static_cast<size_t>(maxDecimals));
    std::string fraction = digits.substr(digits.size() - static_cast<size_t>(maxDecimals));
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }
    // "#" alone shows nothing for a zero whole part; "0" keeps one digit.
    while (whole.size() > 1 && whole.front() == '0') {
        whole.erase(0, 1);
    }
    if (whole == "0" && minInteger == 0) {
        whole.clear();
    }
    if (static_cast<int>(whole.size()) < minInteger) {
        // 7 under "000" becomes "007". Padding comes before grouping, so added zeros are grouped
        // too.
        whole.insert(0, static_cast<size_t>(minInteger) - whole.size(), '0');
    }
    std::string out(prefix);
    if (negative) {
        out += '-';
    }
    out += grouping ? Group(whole) : whole;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    out += suffix;
    return out;
}

std::string NumberFormat::Substitute(std::string_view format, std::string_view argument) {
    static constexpr std::string_view TOKEN = "{0}";
    std::string out;
    size_t from = 0;
    while (true) {
        const size_t at = format.find(TOKEN, from);
        if (at == std::string_view::npos) {
            out += format.substr(from);
            return out;
        }
        out += format.substr(from, at - from);
        out += argument;
        // Continues after the token in format, so a "{0}" inside argument is not expanded again.
        from = at + TOKEN.size();
    }
}

} // namespace TQCore
