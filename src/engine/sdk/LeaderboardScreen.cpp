/*
 * Builds the leaderboard once from a list of entries and connects it to the games service.
 * InstallSystemScreens hands the run's presenters to the services; Present then passes the entries
 * to Open, which picks the rows with RowsToShow and stacks them downwards using the helpers of
 * SystemScreen. The screen is a snapshot: later scores do not change it, and it stays until Close
 * destroys its root.
 */
#include "engine/sdk/LeaderboardScreen.h"

#include "engine/RunServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/RewardedAds.h"

namespace engine::sdk {

namespace {
constexpr Color kBackdrop = Color::FromBytes(11, 13, 36, 235);
constexpr Color kInk = Color::FromBytes(58, 42, 30);
// Rows are stepped by height plus gap, 96 + 16 = 112 units from centre to centre.
constexpr float kRowHeight = 96.0f;
constexpr float kRowGap = 16.0f;
constexpr float kHintGap = 28.0f;
} // namespace

// The rank is the entry's position plus one, so the entries must arrive best first; nothing is
// sorted here and equal scores get different ranks.
std::vector<std::pair<int, LeaderboardEntry>> LeaderboardScreen::RowsToShow(const std::vector<LeaderboardEntry>& entries) {
    std::vector<std::pair<int, LeaderboardEntry>> rows;
    int player = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].IsLocalPlayer) player = static_cast<int>(i);
        if (rows.size() < MAX_ROWS) rows.emplace_back(static_cast<int>(i) + 1, entries[i]);
    }
    // With 12 entries and the player at index 10, the rows hold ranks 1 to 8 and the last becomes
    // rank 11. At index 7 the player is already in the eighth row and nothing is replaced. An
    // index of 8 or more means the rows are full, so back() exists.
    if (player >= static_cast<int>(MAX_ROWS)) rows.back() = {player + 1, entries[player]};
    return rows;
}

LeaderboardScreen& LeaderboardScreen::Open(const std::vector<LeaderboardEntry>& entries) {
    GameObject& root = MakeRoot("LeaderboardScreen");
    LeaderboardScreen& screen = root.AddComponent<LeaderboardScreen>();

    GameObject& backdrop = MakeFill("Backdrop", root);
    backdrop.AddComponent<Image>().GraphicColor = kBackdrop;
    // The backdrop is the only tap target: rows, medals and labels turn RaycastTarget off, so that
    // a tap on them reaches this button too.
    backdrop.AddComponent<Button>().OnClick().AddListener([&screen] { screen.Close(); });

    MakeLabel("Title", root, Say("Leaderboard", "리더보드"), 56, true, {0.5f, 1.0f}, {600, 80}, {0, -110});
    MakeLabel("Subtitle", root, Say("Best height", "최고 높이"), 34, false, {0.5f, 1.0f}, {600, 50}, {0, -175});

    const auto rows = RowsToShow(entries);
    // Centre of the first row, measured from the top middle of the root with down as negative: its
    // top edge is at -260, its centre at -308.
    float y = -260.0f - kRowHeight / 2;
    for (const auto& [rank, entry] : rows) {
        GameObject& row = MakeBox("Row" + std::to_string(rank), root, {0.5f, 1.0f}, {560, kRowHeight}, {0, y});
        Image& back = row.AddComponent<Image>();
        back.SetSprite(Sprite::Load(entry.IsLocalPlayer ? "art/ui/leaderboard_row_me.svg" : "art/ui/leaderboard_row.svg"));
        back.RaycastTarget = false;
        // The picture's name is built from the rank, medal_1 to medal_3; other ranks are written
        // as a number.
        if (rank <= 3) {
            GameObject& medal = MakeBox("Medal", row, {0.0f, 0.5f}, {64, 64}, {56, 0});
            Image& picture = medal.AddComponent<Image>();
            picture.SetSprite(Sprite::Load("art/ui/medal_" + std::to_string(rank) + ".svg"));
            picture.RaycastTarget = false;
        } else {
            MakeLabel("Rank", row, std::to_string(rank), 34, true, {0.0f, 0.5f}, {64, 64}, {56, 0})
                .GetComponent<Text>()->GraphicColor = kInk;
        }
        // The local player's stored name is not shown; a word in the system language takes its
        // place.
        GameObject& name = MakeLabel("Name", row, entry.IsLocalPlayer ? Say("You", "나") : entry.PlayerName, 34,
                                     entry.IsLocalPlayer, {0.0f, 0.5f}, {280, 64}, {250, 0});
        name.GetComponent<Text>()->Alignment = TextAnchor::MiddleLeft;
        name.GetComponent<Text>()->GraphicColor = kInk;
        GameObject& score = MakeLabel("Score", row, std::to_string(entry.Score) + "m", 40, true, {1.0f, 0.5f},
                                      {180, 64}, {-110, 0});
        score.GetComponent<Text>()->Alignment = TextAnchor::MiddleRight;
        score.GetComponent<Text>()->GraphicColor = kInk;
        y -= kRowHeight + kRowGap;
    }
    // The hint follows the rows at a clear gap, however many there are, rather than the bottom
    // edge, which the last of eight rows comes close to.
    const float lastRowBottom = y + kRowGap + kRowHeight / 2;
    // The 20 is half the label's height, as positions are centres. After eight rows the last
    // bottom edge is at -1140, which puts the hint's centre at -1188.
    MakeLabel("Hint", root, Say("Tap to close", "탭하여 닫기"), 26, false, {0.5f, 1.0f}, {600, 40},
              {0, lastRowBottom - kHintGap - 20.0f});
    return screen;
}

void LeaderboardScreenPresenter::Present(const std::string&, const std::vector<LeaderboardEntry>& entries) {
    LeaderboardScreen::Open(entries);
}

namespace {
// The screens of one run, which the outside services' stand-ins open.
struct InstalledScreens {
    AdScreenPresenter Ads;
    LeaderboardScreenPresenter Board;
};
} // namespace

// The services get plain pointers to presenters held by the current run's services, so this has to
// be called for each run that shows these screens.
void InstallSystemScreens() {
    auto& screens = RunServices::Current().Get<InstalledScreens>();
    AdsSdk::SetPresenter(&screens.Ads);
    GamesService::SetPresenter(&screens.Board);
}

} // namespace engine::sdk
