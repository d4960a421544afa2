// Bucket entries and their tables: no input may crash the decoder or make it allocate past its cap,
// and a decoded table must encode and decode to the same values.
//
// Also: the rest as raw text under a raw key must encode to an entry that reads back.
//
// First byte even: the rest is a whole entry. Odd: the rest is a table's JSON, wrapped in a valid
// compressed entry so the fuzzer reaches the table reader behind the gzip layer.
#include "engine/platform/Base64.h"
#include "engine/platform/GZip.h"
#include "game/persistence/store/BucketCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using TQCore::SaveData::BucketCodec;
using TQCore::SaveData::BucketTable;
using TQCore::SaveData::SaveValue;

namespace {

// Numbers may change kind on the way back (2.0 is written as 2), never value.
bool SameValue(const SaveValue& a, const SaveValue& b) {
    auto asDouble = [](const SaveValue& v, double& out) {
        if (const auto* i = std::get_if<std::int32_t>(&v)) {
            out = *i;
        } else if (const auto* l = std::get_if<std::int64_t>(&v)) {
            out = static_cast<double>(*l);
        } else if (const auto* d = std::get_if<double>(&v)) {
            out = *d;
        } else {
            return false;
        }
        return true;
    };
    double x = 0, y = 0;
    if (asDouble(a, x) && asDouble(b, y)) {
        return x == y;
    }
    return a == b;
}

void CheckRoundTrip(const BucketTable& table) {
    BucketTable again;
    BucketCodec::DecodeOutcome outcome = BucketCodec::DecodeEntry(BucketCodec::EncodeEntry(table), again);
    if (outcome.status != BucketCodec::Status::OK || outcome.droppedValues != 0 ||
        again.size() != table.size()) {
        std::abort();
    }
    for (const auto& [key, value] : table) {
        auto it = again.find(key);
        if (it == again.end() || !SameValue(value, it->second)) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string entry = rest;
    if (data[0] & 1) {
        std::string packed;
        if (!engine::GZipCompress(rest, packed)) {
            return 0;
        }
        entry = R"({"version":"0.0.1.0","compressed":true,"data":")" + engine::Base64Encode(packed) + "\"}";
    }
    BucketTable table;
    if (BucketCodec::DecodeEntry(entry, table).status == BucketCodec::Status::OK) {
        CheckRoundTrip(table);
    }

    // Any bytes the game stores as text (valid UTF-8 or not) must still give a readable entry.
    BucketTable raw = {{rest, rest}};
    BucketTable back;
    if (BucketCodec::DecodeEntry(BucketCodec::EncodeEntry(raw), back).status != BucketCodec::Status::OK ||
        back.size() != 1) {
        std::abort();
    }
    return 0;
}
