/*
 * Counts frame time in Update, then replaces the scene through an asynchronous load polled once a
 * frame.
 */
#include "ui/GuiLogo.h"

#include "core/SceneNames.h"
#include "engine/gui/Image.h"
#include "engine/object/SceneManager.h"
#include "engine/time/Time.h"

namespace game {

void GuiLogo::SetImageLogo(engine::Image* image) { _imgLogo = engine::MakeRef(image); }

void GuiLogo::Update() {
    _elaspedTime += engine::Time::DeltaTime();
    if (_elaspedTime >= TorvalineLogoTimeSeconds) EndLogo();
}

void GuiLogo::EndLogo() {
    // Update calls this again on each frame after the time is up; the flag keeps it to one load.
    if (_isEndLogoProgress) return;
    _isEndLogoProgress = true;
    StartCoroutine(LoadSceneProcess(SceneNames::Loading));
}

engine::Routine GuiLogo::LoadSceneProcess(std::string scene_name) {
    co_await engine::NextFrame{};
    auto op = engine::SceneManager::LoadSceneAsync(scene_name, engine::LoadSceneMode::Single);
    while (!op->IsDone()) {
        // At progress 0.5 activation is held back; at 0.9 it is allowed.
        op->SetAllowSceneActivation(op->Progress() > 0.85f);
        co_await engine::NextFrame{};
    }
}

} // namespace game
