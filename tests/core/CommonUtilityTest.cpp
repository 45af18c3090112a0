/*
 * Checks two helpers: one builds a platform-dependent path for a document file, the other carries
 * arrays through JSON. The path tests set the static platform and base paths on Application before
 * each call, because the result is computed from them. The array tests write a vector, read the
 * text back, and expect an empty optional when the text cannot be read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/CommonUtility.h"
#include "core/JsonUtilityArrays.h"
#include "engine/system/Application.h"

namespace {

using CommonUtilityTest = testing_support::EngineTest;

TEST_F(CommonUtilityTest, DocumentsPathPerPlatform) {
    engine::Application::SetPersistentDataPath("/data/user/0/com.studio.crane/files");
    engine::Application::SetDataPath("/opt/crane/assets");
    struct Case {
        engine::RuntimePlatform Platform;
        std::string Expected;
    };
    // The last folder of the base path is dropped and the name is appended with no separator, so
    // "/opt/crane/assets" and "save.txt" give "/opt/cranesave.txt". A separator has to come from
    // the name.
    const std::vector<Case> cases = {
        {engine::RuntimePlatform::Android, "/data/user/0/com.studio.crane" "save.txt"},
        {engine::RuntimePlatform::Other, "/opt/crane" "save.txt"},
    };
    for (const Case& c : cases) {
        engine::Application::SetPlatform(c.Platform);
        EXPECT_EQ(game::CommonUtility::PathForDocumentsFile("save.txt"), c.Expected);
    }
    // The last five characters ("/Data") go first, then the parent, then the Documents folder.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::Application::SetPersistentDataPath("/var/mobile/Applications/ABC/Game.app/Data");
    EXPECT_EQ(game::CommonUtility::PathForDocumentsFile("/save.txt"),
              "/var/mobile/Applications/ABC/Documents/save.txt");
}

TEST(JsonUtilityArraysTest, ArraysTravelAsAnItemsObject) {
    EXPECT_EQ(game::JsonUtilityArrays::ToJson(std::vector<int>{1, 2, 3}), R"({"Items":[1,2,3]})");
    EXPECT_EQ(game::JsonUtilityArrays::ToJson(std::vector<int>{1}, true), "{\n    \"Items\": [\n        1\n    ]\n}");
    const std::string empty = game::JsonUtilityArrays::ToJson(std::vector<std::string>{});
    EXPECT_EQ(empty, R"({"Items":[]})");
    // An empty array is a successful read, distinct from the empty optional that marks failure.
    const auto back = game::JsonUtilityArrays::FromJson<std::string>(empty);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->empty());
    EXPECT_EQ(game::JsonUtilityArrays::FromJson<int>(R"({"Items":[4,5]})"), (std::vector<int>{4, 5}));
}

TEST(JsonUtilityArraysTest, TextWithoutItemsGivesNone) {
    // A bare array and an element of the wrong type fail as a missing "Items" does.
    for (const char* text : {R"({"Other":[1]})", "[1,2]", "not json", R"({"Items":["a"]})"})
        EXPECT_FALSE(game::JsonUtilityArrays::FromJson<int>(text).has_value()) << text;
}

} // namespace
