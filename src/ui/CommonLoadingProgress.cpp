#include "ui/CommonLoadingProgress.h"

#include <string>

#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/math/TruncateSaturated.h"
#include "engine/object/GameObject.h"

namespace game {

namespace {
// Canvas units between the error message and the edges of the bar's block.
constexpr float kErrorInset = 28.0f;
} // namespace

void CommonLoadingProgress::SetImageLoadingFill(engine::Image* image) { _imageLoadingFill = engine::MakeRef(image); }
void CommonLoadingProgress::SetTextLoadingPercentage(engine::Text* text) {
    _textLoadingPercentage = engine::MakeRef(text);
}
void CommonLoadingProgress::SetTextLoadingMessage(engine::Text* text) { _textLoadingMessage = engine::MakeRef(text); }
void CommonLoadingProgress::SetBarRoot(engine::GameObject* root) { _barRoot = engine::MakeRef(root); }

void CommonLoadingProgress::SetLoadingPercentage(float progress) {
    engine::Image* fill = _imageLoadingFill.Get();
    engine::Text* percentage = _textLoadingPercentage.Get();
    engine::Text* message = _textLoadingMessage.Get();
    if (!fill || !percentage || !message) return;
    fill->SetFillAmount(progress * 0.01f);
    // Cut toward zero, so 99.9 reads 99% until the start-up really reaches 100. A value beyond
    // what an int holds has no meaningful whole number; it shows as the nearest bound.
    percentage->SetText(std::to_string(engine::TruncateSaturated<int>(progress)) + "%");
    message->SetText("");
    _prevProgress = progress;
}

void CommonLoadingProgress::ShowError(const std::string& message) {
    _errorMessage = message;
    if (engine::GameObject* bar = _barRoot.Get()) bar->SetActive(false);
    if (engine::Text* percentage = _textLoadingPercentage.Get()) percentage->GetGameObject().SetActive(false);
    engine::Text* line = _textLoadingMessage.Get();
    if (!line) return;
    // The message takes the room the bar leaves, inside the bar's block.
    auto& rect = engine::EnsureRectTransform(line->GetGameObject());
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({kErrorInset, kErrorInset});
    rect.SetOffsetMax({-kErrorInset, -kErrorInset});
    line->Alignment = engine::TextAnchor::MiddleCenter;
    line->SetText(message);
}

} // namespace game
