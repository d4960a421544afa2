#include "game/persistence/store/BucketCodec.h"

#include "engine/platform/Base64.h"
#include "engine/platform/GZip.h"
#include "engine/platform/NumberText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace TQCore::SaveData {
namespace {

using nlohmann::json;

// Length of the valid UTF-8 sequence starting at `i`, or 0 (RFC 3629: no overlongs, no surrogates).
std::size_t Utf8SequenceLength(const std::string& text, std::size_t i) {
    auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return byte(k) >= lo && byte(k) <= hi;
    };
    unsigned c = byte(i);
    if (c >= 0xC2 && c <= 0xDF) {
        return cont(i + 1) ? 2 : 0;
    }
    if (c >= 0xE0 && c <= 0xEF) {
        unsigned lo = c == 0xE0 ? 0xA0 : 0x80;
        unsigned hi = c == 0xED ? 0x9F : 0xBF;
        return cont(i + 1, lo, hi) && cont(i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        unsigned lo = c == 0xF0 ? 0x90 : 0x80;
        unsigned hi = c == 0xF4 ? 0x8F : 0xBF;
        return cont(i + 1, lo, hi) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    return 0;
}

// Text that is not valid UTF-8 would make the whole table unreadable, so bad bytes become U+FFFD.
void AppendString(std::string& out, const std::string& text) {
    static constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += HEX[c >> 4];
            out += HEX[c & 15];
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

void AppendValue(std::string& out, const SaveValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        out += std::to_string(*i);
    } else if (const auto* l = std::get_if<std::int64_t>(&value)) {
        out += std::to_string(*l);
    } else if (const auto* d = std::get_if<double>(&value)) {
        out += engine::FormatShortest(*d);
    } else {
        AppendString(out, std::get<std::string>(value));
    }
}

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
    std::string out = "{";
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
    if (!engine::GZipCompress(tableJson, packed)) {
        return tableJson;
    }
    return std::string("{\"version\":\"") + ENTRY_VERSION + "\",\"compressed\":true,\"data\":\"" +
           engine::Base64Encode(packed) + "\"}";
}

BucketCodec::DecodeOutcome BucketCodec::DecodeTable(std::string_view text, BucketTable& out) {
    out.clear();
    if (text.size() > MAX_TABLE_BYTES) {
        return Failed(Status::TOO_LARGE, out);
    }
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
    engine::GZipResult inflated = engine::GZipDecompress(packed, tableJson, MAX_TABLE_BYTES);
    if (inflated == engine::GZipResult::TOO_LARGE) {
        return Failed(Status::TOO_LARGE, out);
    }
    if (inflated != engine::GZipResult::OK) {
        return Failed(Status::BAD_GZIP, out);
    }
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
