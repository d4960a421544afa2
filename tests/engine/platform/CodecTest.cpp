/*
 * Checks Base64, gzip and number formatting by converting values out and back and comparing with
 * the start value. Base64 and gzip are then fed damaged input, which the decoders must refuse.
 * Gzip decompression also takes an output cap, and a failed call must leave the output string
 * empty. The pseudo-random text comes from a fixed seed, so a failure repeats on the next run.
 */
#include "engine/platform/Base64.h"
#include "engine/platform/GZip.h"
#include "engine/platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

TEST(Base64Test, RoundTripsAndMatchesKnownText) {
    // The last raw value needs its explicit length of 3, since a plain literal would stop at the
    // zero byte.
    const std::pair<std::string, std::string> known[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00", 3), "//4A"}};
    for (const auto& [raw, text] : known) {
        EXPECT_EQ(engine::Base64Encode(raw), text);
        std::string back;
        ASSERT_TRUE(engine::Base64Decode(text, back)) << text;
        EXPECT_EQ(back, raw);
    }
    std::string all;
    // 256 bytes make 85 groups of three with one byte over, so this also covers a long text that
    // ends in padding.
    for (int i = 0; i < 256; ++i) {
        all += static_cast<char>(i);
    }
    std::string back;
    ASSERT_TRUE(engine::Base64Decode(engine::Base64Encode(all), back));
    EXPECT_EQ(back, all);
}

TEST(Base64Test, RejectsMalformedText) {
    // "Zm 9" and "Zm9*" have a valid length of four, so they can only fail on the character
    // itself.
    for (const char* bad : {"Zg=", "Zg===", "Z===", "Zm9v\n", "Zm 9", "Zm=v", "Zg==Zm9v", "Zm9*", "===="}) {
        std::string out;
        EXPECT_FALSE(engine::Base64Decode(bad, out)) << bad;
    }
}

TEST(GZipTest, RoundTripAndDamage) {
    std::string text;
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        text += static_cast<char>('a' + rng() % 5);
    }
    std::string packed;
    ASSERT_TRUE(engine::GZipCompress(text, packed));
    // A gzip stream has at least a 10-byte header and an 8-byte trailer; the indexing below relies
    // on that.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f) << "gzip magic";
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);

    std::string out;
    EXPECT_EQ(engine::GZipDecompress(packed, out, 1 << 20), engine::GZipResult::OK);
    EXPECT_EQ(out, text);

    // Dropping five bytes removes the length field and the last checksum byte. The string still
    // holds the text from the good call, so the empty check proves that failure clears it.
    EXPECT_EQ(engine::GZipDecompress(packed.substr(0, packed.size() - 5), out, 1 << 20),
              engine::GZipResult::CORRUPT);
    EXPECT_TRUE(out.empty());
    std::string flipped = packed;
    flipped[packed.size() - 6] ^= 0x40; // inside the checksum
    EXPECT_EQ(engine::GZipDecompress(flipped, out, 1 << 20), engine::GZipResult::CORRUPT);
    EXPECT_EQ(engine::GZipDecompress(packed + "x", out, 1 << 20), engine::GZipResult::CORRUPT);
    EXPECT_EQ(engine::GZipDecompress("plain text", out, 1 << 20), engine::GZipResult::CORRUPT);

    std::string empty;
    ASSERT_TRUE(engine::GZipCompress("", empty));
    // A cap of 0 is enough when the result has no bytes.
    EXPECT_EQ(engine::GZipDecompress(empty, out, 0), engine::GZipResult::OK);
}

TEST(GZipTest, InflationPastTheCapStops) {
    std::string zeros(8 << 20, '\0');
    std::string bomb;
    ASSERT_TRUE(engine::GZipCompress(zeros, bomb));
    ASSERT_LT(bomb.size(), 64u << 10);
    std::string out;
    EXPECT_EQ(engine::GZipDecompress(bomb, out, 1 << 20), engine::GZipResult::TOO_LARGE);
    EXPECT_TRUE(out.empty());
    // Capacity is checked because the cleared string's size no longer tells how far it grew.
    EXPECT_LE(out.capacity(), (1u << 20) + (64u << 10)) << "no more than the cap plus one chunk was held";
}

TEST(NumberTextTest, ShortestTextRoundTrips) {
    EXPECT_EQ(engine::FormatShortest(2.0), "2");
    EXPECT_EQ(engine::FormatShortest(0.1), "0.1");
    EXPECT_EQ(engine::FormatShortest(std::nan("")), "0");
    const float samples[] = {0.1f, 1.0f / 3.0f, 2.0f, -0.0f, 16777217.0f, 3.4e38f, 1e-45f, 123.456f};
    for (float f : samples) {
        // Widening 0.1f directly gives 0.10000000149..., so the helper must pick a double with
        // shorter text that still narrows to the same float.
        double d = engine::FloatToShortestDouble(f);
        EXPECT_EQ(static_cast<float>(d), f);
        EXPECT_LE(engine::FormatShortest(d).size(), 15u) << engine::FormatShortest(d);
    }
    EXPECT_EQ(engine::FormatShortest(engine::FloatToShortestDouble(0.1f)), "0.1");
}

} // namespace
