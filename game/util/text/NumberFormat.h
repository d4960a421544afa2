#pragma once
// Numbers as the interface shows them, written with authored patterns:
//     NumberFormat::Format(1234.5, "#,##0")     -> "1,235"
//     NumberFormat::Format(1.25, "#,##0.0#")    -> "1.25"
//     NumberFormat::Substitute("${0}", "1,235") -> "$1,235"
// A pattern's digit part is made of '#' (optional digit), '0' (required digit), ',' (group the
// integer part by thousands) and one '.'; text before and after it is copied. Values round half away
// from zero at the last decimal the pattern allows. A pattern without digits is followed by the
// plain number.
#include <string>
#include <string_view>

namespace TQCore {

class NumberFormat {
public:
    static std::string Format(double value, std::string_view pattern);
    // Every "{0}" in format becomes argument.
    static std::string Substitute(std::string_view format, std::string_view argument);
};

} // namespace TQCore
