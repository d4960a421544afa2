/*
 * Checks number patterns and the filling of {0} placeholders, each by comparing the whole output
 * text.
 */
#include "game/util/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>

using TQCore::NumberFormat;

TEST(NumberFormat, PatternsGroupRoundAndPad) {
    // Rounding comes before grouping, so 999.5 gains a digit and a comma. A # drops a digit that
    // is not needed where a 0 keeps it: 1.5 is 1.5 under 0.## but 1.50 under 0.00. Other text is
    // copied round the number, and a pattern without digit places gets the number appended.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0, "#,##0", "0"},
        {1234567, "#,##0", "1,234,567"},
        {999.5, "#,##0", "1,000"}, // halves away from zero
        {-1234.5, "#,##0", "-1,235"},
        {-0.4, "#,##0", "0"}, // no minus sign on a zero
        {1.25, "#,##0.00", "1.25"},
        {1.5, "#,##0.00", "1.50"},
        {1.5, "0.##", "1.5"},
        {2, "0.##", "2"},
        {7, "000", "007"},
        {1234, "0", "1234"},
        {0.5, "#", "1"},
        {12.3, "x#,##0.0 a go", "x12.3 a go"},
        {42, "coins", "coins42"},
        {INFINITY, "#,##0", "Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.pattern), c.text) << c.value << " as " << c.pattern;
    }
}

TEST(NumberFormat, SubstituteReplacesEveryPlaceholder) {
    EXPECT_EQ(NumberFormat::Substitute("${0}", "1,000"), "$1,000");
    EXPECT_EQ(NumberFormat::Substitute("{0} of {0}", "2"), "2 of 2");
    EXPECT_EQ(NumberFormat::Substitute("no placeholder", "2"), "no placeholder");
}
