/*
 * Turns bytes into Base64 text and back, three bytes to four characters, by packing each group
 * into the low 24 bits of an integer. The decode table is built at compile time from the alphabet
 * the encoder indexes, so the two cannot disagree.
 */
#include "engine/platform/Base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t INVALID = -1;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) {
        entry = INVALID;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> DECODE = MakeDecodeTable();

} // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    Base64EncodeTo(bytes, out);
    return out;
}

void Base64EncodeTo(std::string_view bytes, std::string& out) {
    const std::size_t start = out.size();
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters. The resize must come
    // before the pointer is taken, since growing may move the storage.
    out.resize(start + (bytes.size() + 2) / 3 * 4);
    char* at = out.data() + start;
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) |
                          (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                          static_cast<unsigned char>(bytes[i + 2]);
        *at++ = ALPHABET[(n >> 18) & 63];
        *at++ = ALPHABET[(n >> 12) & 63];
        *at++ = ALPHABET[(n >> 6) & 63];
        *at++ = ALPHABET[n & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The one or two bytes left over sit at the top of the 24 bits with zeros below. "M"
        // (0x4D) gives 0x4D0000, indexes 19 and 16, and so "TQ==".
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) {
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        *at++ = ALPHABET[(n >> 18) & 63];
        *at++ = ALPHABET[(n >> 12) & 63];
        *at++ = rest == 2 ? ALPHABET[(n >> 6) & 63] : '=';
        *at++ = '=';
    }
}

bool Base64Decode(std::string_view text, std::string& out) {
    out.clear();
    if (text.size() % 4 != 0) {
        return false;
    }
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding is accepted only in the last two places of the final group. Anywhere else
            // '=' reaches the table, where it is INVALID.
            if (c == '=' && last && k >= 2) {
                ++padding;
                n <<= 6;
                continue;
            }
            std::int8_t v = DECODE[static_cast<unsigned char>(c)];
            // The padding test refuses a character after '=', as in "TQ=A". Groups decoded before
            // a failure stay in out, so its contents count only when the result is true.
            if (v == INVALID || padding > 0) {
                return false;
            }
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        out += static_cast<char>((n >> 16) & 0xFF);
        if (padding < 2) {
            out += static_cast<char>((n >> 8) & 0xFF);
        }
        if (padding < 1) {
            out += static_cast<char>(n & 0xFF);
        }
    }
    return true;
}

} // namespace engine
