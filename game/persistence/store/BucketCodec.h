#pragma once

#include "game/persistence/store/SaveValue.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace TQCore::SaveData {

// A bucket's preference entry: {"version":"0.0.1.0","compressed":true,"data":<Base64 of gzip of the
// table's JSON>}, or the table's JSON itself when compression fails.
class BucketCodec {
public:
    static constexpr const char* ENTRY_VERSION = "0.0.1.0";
    // A bucket holds a few hundred small records at most; anything near this is damage or an attack.
    static constexpr std::size_t MAX_TABLE_BYTES = std::size_t{16} << 20;

    enum class Status { OK, BAD_JSON, NOT_A_TABLE, BAD_BASE64, BAD_GZIP, TOO_LARGE };

    struct DecodeOutcome {
        Status status = Status::OK;
        int droppedValues = 0; // members of a kind the store never writes (null, bool, array, object)
    };

    static std::string EncodeTable(const BucketTable& table);
    static std::string EncodeEntry(const BucketTable& table);

    // On any status but OK the table is left empty.
    static DecodeOutcome DecodeTable(std::string_view json, BucketTable& out);
    static DecodeOutcome DecodeEntry(std::string_view entry, BucketTable& out);

    static const char* StatusText(Status status);
};

} // namespace TQCore::SaveData
