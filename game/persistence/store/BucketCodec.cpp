/*
 * Turns a bucket's table into the text of one preference entry and back. Encoding writes the
 * table's JSON by hand, gzips it and puts the result as Base64 into a small JSON envelope.
 * Decoding takes the same steps in reverse and stops at the first one that fails, with the output
 * table emptied. JSON carries no integer width, so the kind of a number is chosen again from its
 * value while reading. The functions keep no state between calls apart from constants.
 */
#include "game/persistence/store/BucketCodec.h"

#include "engine/platform/Base64.h"
#include "engine/platform/GZip.h"
#include "engine/platform/NumberText.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace TQCore::SaveData {
namespace {

using nlohmann::json;

// Length of the valid UTF-8 sequence starting at `i`, or 0 (RFC 3629: no overlongs, no surrogates).
std::size_t Utf8SequenceLength(const std::string& text, std::size_t i) {
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the text fails without a bounds check of its own.
    auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return byte(k) >= lo && byte(k) <= hi;
    };
    unsigned c = byte(i);
    if (c >= 0xC2 && c <= 0xDF) {
        return cont(i + 1) ? 2 : 0;
    }
    if (c >= 0xE0 && c <= 0xEF) {
        // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F
        // would be a surrogate, so ED A0 80 (U+D800) gives 0.
        unsigned lo = c == 0xE0 ? 0xA0 : 0x80;
        unsigned hi = c == 0xED ? 0x9F : 0xBF;
        return cont(i + 1, lo, hi) && cont(i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // F0 followed by less than 90 would be overlong, and F4 followed by more than 8F would
        // pass U+10FFFF, the last code point.
        unsigned lo = c == 0xF0 ? 0x90 : 0x80;
        unsigned hi = c == 0xF4 ? 0x8F : 0xBF;
        return cont(i + 1, lo, hi) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    // Stray continuation bytes, C0, C1 and F5 upwards end here. So would ASCII, but AppendString
    // asks only about bytes from 0x80 up.
    return 0;
}

// How each byte is written inside a JSON string.
enum class ByteKind : unsigned char { PLAIN, QUOTED, CONTROL, HIGH };

constexpr std::array<ByteKind, 256> MakeByteKinds() {
    std::array<ByteKind, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        kinds[static_cast<std::size_t>(c)] = c < 0x20    ? ByteKind::CONTROL
                                             : c >= 0x80 ? ByteKind::HIGH
                                                         : ByteKind::PLAIN;
    }
    // The loop has marked the quote and the backslash as PLAIN, so these two lines must come after
    // it.
    kinds['"'] = ByteKind::QUOTED;
    kinds['\\'] = ByteKind::QUOTED;
    return kinds;
}

constexpr std::array<ByteKind, 256> BYTE_KINDS = MakeByteKinds();

ByteKind KindOf(char c) {
    return BYTE_KINDS[static_cast<unsigned char>(c)];
}

// Text that is not valid UTF-8 would make the whole table unreadable, so bad bytes become U+FFFD.
void AppendString(std::string& out, const std::string& text) {
    static constexpr char HEX[] = "0123456789abcdef";
    // Room for the two quotes and some escapes; text that needs more simply makes the string grow.
    out.reserve(out.size() + text.size() + text.size() / 8 + 2);
    out += '"';
    const std::size_t size = text.size();
    // The loop header does not advance i, so every case that can be reached must. The PLAIN case
    // cannot be, because the run above has already taken those bytes.
    for (std::size_t i = 0; i < size;) {
        // Runs of plain characters go in at once.
        std::size_t run = i;
        while (run < size && KindOf(text[run]) == ByteKind::PLAIN) {
            ++run;
        }
        if (run > i) {
            out.append(text, i, run - i);
            i = run;
            if (i == size) {
                break;
            }
        }
        const char c = text[i];
        switch (KindOf(c)) {
        case ByteKind::QUOTED: {
            const char escaped[2] = {'\\', c};
            out.append(escaped, 2);
            ++i;
            break;
        }
        case ByteKind::CONTROL: {
            const auto u = static_cast<unsigned char>(c);
            const char escaped[6] = {'\\', 'u', '0', '0', HEX[u >> 4], HEX[u & 15]};
            out.append(escaped, 6);
            ++i;
            break;
        }
        case ByteKind::HIGH: {
            std::size_t length = Utf8SequenceLength(text, i);
            // Only one byte is replaced before the scan goes on, so good text right after a bad
            // byte survives: E2 41 becomes U+FFFD followed by A.
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            break;
        }
        case ByteKind::PLAIN:
            break;
        }
    }
    out += '"';
}

template <class Int> void AppendInt(std::string& out, Int value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // cannot run out of room.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

void AppendValue(std::string& out, const SaveValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        AppendInt(out, *i);
    } else if (const auto* l = std::get_if<std::int64_t>(&value)) {
        AppendInt(out, *l);
    } else if (const auto* d = std::get_if<double>(&value)) {
        out += engine::FormatShortest(*d);
    } else {
        AppendString(out, std::get<std::string>(value));
    }
}

// Uses the narrowest integer kind that fits, because getters check the kind: 2147483647 comes back
// as a 32-bit value and 2147483648 as a 64-bit one.
bool ReadValue(const json& value, SaveValue& out) {
    constexpr std::int64_t INT_MIN32 = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t INT_MAX32 = std::numeric_limits<std::int32_t>::max();
    switch (value.type()) {
    case json::value_t::number_integer: {
        auto i = value.get<std::int64_t>();
        if (i >= INT_MIN32 && i <= INT_MAX32) {
            out = static_cast<std::int32_t>(i);
        } else {
            out = i;
        }
        return true;
    }
    // The JSON parser reports integers without a minus sign as unsigned. From 9223372036854775808
    // up they no longer fit a signed 64-bit value and become a double, which may round them.
    case json::value_t::number_unsigned: {
        auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(INT_MAX32)) {
            out = static_cast<std::int32_t>(u);
        } else if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            out = static_cast<std::int64_t>(u);
        } else {
            out = static_cast<double>(u);
        }
        return true;
    }
    case json::value_t::number_float: {
        double d = value.get<double>();
        if (!std::isfinite(d)) {
            return false;
        }
        out = d;
        return true;
    }
    case json::value_t::string:
        out = value.get<std::string>();
        return true;
    default:
        return false;
    }
}

BucketCodec::DecodeOutcome ReadTable(const json& object, BucketTable& out) {
    BucketCodec::DecodeOutcome outcome;
    for (const auto& [key, value] : object.items()) {
        SaveValue read;
        if (ReadValue(value, read)) {
            out.insert_or_assign(key, std::move(read));
        } else {
            // The status stays OK when members are dropped, so a caller must look at this count to
            // learn that the table is incomplete.
            ++outcome.droppedValues;
        }
    }
    return outcome;
}

BucketCodec::DecodeOutcome Failed(BucketCodec::Status status, BucketTable& out) {
    out.clear();
    BucketCodec::DecodeOutcome outcome;
    outcome.status = status;
    return outcome;
}

} // namespace

std::string BucketCodec::EncodeTable(const BucketTable& table) {
    std::string out;
    out.reserve(64 * table.size() + 2);
    out += '{';
    bool first = true;
    for (const auto& [key, value] : table) {
        if (!first) {
            out += ',';
        }
        first = false;
        AppendString(out, key);
        out += ':';
        AppendValue(out, value);
    }
    out += '}';
    return out;
}

std::string BucketCodec::EncodeEntry(const BucketTable& table) {
    std::string tableJson = EncodeTable(table);
    std::string packed;
    // The bare table is still a readable entry: it lacks the compressed flag, so DecodeEntry takes
    // it as the table itself.
    if (!engine::GZipCompress(tableJson, packed)) {
        return tableJson;
    }
    static const std::string HEAD =
        std::string("{\"version\":\"") + ENTRY_VERSION + "\",\"compressed\":true,\"data\":\"";
    std::string entry;
    // Base64 makes 4 characters of every 3 bytes or part of them, so 10 packed bytes need (10 + 2)
    // / 3 * 4 = 16; the last 2 are the closing quote and brace.
    entry.reserve(HEAD.size() + (packed.size() + 2) / 3 * 4 + 2);
    entry += HEAD;
    engine::Base64EncodeTo(packed, entry);
    entry += "\"}";
    return entry;
}

BucketCodec::DecodeOutcome BucketCodec::DecodeTable(std::string_view text, BucketTable& out) {
    out.clear();
    // Checked before parsing, so an oversized text is never built into a JSON tree.
    if (text.size() > MAX_TABLE_BYTES) {
        return Failed(Status::TOO_LARGE, out);
    }
    // The last argument turns exceptions off; malformed text comes back as a discarded value
    // instead.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        return Failed(Status::BAD_JSON, out);
    }
    if (!root.is_object()) {
        return Failed(Status::NOT_A_TABLE, out);
    }
    return ReadTable(root, out);
}

BucketCodec::DecodeOutcome BucketCodec::DecodeEntry(std::string_view entry, BucketTable& out) {
    out.clear();
    json root = json::parse(entry.begin(), entry.end(), nullptr, false);
    if (root.is_discarded()) {
        return Failed(Status::BAD_JSON, out);
    }
    if (!root.is_object()) {
        return Failed(Status::NOT_A_TABLE, out);
    }
    auto compressed = root.find("compressed");
    // Anything but a JSON true here, including the text "true", means the object is read as a
    // plain table.
    if (compressed == root.end() || *compressed != true) {
        return ReadTable(root, out);
    }
    auto data = root.find("data");
    if (data == root.end() || !data->is_string()) {
        return Failed(Status::NOT_A_TABLE, out);
    }
    std::string packed;
    if (!engine::Base64Decode(data->get_ref<const std::string&>(), packed)) {
        return Failed(Status::BAD_BASE64, out);
    }
    std::string tableJson;
    // A small packed entry can unpack to a huge text, so the limit goes to the decompressor
    // instead of being checked afterwards.
    engine::GZipResult inflated = engine::GZipDecompress(packed, tableJson, MAX_TABLE_BYTES);
    if (inflated == engine::GZipResult::TOO_LARGE) {
        return Failed(Status::TOO_LARGE, out);
    }
    if (inflated != engine::GZipResult::OK) {
        return Failed(Status::BAD_GZIP, out);
    }
    // The unpacked text is read as a table, not as another entry, so envelopes do not nest.
    return DecodeTable(tableJson, out);
}

const char* BucketCodec::StatusText(Status status) {
    switch (status) {
    case Status::OK:
        return "ok";
    case Status::BAD_JSON:
        return "not JSON";
    case Status::NOT_A_TABLE:
        return "not a table of values";
    case Status::BAD_BASE64:
        return "bad Base64";
    case Status::BAD_GZIP:
        return "bad gzip data";
    case Status::TOO_LARGE:
        return "larger than the size limit";
    }
    return "unknown";
}

} // namespace TQCore::SaveData
