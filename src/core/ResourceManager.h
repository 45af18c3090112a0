#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"

namespace game {

// One background picture of the tower view.
struct BackgroundData {
    int Id = 0;
    engine::SpritePtr SpriteBackground;
    // The loop group the picture belongs to, kept with the record for the framework's users; the
    // tower view picks its pictures by id alone.
    int LoopGroup = -1;
};

// The background pictures of the tower view, by id. The list is set when the scene is built.
class ResourceManager : public Singleton<ResourceManager> {
public:
    // Prepares the manager during start-up; it has nothing to wait for and ends at once.
    engine::Routine InitializeProcess();

    // The first record in list order with that id, or none.
    const BackgroundData* GetBackgroundSprite(int backgroundId) const;

    void SetBackgroundDataList(std::vector<BackgroundData> list) { _backgroundDataList = std::move(list); }
    const std::vector<BackgroundData>& BackgroundDataList() const { return _backgroundDataList; }

private:
    std::vector<BackgroundData> _backgroundDataList;
};

} // namespace game
