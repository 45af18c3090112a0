/*
 * Compares Base64 in both directions with fixed pairs, then checks that long output stays on one
 * line and that malformed text throws FormatError instead of decoding in part.
 */
#include <gtest/gtest.h>

#include "engine/io/Base64.h"
#include "engine/io/FormatError.h"

namespace {

using engine::Base64;

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const struct {
        std::string plain, encoded;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
        {std::string("\0\0\0", 3), "AAAA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(Base64::Encode(c.plain), c.encoded);
        EXPECT_EQ(engine::ToText(Base64::Decode(c.encoded)), c.plain);
    }
}

TEST(Base64, LongInputHasNoLineBreaks) {
    const std::string plain(200, '\x7E');
    const std::string encoded = Base64::Encode(plain);
    // 200 bytes make 67 groups of three, the last one padded, and 67 * 4 = 268 characters.
    EXPECT_EQ(encoded.size(), 268u);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    EXPECT_EQ(engine::ToText(Base64::Decode(encoded)), plain);
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    // Refused are wrong lengths, padding that is missing, misplaced or followed by more text,
    // letters of the URL-safe alphabet, and white space.
    for (const char* text : {"Zg", "Zg=", "Zm9vY", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9*", "-_8=", "Zm9v\n",
                             " Zm9v", "Zm 9v"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Base64::Decode(text), engine::FormatError);
    }
}

} // namespace
