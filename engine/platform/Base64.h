#pragma once

#include <string>
#include <string_view>

namespace engine {

// Standard alphabet with '=' padding.
std::string Base64Encode(std::string_view bytes);
// The same, appended to `out`.
void Base64EncodeTo(std::string_view bytes, std::string& out);

// Strict: the length must be a multiple of four, only the standard alphabet, padding only at the end.
bool Base64Decode(std::string_view text, std::string& out);

} // namespace engine
