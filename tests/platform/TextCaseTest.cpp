// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextCase.h"

#include <gtest/gtest.h>

TEST(TextCase, Utf8Validity) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"caf\xc3\xa9", true},
        {"\xf0\x9f\x98\x80", true},
        {"caf\xe9", false},
        {"caf\xe9x", false},
        {"\xc0\xaf", false},
        {"\xed\xa0\x80", false},
        {"\xf4\x90\x80\x80", false},
        {"\xe2\x82", false},
        {"\x80", false},
    };
    for (const auto &[text, valid] : cases)
        EXPECT_EQ(platform::isValidUtf8(text), valid) << testing::PrintToString(text);
}
