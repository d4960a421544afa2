/*
 * Checks the text form of a save bucket in both directions. Encoding turns the table into JSON,
 * packs it with gzip, writes that as Base64 and wraps it in a small JSON object with a version and
 * a compressed flag; decoding undoes these layers in turn and reports the first that fails as a
 * status. The tests cover exact round trips, the kind each number comes back as, and damage at
 * each layer.
 */
#include "game/persistence/store/BucketCodec.h"
#include "engine/platform/Base64.h"
#include "engine/platform/GZip.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

using TQCore::SaveData::BucketCodec;
using TQCore::SaveData::BucketTable;
using Status = BucketCodec::Status;

namespace {

// Wraps any text in a valid outer entry, so that a fault inside the table can be tested with all
// the layers around it intact.
std::string CompressedEntry(const std::string& tableJson) {
    std::string packed;
    EXPECT_TRUE(engine::GZipCompress(tableJson, packed));
    return R"({"version":"0.0.1.0","compressed":true,"data":")" + engine::Base64Encode(packed) + "\"}";
}

TEST(BucketCodecTest, EveryValueKindRoundTripsThroughTheEntry) {
    // The long is -(2^53 + 1), which a double cannot hold: a detour through double would change
    // its last digit. The tiny value is the smallest positive double. No double here is whole,
    // since those come back as integers.
    BucketTable table = {
        {"int_min", std::numeric_limits<std::int32_t>::min()},
        {"int_max", std::numeric_limits<std::int32_t>::max()},
        {"long", std::int64_t{-9007199254740993}},
        {"double", 0.1},
        {"tiny", 5e-324},
        {"text", std::string("\"quoted\" \\ \n tab\t \u00e9\u4e2d")},
        {"empty", std::string()},
        {"", 1},
    };
    BucketTable back;
    auto outcome = BucketCodec::DecodeEntry(BucketCodec::EncodeEntry(table), back);
    ASSERT_EQ(outcome.status, Status::OK);
    EXPECT_EQ(outcome.droppedValues, 0);
    EXPECT_EQ(back, table);
}

TEST(BucketCodecTest, TextThatIsNotUtf8IsKeptWithReplacements) {
    const std::string bad[] = {"\xff", "a\xc3", "\xed\xa0\x80", "\xc0\xaf", "\xf4\x90\x80\x80", "ok\xe2\x82"};
    for (const std::string& text : bad) {
        BucketTable back;
        ASSERT_EQ(BucketCodec::DecodeEntry(BucketCodec::EncodeEntry({{"k", text}}), back).status, Status::OK);
        // These bytes are U+FFFD, the replacement character, in UTF-8. By default the JSON library
        // throws when it writes invalid UTF-8, so the encoder has to ask for replacement or one
        // bad string would cost the whole bucket.
        EXPECT_NE(std::get<std::string>(back.at("k")).find("\xEF\xBF\xBD"), std::string::npos);
    }
}

TEST(BucketCodecTest, EntryIsBase64OfGzipOfShortestJson) {
    BucketTable table = {{"level_duration3", 5}, {"speed", 2.0}, {"fill", 0.25}};
    nlohmann::json entry = nlohmann::json::parse(BucketCodec::EncodeEntry(table));
    EXPECT_EQ(entry["version"], "0.0.1.0");
    EXPECT_EQ(entry["compressed"], true);
    std::string packed, json;
    ASSERT_TRUE(engine::Base64Decode(entry["data"].get<std::string>(), packed));
    ASSERT_EQ(engine::GZipDecompress(packed, json, 1 << 20), engine::GZipResult::OK);
    // The keys come out sorted, although level_duration3 was listed first, and 2.0 is written as
    // plain 2.
    EXPECT_EQ(json, R"({"fill":0.25,"level_duration3":5,"speed":2})");

    // 2.0 comes back as the integer 2, as the store's readers expect.
    BucketTable back;
    BucketCodec::DecodeEntry(BucketCodec::EncodeEntry(table), back);
    // std::get throws if the variant holds another kind, so a reader that wants a double must also
    // accept an integer.
    EXPECT_EQ(std::get<std::int32_t>(back.at("speed")), 2);
}

TEST(BucketCodecTest, EntryWithoutCompressedFlagIsTheTableItself) {
    BucketTable back;
    auto outcome = BucketCodec::DecodeEntry(R"({"a":1,"b":"x"})", back);
    ASSERT_EQ(outcome.status, Status::OK);
    EXPECT_EQ(back.size(), 2u);
    EXPECT_EQ(std::get<std::int32_t>(back.at("a")), 1);
}

TEST(BucketCodecTest, NumbersAreClassifiedByTheirText) {
    BucketTable back;
    ASSERT_EQ(BucketCodec::DecodeTable(
                  R"({"i":-2147483648,"l":2147483648,"u":18446744073709551615,"f":1.5,"e":1e3})", back)
                  .status,
              Status::OK);
    // The smallest 32-bit value still fits. One past the 32-bit maximum, 2147483648, becomes
    // 64-bit, and 1e3 is a double because of its exponent, though its value is whole.
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(back.at("i")));
    EXPECT_EQ(std::get<std::int64_t>(back.at("l")), 2147483648);
    EXPECT_TRUE(std::holds_alternative<double>(back.at("u"))) << "past 64 bits signed: kept as a number";
    EXPECT_EQ(std::get<double>(back.at("f")), 1.5);
    EXPECT_EQ(std::get<double>(back.at("e")), 1000.0);
}

TEST(BucketCodecTest, ValuesOfUnknownKindAreDroppedAndTheRestKept) {
    BucketTable back;
    auto outcome = BucketCodec::DecodeTable(
        R"({"keep":1,"null":null,"bool":true,"list":[1],"object":{"a":1},"text":"t"})", back);
    ASSERT_EQ(outcome.status, Status::OK);
    // The null, the bool, the list and the object are dropped and counted; the decode still
    // succeeds.
    EXPECT_EQ(outcome.droppedValues, 4);
    EXPECT_EQ(back.size(), 2u);
    EXPECT_EQ(std::get<std::string>(back.at("text")), "t");
}

TEST(BucketCodecTest, DamagedEntriesAreRefusedWithoutATable) {
    // The quoted zeros and the 8 characters around them pass the limit by 8 bytes. They pack very
    // small, so the limit has to be applied to the unpacked size.
    std::string zeros = "{\"a\":\"" + std::string(BucketCodec::MAX_TABLE_BYTES, '0') + "\"}";
    std::string goodPacked;
    engine::GZipCompress(R"({"a":1})", goodPacked);
    std::string truncated = engine::Base64Encode(goodPacked.substr(0, goodPacked.size() / 2));
    // Keeps the length a multiple of 4, so the text passes as Base64 and the failure comes from
    // the cut gzip data.
    while (truncated.size() % 4) {
        truncated += '=';
    }
    const std::pair<std::string, Status> cases[] = {
        {"", Status::BAD_JSON},
        {"{\"compressed\":true,\"data\":\"", Status::BAD_JSON},
        {"[1,2]", Status::NOT_A_TABLE},
        {R"({"a":1e999})", Status::BAD_JSON},
        {"\"text\"", Status::NOT_A_TABLE},
        {R"({"compressed":true})", Status::NOT_A_TABLE},
        {R"({"compressed":true,"data":5})", Status::NOT_A_TABLE},
        {R"({"compressed":true,"data":"not base64!"})", Status::BAD_BASE64},
        {R"({"compressed":true,"data":")" + engine::Base64Encode("not gzip at all") + "\"}",
         Status::BAD_GZIP},
        {R"({"compressed":true,"data":")" + truncated + "\"}", Status::BAD_GZIP},
        {CompressedEntry("{\"a\":"), Status::BAD_JSON},
        {CompressedEntry("[]"), Status::NOT_A_TABLE},
        {CompressedEntry(zeros), Status::TOO_LARGE},
    };
    for (const auto& [entry, expected] : cases) {
        // Starts with an old value to show that a refused entry empties the table, so a caller
        // cannot take stale data for a result.
        BucketTable back = {{"stale", 1}};
        auto outcome = BucketCodec::DecodeEntry(entry, back);
        EXPECT_EQ(outcome.status, expected) << entry.substr(0, 80);
        EXPECT_TRUE(back.empty());
    }
}

} // namespace
