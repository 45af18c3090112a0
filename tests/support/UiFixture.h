/*
 * Builds interface elements, sends taps and looks up what was drawn. MakeImage gives the sprite
 * the same name as its element and Record searches the painter by that name, so elements that a
 * test wants to tell apart need different names. A test builds its elements, ticks a frame and
 * then reads the records.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/object/GameObject.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"

namespace testing_support {

// A headless engine that records what each frame would draw, with helpers to build interfaces.
class UiTest : public EngineTest {
protected:
    // recording is a plain pointer to the painter that the platform handed out; the fixture does
    // not own it.
    UiTest() {
        recording = &platform->UseRecordingPainter();
    }

    // The rectangle in the last field covers the whole screen: 720 by 1280 gives 0, 0, 720, 1280.
    void SetScreen(int width, int height) {
        platform->SetScreen(engine::ScreenInfo{width, height, 160.0f,
                                               {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}});
    }

    // A screen-overlay canvas scaled from the 720 x 1280 reference.
    engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::GameObject& object = engine::CreateGameObject(name);
        engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
        canvas.SortingOrder = sortingOrder;
        // No reference size is set here, so the one named above is the scaler's own default.
        object.AddComponent<engine::CanvasScaler>();
        return canvas;
    }

    engine::GameObject& MakeEventSystem() {
        engine::GameObject& object = engine::CreateGameObject("EventSystem");
        object.AddComponent<engine::EventSystem>();
        return object;
    }

    // A flat picture with a name of its own, so records tell elements apart.
    static engine::SpritePtr NamedSprite(const std::string& name, int width = 100, int height = 100) {
        // The inner rectangle fills both sides completely, so the picture is one flat colour at
        // whatever size is asked for.
        const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
                                std::to_string(height) + "'><rect width='100%' height='100%' fill='#3c8'/></svg>";
        return engine::Sprite::FromTexture(engine::Picture::FromSvgText(name, svg));
    }

    // An image element: anchors, pivot, size and anchored position as given (canvas units).
    engine::Image& MakeImage(const std::string& name, engine::GameObject& parent, glm::vec2 anchorMin,
                             glm::vec2 anchorMax, glm::vec2 sizeDelta, glm::vec2 position = glm::vec2(0.0f)) {
        engine::GameObject& object = engine::CreateUIObject(name, &parent);
        // The cast is unchecked and relies on CreateUIObject giving the object a RectTransform.
        auto& rect = static_cast<engine::RectTransform&>(object.GetTransform());
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(position);
        engine::Image& image = object.AddComponent<engine::Image>();
        image.SetSprite(NamedSprite(name));
        return image;
    }

    // Looks up a draw by sprite name. When there is none, the test is marked as failed but keeps
    // running, so a reference must still be returned: it is an empty static record, which outlives
    // the call. Its values mean nothing, and further failures after this one may come from them.
    const engine::DrawRecord& Record(const std::string& name) {
        const engine::DrawRecord* record = recording->Find(name);
        if (!record) {
            ADD_FAILURE() << "nothing named '" << name << "' was drawn";
            static const engine::DrawRecord none;
            return none;
        }
        return *record;
    }

    // A tap: down this frame, up the next.
    void Tap(glm::vec2 position) {
        platform->PressMouse(position);
        // Without a frame between the two calls, press and release would fall into the same frame.
        Tick();
        platform->ReleaseMouse(position);
        // This frame handles the release, so a test can check the result of the tap as soon as Tap
        // returns.
        Tick();
    }

    engine::RecordingPainter* recording = nullptr;
};

} // namespace testing_support
