/*
 * Runs a table of texts through form escaping: letters, digits and four marks stay, a space
 * becomes a plus, and other bytes, UTF-8 ones included, become a percent sign with two uppercase
 * hex digits.
 */
#include <gtest/gtest.h>

#include "engine/io/Url.h"

namespace {

TEST(Url, EscapeFormKeepsUnreservedCharactersAndEscapesTheRest) {
    const struct {
        std::string text, escaped;
    } cases[] = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"hello world", "hello+world"},
        {"a+b", "a%2Bb"},
        {"?&=/:#%", "%3F%26%3D%2F%3A%23%25"},
        {"\x01\x7F", "%01%7F"},
        {"é한", "%C3%A9%ED%95%9C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::Url::EscapeForm(c.text), c.escaped);
    }
}

} // namespace
