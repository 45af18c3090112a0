#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "core/AppConst.h"
#include "core/CommonLib.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/io/Cipher.h"
#include "engine/io/FormatError.h"
#include "engine/io/TempFolder.h"
#include "engine/log/Log.h"

namespace {

using game::CommonLib;

// Answers every draw with a fixed value and remembers the ranges asked for.
struct ScriptedDraws {
    explicit ScriptedDraws(int answer)
        : script([this, answer](int lo, int hi) {
              ranges.emplace_back(lo, hi);
              return answer;
          }) {}
    std::vector<std::pair<int, int>> ranges;
    engine::ScopedRandomInts script;
};

class CommonLibFiles : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetPersistentDataPath(folder.Path()); }
    void TearDown() override { engine::Application::ResetForTests(); }

    static std::string FileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testing_support::TempFolder folder;
};

TEST_F(CommonLibFiles, SavePathIsInThePersistentFolder) {
    EXPECT_EQ(CommonLib::SavePath("save.json"), folder.Path() + "/save.json");
}

TEST_F(CommonLibFiles, SaveAndLoadRoundTripWithAndWithoutTheCipher) {
    game::AppConst appConst;
    appConst.CRYPY_KEY = "0123456789abcdef";
    appConst.CRYPY_IV = "abcdef0123456789";
    const std::string path = CommonLib::SavePath("save.json");

    for (const bool cipher : {false, true}) {
        for (const std::string text : {"", "{\n  \"BestScore\": 42\n}", "크레인 🐻 \"quoted\""}) {
            SCOPED_TRACE(std::string(cipher ? "cipher: " : "plain: ") + text);
            ASSERT_TRUE(CommonLib::SaveString(path, text, cipher));
            const std::string bytes = FileBytes(path);
            if (cipher) {
                EXPECT_EQ(bytes.size(), (text.size() / 16 + 1) * 16);
                EXPECT_EQ(bytes, engine::ToText(CommonLib::AesEncrypt(appConst.CRYPY_KEY, appConst.CRYPY_IV, text)));
            } else {
                EXPECT_EQ(bytes, text);
            }
            EXPECT_EQ(CommonLib::LoadString(path, cipher), text);
        }
    }
    EXPECT_EQ(folder.Names(), std::set<std::string>{"save.json"});
}

TEST_F(CommonLibFiles, LoadOfAMissingFileIsEmptyInBothModes) {
    game::AppConst appConst;
    EXPECT_EQ(CommonLib::LoadString(CommonLib::SavePath("none.json"), false), "");
    EXPECT_EQ(CommonLib::LoadString(CommonLib::SavePath("none.json"), true), "");
}

TEST_F(CommonLibFiles, LoadDropsAByteOrderMark) {
    std::ofstream(CommonLib::SavePath("cf.txt"), std::ios::binary) << "\xEF\xBB\xBF{}";
    EXPECT_EQ(CommonLib::LoadString(CommonLib::SavePath("cf.txt"), false), "{}");
}

TEST_F(CommonLibFiles, LoadFailuresReachTheCaller) {
    const std::string path = CommonLib::SavePath("save.json");
    ASSERT_TRUE(CommonLib::SaveString(path, "{\"plain\": true}", false));
    // Enciphered reading of a plain file, and of any file without AppConst.
    {
        game::AppConst appConst;
        EXPECT_THROW(CommonLib::LoadString(path, true), engine::CipherError);
    }
    EXPECT_THROW(CommonLib::LoadString(path, true), std::runtime_error);
}

TEST_F(CommonLibFiles, SaveFailuresAreLoggedAndAnsweredFalse) {
    const std::string path = CommonLib::SavePath("save.json");
    const struct {
        const char* what;
        std::string path;
        bool cipher;
    } cases[] = {
        {"no AppConst", path, true},
        {"missing folder", folder.File("gone/save.json"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture capture;
        EXPECT_FALSE(CommonLib::SaveString(c.path, "data", c.cipher));
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "SaveString"));
        EXPECT_TRUE(folder.Names().empty());
    }

    game::AppConst appConst;
    appConst.CRYPY_KEY = "too short";
    engine::LogCapture capture;
    EXPECT_FALSE(CommonLib::SaveString(path, "data", true));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "SaveStringcipher key"));
}

TEST(CommonLib, NextRandomCoversBothBoundsInEitherOrder) {
    const struct {
        int min, max, lowest, highest;
    } cases[] = {
        {0, 5, 0, 5},
        {7, 3, 3, 7},
        {-4, 2, 0, 2},
        {2, -4, 0, 2},
        {-5, -3, -5, -3},
        {-3, -5, -5, -3},
        {-5, -5, -5, -5},
        {9, 9, 9, 9},
        {0, INT_MAX, 0, INT_MAX},
        {INT_MIN, INT_MIN + 1, INT_MIN, INT_MIN + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ", " + std::to_string(c.max));
        {
            engine::ScopedRandomInts lowestDraw([](int lo, int) { return lo; });
            EXPECT_EQ(CommonLib::NextRandom(c.min, c.max), c.lowest);
            EXPECT_EQ(lowestDraw.Draws(), c.min == c.max ? 0 : 1);
        }
        engine::ScopedRandomInts highestDraw([](int lo, int hi) { return hi > lo ? hi - 1 : lo; });
        EXPECT_EQ(CommonLib::NextRandom(c.min, c.max), c.highest);
    }
}

TEST(CommonLib, NextRandomWithNegativeBoundsIsUniformOverThem) {
    engine::Random::Seed(11);
    std::map<int, int> seen;
    for (int i = 0; i < 600; ++i) ++seen[CommonLib::NextRandom(-3, -5)];
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [value, count] : seen) {
        EXPECT_GE(value, -5);
        EXPECT_LE(value, -3);
        EXPECT_GT(count, 150);
    }
}

TEST(CommonLib, ChancesCompareOneDrawWithThePercentage) {
    const struct {
        int probability, draw;
        bool result;
        int draws;
    } cases[] = {
        {-3, 0, false, 0}, {0, 0, false, 0},  {1, 0, true, 1},    {1, 1, false, 1},
        {50, 49, true, 1}, {50, 50, false, 1}, {100, 99, true, 1}, {150, 99, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.probability) + " with draw " + std::to_string(c.draw));
        ScriptedDraws draws(c.draw);
        EXPECT_EQ(CommonLib::IsMatchProbability(c.probability), c.result);
        EXPECT_EQ(draws.script.Draws(), c.draws);
        if (c.draws > 0) {
            EXPECT_EQ(draws.ranges.front(), std::make_pair(0, 100));
        }
    }
}

TEST(CommonLib, FloatChancesResolveAThousandthOfAPercent) {
    const struct {
        float probability;
        int draw;
        bool result;
        int draws;
    } cases[] = {
        {-1.0f, 0, false, 0},   {0.0f, 0, false, 0},     {0.001f, 0, true, 1},  {0.001f, 1, false, 1},
        {50.0f, 49999, true, 1}, {50.0f, 50000, false, 1}, {100.0f, 99999, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.probability) + " with draw " + std::to_string(c.draw));
        ScriptedDraws draws(c.draw);
        EXPECT_EQ(CommonLib::IsMatchProbabilityFloat(c.probability), c.result);
        EXPECT_EQ(draws.script.Draws(), c.draws);
        if (c.draws > 0) {
            EXPECT_EQ(draws.ranges.front(), std::make_pair(0, 100000));
        }
    }
}

TEST(CommonLib, RandomSignSplitsTheHundredDrawsInHalves) {
    const struct {
        int draw, sign;
    } cases[] = {{0, 1}, {49, 1}, {50, -1}, {99, -1}};
    for (const auto& c : cases) {
        ScriptedDraws draws(c.draw);
        EXPECT_EQ(CommonLib::GetRandomSign(), c.sign);
        EXPECT_EQ(draws.ranges, (std::vector<std::pair<int, int>>{{0, 100}}));
    }
}

TEST(CommonLib, UpdateShowNumberCountsTowardsTheTarget) {
    const struct {
        std::int64_t start, target;
        std::vector<std::int64_t> shown;
    } cases[] = {
        {0, 250, {100, 200, 210, 220, 230, 240, 245, 246, 247, 248, 249, 250}},
        {10, 0, {5, 4, 3, 2, 1, 0}},
        {0, 7, {5, 6, 7}},
        {0, -7, {-5, -6, -7}},
        {4, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.target));
        std::int64_t show = c.start;
        std::vector<std::int64_t> shown;
        // Bounded, so that a step that stalls or overshoots fails instead of looping.
        for (int i = 0; i < 100 && show != c.target; ++i) {
            CommonLib::UpdateShowNumber(show, c.target);
            shown.push_back(show);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(CommonLib, UpdateShowNumberTakesTheLargestStepBelowTheDistance) {
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t start, target, next;
    } cases[] = {
        {0, 100001, 100000}, {0, 100000, 10000}, {0, 10001, 10000}, {0, 10000, 5000}, {0, 5001, 5000},
        {0, 5000, 1000},     {0, 1001, 1000},    {0, 1000, 100},    {0, 101, 100},    {0, 100, 50},
        {0, 51, 50},         {0, 50, 10},        {0, 11, 10},       {0, 10, 5},       {0, 6, 5},
        {0, 5, 1},           {1000, 0, 900},     {min, max, min + 100000},            {max, min, max - 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.target));
        std::int64_t show = c.start;
        CommonLib::UpdateShowNumber(show, c.target);
        EXPECT_EQ(show, c.next);
    }
}

TEST(CommonLib, FormattedValuesUseGroupSeparators) {
    for (const auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Korean}) {
        engine::Application::SetSystemLanguage(language);
        EXPECT_EQ(CommonLib::GetFormattedValue(std::int64_t{1234567}), "1,234,567");
        EXPECT_EQ(CommonLib::GetFormattedAssetValue(-1000), "-1,000");
        EXPECT_EQ(CommonLib::GetFormattedValue(1234567.891, 2), "1,234,567.89");
        EXPECT_EQ(CommonLib::GetFormattedValue(0.5, 0), "1");
    }
    engine::Application::ResetForTests();
    EXPECT_THROW(CommonLib::GetFormattedValue(1.0, 100), std::out_of_range);
}

TEST(CommonLib, Base64OfUtf8TextRoundTripsAndRefusesOtherText) {
    EXPECT_EQ(CommonLib::Base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(CommonLib::Base64Encode("한"), "7ZWc");
    EXPECT_EQ(CommonLib::Base64Decode(CommonLib::Base64Encode("크레인 🐻")), "크레인 🐻");
    EXPECT_THROW(CommonLib::Base64Decode("not base64!"), engine::FormatError);
}

TEST(CommonLib, UrlEncodeWritesSpacesAsPercentTwenty) {
    EXPECT_EQ(CommonLib::URLEncode("hello world"), "hello%20world");
    EXPECT_EQ(CommonLib::URLEncode("a+b c&d"), "a%2Bb%20c%26d");
    EXPECT_EQ(CommonLib::URLEncode("크 레"), "%ED%81%AC%20%EB%A0%88");
}

} // namespace
