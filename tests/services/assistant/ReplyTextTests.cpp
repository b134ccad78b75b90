/*
 * Feeds whole assistant replies to ExtractSuggestions and ClearString and compares both results,
 * since one reads the suggestions out and the other leaves the text without them. Separate tests
 * cover request key encoding and the time taken by very large malformed replies.
 */
#include "services/assistant/ReplyText.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace mibble::services::assistant;

namespace {

TEST(ReplyText, FindsSuggestionsAndCleansTheText)
{
    const struct {
        const char* name;
        // Each reply goes through both functions. The cleaned text loses whitespace at its end,
        // but a leading newline stays, and so do the gaps that removed objects leave, as in "Pick
        // one  or .".
        std::string reply;
        std::vector<Suggestion> suggestions;
        std::string cleaned;
    } cases[] = {
        {"an array after a greeting",
         "Hello friend! [{\"emoji\":\"🍎\",\"content\":\"Apples\"},{\"emoji\":\"🐶\",\"content\":\"Dogs\"}]",
         {{"🍎", "Apples"}, {"🐶", "Dogs"}},
         "Hello friend!"},
        {"separate objects, keys in any case",
         "Pick one {\"Emoji\":\"⭐\",\"CONTENT\":\"Stars\"} or {\"emoji\":\"🌙\",\"content\":\"Moon\"}.",
         {{"⭐", "Stars"}, {"🌙", "Moon"}},
         "Pick one  or ."},
        {"one malformed object costs all of them", "A {\"emoji\":\"x\",\"content\":\"ok\"} B {not json} C", {}, "A  B  C"},
        {"marks and fences", "\r\n```json\"\"\"Hi===,,,`` there``` \n", {}, "\nHi there"},
        {"nothing to find", "Just words.", {}, "Just words."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractSuggestions(c.reply), c.suggestions) << c.name;
        EXPECT_EQ(ClearString(c.reply), c.cleaned) << c.name;
    }
}

TEST(ReplyText, TheArrayRunsToTheLastClosingBracket)
{
    std::string reply = "[{\"emoji\":\"a\",\"content\":\"b\"}] then [x]";
    // The widest span does not parse, so no suggestions; the cleaning removes all of it.
    EXPECT_TRUE(ExtractSuggestions(reply).empty());
    EXPECT_EQ(ClearString(reply), "");
}

TEST(ReplyText, FormEncodesRequestKeys)
{
    EXPECT_EQ(UrlEncode("good morning"), "good+morning");
    // Encoding works on UTF-8 bytes, so the single letter é becomes two escapes, %C3%A9.
    EXPECT_EQ(UrlEncode("a&b=c/é"), "a%26b%3Dc%2F%C3%A9");
    EXPECT_EQ(UrlEncode("ok-_.!*()"), "ok-_.!*()");
}

TEST(ReplyText, HostileMegabyteRepliesAreScannedPromptly)
{
    const std::string mega(1 << 20, 'x');
    // In turn: an array that never closes, 2^19 nested brackets around text that is not JSON, 2^20
    // opening braces, and 2^17 pairs of a malformed and an empty object.
    const std::string replies[] = {
        "[\"emoji\":\"content\":" + mega,
        std::string(1 << 19, '[') + "\"emoji\":\"content\":" + std::string(1 << 19, ']'),
        std::string(1 << 20, '{'),
        [] {
            std::string s;
            for (int i = 0; i < (1 << 17); ++i)
                s += "{\"a\"}{}";
            return s;
        }(),
    };
    auto start = std::chrono::steady_clock::now();
    for (const auto& reply : replies) {
        EXPECT_TRUE(ExtractSuggestions(reply).empty());
        EXPECT_LE(ClearString(reply).size(), reply.size());
    }
    // The limit covers all four replies together. Rescanning from each of 2^20 braces would take
    // about 2^39 steps, far beyond two seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

} // namespace
