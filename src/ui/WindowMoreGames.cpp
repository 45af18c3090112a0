/*
 * Links each banner slot to a store page. The app ids live in one array shared by all windows;
 * GetMoreGameUrl turns an id into a link, and Start uses these links to show, hide and wire the
 * banners.
 */
#include "ui/WindowMoreGames.h"

#include "core/CoreManager.h"
#include "engine/gui/Button.h"
#include "engine/object/GameObject.h"
#include "engine/system/Application.h"

namespace game {

namespace {

// The studio's other games, one per banner slot, in the order of MoreGameIndex.
const std::array<std::string, WindowMoreGames::SLOT_COUNT> DEFAULT_APP_IDS = {
    "com.torvaline.bubblegarden", "com.torvaline.rocketpup", "com.torvaline.fruitslide",
    "com.torvaline.tinyfarm",     "com.torvaline.oceandash", "com.torvaline.puzzleowl",
};

// The first call copies the defaults into the static array. Later changes through the returned
// reference last until ResetAppIds or the next SetAppIds.
std::array<std::string, WindowMoreGames::SLOT_COUNT>& AppIds() {
    static std::array<std::string, WindowMoreGames::SLOT_COUNT> appIds = DEFAULT_APP_IDS;
    return appIds;
}

} // namespace

void WindowMoreGames::SetGameObjectButtons(std::vector<engine::GameObject*> buttons) {
    _gameObjectButtons.clear();
    for (engine::GameObject* button : buttons) _gameObjectButtons.push_back(engine::MakeRef(button));
}

std::string WindowMoreGames::GetAppId(int index) {
    if (index < 0 || index >= static_cast<int>(SLOT_COUNT)) return "";
    return AppIds()[static_cast<size_t>(index)];
}

// An empty id, or an index out of range, gives an empty link instead of the bare prefix.
std::string WindowMoreGames::GetMoreGameUrl(int index) {
    const std::string appId = GetAppId(index);
    return appId.empty() ? "" : STORE_LINK_PREFIX + appId;
}

// Call it before a window's Start: banners already wired keep their old links.
void WindowMoreGames::SetAppIds(const std::array<std::string, SLOT_COUNT>& appIds) { AppIds() = appIds; }

void WindowMoreGames::ResetAppIds() { AppIds() = DEFAULT_APP_IDS; }

void WindowMoreGames::Start() { InitBanners(); }

void WindowMoreGames::InitBanners() {
    for (int i = 0; i < static_cast<int>(SLOT_COUNT); ++i) {
        if (static_cast<size_t>(i) >= _gameObjectButtons.size()) break;
        engine::GameObject* slot = _gameObjectButtons[static_cast<size_t>(i)].Get();
        // A missing slot is skipped without shifting the others: slot 3 still gets id 3 when slot
        // 2 is gone.
        if (!slot) continue;
        const std::string link = GetMoreGameUrl(i);
        if (link.empty()) {
            slot->SetActive(false);
            continue;
        }
        slot->SetActive(true);
        if (auto* button = slot->GetComponent<engine::Button>()) {
            const std::string appId = GetAppId(i);
            // Captures copies, because the click comes after these locals have ended.
            button->OnClick().AddListener(*this, [appId, link] {
                if (CoreManager* core = CoreManager::Instance()) core->TrackEvent("ClickBanner" + appId);
                engine::Application::OpenUrl(link);
            });
        }
    }
}

} // namespace game
