#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "core/AppConst.h"
#include "core/CommonLib.h"
#include "engine/system/Application.h"
#include "engine/math/Random.h"
#include "engine/io/Cipher.h"
#include "engine/io/FormatError.h"
#include "engine/io/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "support/GeometryMatchers.h"
#include "support/LogCapture.h"
#include "support/ScopedRandomInts.h"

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
    testing_support::ScopedRandomInts script;
};

class CommonLibFiles : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetPersistentDataPath(folder.Path()); }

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
        testing_support::LogCapture capture;
        EXPECT_FALSE(CommonLib::SaveString(c.path, "data", c.cipher));
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "SaveString"));
        EXPECT_TRUE(folder.Names().empty());
    }

    game::AppConst appConst;
    appConst.CRYPY_KEY = "too short";
    testing_support::LogCapture capture;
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
        {-5, -3, 0, 0},
        {-3, -5, 0, 0},
        {-5, -5, -5, -5},
        {9, 9, 9, 9},
        {0, INT_MAX, 0, INT_MAX},
        {INT_MIN, INT_MIN + 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ", " + std::to_string(c.max));
        {
            testing_support::ScopedRandomInts lowestDraw([](int lo, int) { return lo; });
            EXPECT_EQ(CommonLib::NextRandom(c.min, c.max), c.lowest);
            EXPECT_EQ(lowestDraw.Draws(), c.min == c.max ? 0 : 1);
        }
        testing_support::ScopedRandomInts highestDraw([](int lo, int hi) { return hi > lo ? hi - 1 : lo; });
        EXPECT_EQ(CommonLib::NextRandom(c.min, c.max), c.highest);
    }
}

TEST(CommonLib, NextRandomFloorsEachNegativeBoundAtZero) {
    engine::Random::Seed(11);
    std::map<int, int> twoNegative, oneNegative;
    for (int i = 0; i < 600; ++i) {
        ++twoNegative[CommonLib::NextRandom(-3, -5)];
        ++oneNegative[CommonLib::NextRandom(-4, 2)];
    }
    EXPECT_EQ(twoNegative, (std::map<int, int>{{0, 600}}));
    ASSERT_EQ(oneNegative.size(), 3u);
    for (const auto& [value, count] : oneNegative) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 2);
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
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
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

class CommonLibScene : public testing_support::EngineTest {
protected:

    static engine::RectTransform& Element(const std::string& name, engine::GameObject* parent) {
        return static_cast<engine::RectTransform&>(engine::CreateUIObject(name, parent).GetTransform());
    }
};

TEST_F(CommonLibScene, ChangeLayersRecursivelyCoversTheNodeAndEverythingBelowIt) {
    auto& root = engine::CreateGameObject("Root");
    auto& branch = engine::CreateGameObject("Branch", &root);
    auto& sibling = engine::CreateGameObject("Sibling", &root);
    auto& leaf = engine::CreateGameObject("Leaf", &branch);
    auto& inner = engine::CreateGameObject("Inner", &branch);
    auto& deep = engine::CreateGameObject("Deep", &inner);
    inner.SetActive(false);
    const auto layers = [&] {
        std::vector<int> found;
        for (const engine::GameObject* o : {&root, &branch, &sibling, &leaf, &inner, &deep}) found.push_back(o->Layer);
        return found;
    };

    CommonLib::ChangeLayersRecursively(branch.GetTransform(), "UI");
    EXPECT_EQ(layers(), (std::vector<int>{0, 5, 0, 5, 5, 5}));

    ASSERT_TRUE(engine::Layers::SetUserLayerName(8, "Animal"));
    CommonLib::ChangeLayersRecursively(root.GetTransform(), "Animal");
    EXPECT_EQ(layers(), (std::vector<int>{8, 8, 8, 8, 8, 8}));

    testing_support::LogCapture capture;
    CommonLib::ChangeLayersRecursively(root.GetTransform(), "NoSuchLayer");
    EXPECT_EQ(layers(), (std::vector<int>{8, 8, 8, 8, 8, 8}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "ChangeLayersRecursively"));
}

TEST_F(CommonLibScene, WorldRectStartsAtTheLowerLeftCornerAndScalesTheSize) {
    // 100 x 50 at world scale 0.5 with its lower left corner at (10, 20), whatever the pivot and
    // wherever the scale comes from.
    const struct {
        const char* what;
        glm::vec2 pivot;
        glm::vec3 position;
        float parentScale, ownScale;
    } cases[] = {
        {"pivot at the corner", {0.0f, 0.0f}, {10.0f, 20.0f, 0.0f}, 1.0f, 0.5f},
        {"pivot in the middle", {0.5f, 0.5f}, {35.0f, 32.5f, 0.0f}, 1.0f, 0.5f},
        {"scale of the parent", {1.0f, 0.0f}, {60.0f, 20.0f, 4.0f}, 0.25f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& holder = engine::CreateGameObject("Holder");
        holder.GetTransform().SetLocalScale(glm::vec3(c.parentScale));
        engine::RectTransform& rect = Element("Area", &holder);
        rect.SetSizeDelta({100.0f, 50.0f});
        rect.SetPivot(c.pivot);
        rect.SetLocalScale(glm::vec3(c.ownScale));
        rect.SetPosition(c.position);
        EXPECT_THAT(CommonLib::GetWorldRect(rect), testing_support::IsNear(engine::Rect{10.0f, 20.0f, 50.0f, 25.0f}));
    }

    // A stretched element takes its size from its parent and anchors, not from its size delta.
    engine::RectTransform& slot = Element("Slot", nullptr);
    slot.SetSizeDelta({300.0f, 80.0f});
    slot.SetLocalScale(glm::vec3(0.5f));
    engine::RectTransform& picture = Element("Picture", &slot.GetGameObject());
    picture.SetAnchorMin({0.0f, 0.0f});
    picture.SetAnchorMax({1.0f, 1.0f});
    picture.SetSizeDelta({-100.0f, 0.0f});
    EXPECT_THAT(CommonLib::GetWorldRect(picture), testing_support::IsNear(engine::Rect{-50.0f, -20.0f, 100.0f, 40.0f}));
}

TEST_F(CommonLibScene, ScreenSpaceRectIsCentredOnThePivot) {
    // 100 x 50 at world scale 2 and position (300, 400), wherever the pivot lies.
    for (const glm::vec2 pivot : {glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(1.0f, 0.25f)}) {
        SCOPED_TRACE(::testing::PrintToString(pivot));
        engine::RectTransform& rect = Element("Buttons", nullptr);
        rect.SetSizeDelta({100.0f, 50.0f});
        rect.SetPivot(pivot);
        rect.SetLocalScale({2.0f, 2.0f, 1.0f});
        rect.SetPosition({300.0f, 400.0f, 0.0f});
        EXPECT_THAT(CommonLib::RectTransformToScreenSpace(rect),
                    testing_support::IsNear(engine::Rect{200.0f, 350.0f, 200.0f, 100.0f}));
    }

    // A strip along the bottom of a 540 x 960 overlay, its pivot on the bottom edge: the size
    // comes from the anchors, and the rectangle is centred on that edge.
    auto& canvas = engine::CreateGameObject("Canvas").AddComponent<engine::Canvas>();
    engine::RectTransform& strip = Element("Strip", &canvas.GetGameObject());
    strip.SetAnchorMin({0.0f, 0.0f});
    strip.SetAnchorMax({1.0f, 0.0f});
    strip.SetPivot({0.5f, 0.0f});
    strip.SetSizeDelta({0.0f, 100.0f});
    strip.SetAnchoredPosition({0.0f, 0.0f});
    EXPECT_THAT(CommonLib::RectTransformToScreenSpace(strip),
                testing_support::IsNear(engine::Rect{0.0f, -50.0f, 540.0f, 100.0f}));
}

} // namespace
