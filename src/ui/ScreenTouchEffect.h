#pragma once

#include "core/ObjectPoolEntry.h"

namespace game {

// A pooled ring that marks a touch: shown under a parent for 2 seconds with a click, then it
// goes back to the pool by itself.
class ScreenTouchEffect : public ObjectPoolEntry {
public:
    static constexpr float LIFESPAN_SECONDS = 2.0f;

    void Use(engine::GameObject* parent) override;
};

} // namespace game
