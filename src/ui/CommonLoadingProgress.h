#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

// The loading bar of the loading screen: the start-up's progress as a filled bar and a
// percentage, with a message line below; or, when the start-up stops, the reason on that line.
// Its references are scene settings; the bar updates only when all three of the fill, the
// percentage and the message are set.
class CommonLoadingProgress : public engine::Component {
public:
    // Scene settings.
    void SetImageLoadingFill(engine::Image* image);
    void SetTextLoadingPercentage(engine::Text* text);
    void SetTextLoadingMessage(engine::Text* text);
    // The bar's own pictures (track and fill) and the percentage, hidden when an error shows.
    void SetBarRoot(engine::GameObject* root);

    // Progress in percent, 0 to 100: the fill becomes progress × 0.01, the percentage text
    // "{0}%" of the progress cut to a whole number, the message line empty.
    virtual void SetLoadingPercentage(float progress);
    // The last progress set.
    float LoadingPercentage() const { return _prevProgress; }

    // The start-up cannot go on: the bar and percentage go and the message line says why.
    // The message is already in the current language.
    virtual void ShowError(const std::string& message);
    const std::string& ErrorMessage() const { return _errorMessage; }

private:
    engine::Ref<engine::Image> _imageLoadingFill;
    engine::Ref<engine::Text> _textLoadingPercentage;
    engine::Ref<engine::Text> _textLoadingMessage;
    float _prevProgress = 0.0f;
    engine::Ref<engine::GameObject> _barRoot;
    std::string _errorMessage;
};

} // namespace game
