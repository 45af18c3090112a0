#pragma once

#include <array>
#include <vector>
#include <string>

#include "engine/object/Ref.h"
#include "ui/CommonWindow.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

// Banners of the studio's other games; each opens its page in the app store.
class WindowMoreGames : public CommonWindow {
public:
    // One entry per banner slot of the table below.
    enum class MoreGameIndex { BubbleGarden = 0, RocketPup, FruitSlide, TinyFarm, OceanDash, PuzzleOwl, Size };

    static constexpr size_t SLOT_COUNT = static_cast<size_t>(MoreGameIndex::Size);
    // The store page of an app is this prefix followed by its package identifier.
    static constexpr const char* STORE_LINK_PREFIX = "https://play.google.com/store/apps/details?id=";

    // Template setting: one banner object per slot; entries past the sixth are never touched.
    void SetGameObjectButtons(std::vector<engine::GameObject*> buttons);

    // The package identifier of slot `index`; empty hides that banner.
    static std::string GetAppId(int index);
    // The store link of slot `index`, or "" when its identifier is empty.
    static std::string GetMoreGameUrl(int index);

    // The banner table itself; a build may set its own (tests use it to empty a slot).
    static void SetAppIds(const std::array<std::string, SLOT_COUNT>& appIds);
    static void ResetAppIds();

protected:
    void Start() override;

private:
    void InitBanners();

    std::vector<engine::Ref<engine::GameObject>> _gameObjectButtons;
};

} // namespace game
