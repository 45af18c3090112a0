/*
 * Builds the ad screen in code and runs its countdown. Open lays out the card, countdown and close
 * button under one root and keeps references to the text and the bar. Update then lowers the time
 * left and Refresh shows it, while the buttons set the click flag or close the screen. OnClosed
 * turns that flag and the time left into the outcome for the caller.
 */
#include "engine/sdk/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

namespace engine::sdk {

namespace {
constexpr Color kBackdrop = Color::FromBytes(11, 13, 36, 245);
constexpr Color kInk = Color::FromBytes(58, 42, 30);
constexpr Color kBarTrack = Color::FromBytes(255, 255, 255, 60);
constexpr Color kBarFill = Color::FromBytes(255, 200, 61);

Image& Picture(GameObject& object, const std::string& path) {
    Image& image = object.AddComponent<Image>();
    image.SetSprite(Sprite::Load(path));
    return image;
}
} // namespace

AdScreen& AdScreen::Open(std::function<void(AdOutcome)> onClosed) {
    GameObject& root = MakeRoot("AdScreen");
    AdScreen& screen = root.AddComponent<AdScreen>();
    screen._onClosed = std::move(onClosed);

    // The backdrop takes every tap that misses the card and the close button.
    GameObject& backdrop = MakeFill("Backdrop", root);
    backdrop.AddComponent<Image>().GraphicColor = kBackdrop;

    MakeLabel("Sponsored", root, Say("Ad", "광고"), 26, true, {0.0f, 1.0f}, {120, 56}, {96, -76});

    GameObject& card = MakeBox("Card", root, {0.5f, 0.5f}, {600, 900}, {0, -40});
    Picture(card, "art/ui/ad_card.svg");
    // A tap only sets a flag: the screen stays up and the countdown goes on, so repeated taps
    // count as one click.
    card.AddComponent<Button>().OnClick().AddListener([&screen] { screen.PressCard(); });
    GameObject& title = MakeLabel("Product", card, "Fizzy Berry", 56, true, {0.5f, 0.0f}, {520, 70}, {0, 250});
    title.GetComponent<Text>()->GraphicColor = kInk;
    GameObject& line = MakeLabel("Tagline", card, Say("Sparkling berry soda. Pop the fizz!", "톡 쏘는 베리 탄산, 지금 한 모금!"),
                                 30, false, {0.5f, 0.0f}, {520, 80}, {0, 172});
    line.GetComponent<Text>()->GraphicColor = kInk;
    GameObject& more = MakeBox("LearnMore", card, {0.5f, 0.0f}, {300, 96}, {0, 82});
    Picture(more, "art/ui/button_primary.svg");
    more.AddComponent<Button>().OnClick().AddListener([&screen] { screen.PressCard(); });
    GameObject& moreLabel = MakeLabel("Label", more, Say("Learn more", "자세히 보기"), 36, true, {0.5f, 0.5f}, {280, 80}, {0, 4});
    moreLabel.GetComponent<Text>()->GraphicColor = kInk;

    GameObject& countdown = MakeLabel("Countdown", root, "", 34, true, {0.5f, 1.0f}, {440, 56}, {0, -76});
    screen._countdown = MakeRef(*countdown.GetComponent<Text>());
    GameObject& track = MakeBox("Track", root, {0.5f, 1.0f}, {440, 12}, {0, -120});
    track.AddComponent<Image>().GraphicColor = kBarTrack;
    GameObject& bar = MakeBox("Bar", track, {0.5f, 0.5f}, {440, 12}, {0, 0});
    Image& fill = bar.AddComponent<Image>();
    fill.GraphicColor = kBarFill;
    fill.Type = Image::ImageType::Filled;
    fill.RaycastTarget = false;
    screen._bar = MakeRef(fill);

    GameObject& close = MakeBox("Close", root, {1.0f, 1.0f}, {96, 96}, {-76, -76});
    Picture(close, "art/ui/icon_button_close.svg");
    close.AddComponent<Button>().OnClick().AddListener([&screen] { screen.PressClose(); });

    // Fills the countdown label, which was made empty, and the bar before the first Update.
    screen.Refresh();
    return screen;
}

void AdScreen::Update() {
    // Stopping at zero keeps the bar from passing full: 0.01 s left and a 0.02 s frame give 0, not
    // -0.01.
    if (_secondsLeft > 0.0f) _secondsLeft = std::max(0.0f, _secondsLeft - Time::UnscaledDeltaTime());
    Refresh();
}

void AdScreen::Refresh() {
    // Rounded up, so 4.2 s left reads as 5, and 0 appears only when IsRewardEarned turns true.
    const int seconds = static_cast<int>(std::ceil(_secondsLeft));
    // The text is rebuilt only when the whole second changes, but the bar moves on each call: with
    // 3 s left it is filled to 1 - 3/5 = 0.4. The starting value of -1 matches no countdown value,
    // so the first call writes the text.
    if (seconds == _shownSeconds) {
        if (_bar) _bar->SetFillAmount(1.0f - _secondsLeft / COUNTDOWN_SECONDS);
        return;
    }
    _shownSeconds = seconds;
    if (_countdown) {
        _countdown->SetText(seconds > 0 ? Say("Reward in ", "보상까지 ") + std::to_string(seconds) + Say(" s", "초")
                                        : Say("Reward earned!", "보상 획득!"));
    }
    if (_bar) _bar->SetFillAmount(1.0f - _secondsLeft / COUNTDOWN_SECONDS);
}

void AdScreen::OnClosed() {
    // The callback leaves the member before it runs, so a second call, even from inside it, finds
    // nothing to run.
    if (auto done = std::exchange(_onClosed, nullptr)) done(AdOutcome{_clicked, IsRewardEarned()});
}

void AdScreenPresenter::Present(const std::string& /*adUnitId*/, std::function<void(AdOutcome)> onClosed) {
    AdScreen::Open(std::move(onClosed));
}

} // namespace engine::sdk
