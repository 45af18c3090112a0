/*
 * Checks the loading bar against a small hierarchy built by hand: the fill lies under the bar's
 * root, while the percentage and the message are siblings of that root. One call to
 * SetLoadingPercentage updates the fill, the percentage text and the stored value together, or
 * none of them if a reference is missing. ShowError hides the bar and the percentage and leaves
 * the message in their place.
 */
#include "ui/CommonLoadingProgress.h"

#include <string>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/object/GameObject.h"

namespace {

class CommonLoadingProgressTest : public testing_support::EngineTest {
protected:
    // Each part is handed to the component through its setter, as it would be wired in a scene; a
    // test can later take one away by passing null.
    CommonLoadingProgressTest() {
        engine::GameObject& root = engine::CreateUIObject("LoadingProgress", nullptr);
        bar = &root.AddComponent<game::CommonLoadingProgress>();
        barRoot = &engine::CreateUIObject("Bar", &root);
        fill = &engine::CreateUIObject("Fill", barRoot).AddComponent<engine::Image>();
        percentage = &engine::CreateUIObject("Percentage", &root).AddComponent<engine::Text>();
        message = &engine::CreateUIObject("Message", &root).AddComponent<engine::Text>();
        fill->SetFillAmount(0.0f);
        bar->SetImageLoadingFill(fill);
        bar->SetTextLoadingPercentage(percentage);
        bar->SetTextLoadingMessage(message);
        bar->SetBarRoot(barRoot);
    }

    game::CommonLoadingProgress* bar = nullptr;
    engine::GameObject* barRoot = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* percentage = nullptr;
    engine::Text* message = nullptr;
};

TEST_F(CommonLoadingProgressTest, FillAndPercentageFollowTheProgress) {
    struct Case {
        float Progress;
        float Fill;
        const char* Shown;
    };
    // Progress runs from 0 to 100 and the fill from 0 to 1. 57.6 fills 0.576 and shows 57%, so the
    // text is cut and not rounded. For -0.5, rounding down would show -1%, while cutting toward
    // zero shows 0%.
    const Case cases[] = {
        {0.0f, 0.0f, "0%"},      {10.0f, 0.1f, "10%"},    {57.6f, 0.576f, "57%"},
        {99.9f, 0.999f, "99%"},  {100.0f, 1.0f, "100%"},
        {-0.5f, 0.0f, "0%"}, // cut toward zero; the fill stays within its range
    };
    for (const Case& c : cases) {
        // Fresh text goes in before each case, or the check for an empty message would pass from
        // the second case on without proving anything.
        message->SetText("left over");
        bar->SetLoadingPercentage(c.Progress);
        EXPECT_NEAR(fill->FillAmount(), c.Fill, 1e-6f) << c.Progress;
        EXPECT_EQ(percentage->GetText(), c.Shown) << c.Progress;
        EXPECT_EQ(message->GetText(), "") << "every call clears the message";
        // The stored value is not limited to the range: -0.5 is read back as -0.5 although the
        // fill shows 0.
        EXPECT_FLOAT_EQ(bar->LoadingPercentage(), c.Progress);
    }
}

TEST_F(CommonLoadingProgressTest, AMissingReferenceChangesNothing) {
    bar->SetLoadingPercentage(40.0f);
    // Taking away the message alone is enough to block the whole update: 80 is refused, and the
    // fill, the text and the stored value all stay at 40.
    bar->SetTextLoadingMessage(nullptr);
    bar->SetLoadingPercentage(80.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);
    EXPECT_EQ(percentage->GetText(), "40%");
    EXPECT_FLOAT_EQ(bar->LoadingPercentage(), 40.0f);
}

TEST_F(CommonLoadingProgressTest, AnErrorTakesThePlaceOfTheBar) {
    bar->SetLoadingPercentage(10.0f);
    bar->ShowError("The game data could not be found.");
    EXPECT_FALSE(barRoot->ActiveSelf());
    // The percentage is not a child of the bar's root, so hiding the root would not hide it; it
    // has to be switched off itself.
    EXPECT_FALSE(percentage->GetGameObject().ActiveSelf());
    EXPECT_EQ(message->GetText(), "The game data could not be found.");
    EXPECT_EQ(bar->ErrorMessage(), "The game data could not be found.");
    auto& rect = static_cast<engine::RectTransform&>(message->GetTransform());
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1.0f)) << "the message spreads over the bar's block";
}

} // namespace
