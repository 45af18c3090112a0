/*
 * Checks the lookup of translated texts: choosing a language, falling back, filling placeholders
 * and refusing bad files. Terms and the current language belong to Localization itself, which is
 * called without an object, so the tests count on starting with no terms and with English chosen.
 * Problems are reported through return values and the log, which the fixture's LogCapture lets
 * them inspect.
 */
#include "engine/i18n/Localization.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/system/Application.h"
#include "support/LogCapture.h"

namespace {

using engine::Localization;

class LocalizationTest : public ::testing::Test {
protected:
    testing_support::LogCapture logs;
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageSetByName) {
    ASSERT_TRUE(Localization::LoadTermsText(R"({"Common/ok": {"English": "OK", "Korean": "확인"},
                                               "Common/only_english": {"English": "Hi"}})",
                                            "test"));
    EXPECT_EQ(Localization::GetTranslation("Common/ok"), "OK");
    EXPECT_TRUE(Localization::SetCurrentLanguage("Korean"));
    EXPECT_EQ(Localization::GetTranslation("Common/ok"), "확인");
    // The term has no Korean text, so the English one is used instead of the key.
    EXPECT_EQ(Localization::GetTranslation("Common/only_english"), "Hi");
    // An unknown name leaves the language as it was.
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Localization: no language named \"Klingon\""));
}

TEST_F(LocalizationTest, MissingTermFallsBackToItsKeyLoggedOnce) {
    EXPECT_EQ(Localization::GetTranslation("Button/nowhere"), "Button/nowhere");
    EXPECT_EQ(Localization::GetTranslation("Button/nowhere"), "Button/nowhere");
    // Two lookups of the same missing key leave one warning; the count covers all warnings, so an
    // unrelated one would fail the test too.
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Localization: missing term \"Button/nowhere\""));
}

// The placeholder is passed with its braces, and all its occurrences are replaced: the English
// text has two, the Korean one.
TEST_F(LocalizationTest, PlaceholdersAreReplacedInTheTranslatedText) {
    Localization::AddTerm("Common/msg_4", "{n} friends stacked, {n} in a row!", "친구 {n}마리!");
    EXPECT_EQ(Localization::GetTranslation("Common/msg_4", {{"{n}", "7"}}), "7 friends stacked, 7 in a row!");
    Localization::SetCurrentLanguage("Korean");
    EXPECT_EQ(Localization::GetTranslation("Common/msg_4", {{"{n}", "12"}}), "친구 12마리!");
}

// A list instead of an object, broken JSON and a file that cannot be read are refused with one
// error each, and none leaves terms behind.
TEST_F(LocalizationTest, BadFilesAreRefusedAndLogged) {
    EXPECT_FALSE(Localization::LoadTermsText("[1, 2]", "list"));
    EXPECT_FALSE(Localization::LoadTermsText("{ not json", "broken"));
    EXPECT_FALSE(Localization::LoadTerms("/nonexistent/terms.json"));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 3u);
    EXPECT_EQ(Localization::TermCount(), 0u);
}

// Every term of the shipped file has finished English and Korean texts, and the terms the game's
// code asks for are all there.
TEST_F(LocalizationTest, ShippedTermsAreCompleteInBothLanguages) {
    const std::string path = std::string(CRITTER_ASSETS_DIR) + "/" + Localization::TERMS_FILE;
    ASSERT_TRUE(Localization::LoadTerms(path));
    // The file is parsed again because a lookup would hide a missing Korean text behind the
    // English one. The load asserted above has already shown that it can be read. The result needs
    // a name, since items() refers to it during the loop.
    const auto json = nlohmann::json::parse(*engine::Files::ReadAll(path));
    for (const auto& [term, texts] : json.items()) {
        // The empty default makes an absent text fail in the same way as an empty one.
        EXPECT_FALSE(texts.value("English", "").empty()) << term;
        EXPECT_FALSE(texts.value("Korean", "").empty()) << term;
    }
    for (const char* term : {"Common/ok", "Common/yes", "Common/no", "Common/title_notice", "Common/app_exit_warning",
                             "Common/msg_4", "Button/start", "Loading/error_game_data_missing",
                             "Loading/error_game_data_broken"})
        EXPECT_TRUE(Localization::HasTerm(term)) << term;
    // Without replacements the placeholder stays in the text, so its presence in the shipped term
    // can be checked.
    EXPECT_NE(Localization::GetTranslation("Common/msg_4").find("{n}"), std::string::npos);
}

} // namespace
