#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
struct ObjectTemplate;
} // namespace engine

namespace game {

class CommonWindow;

// The configuration page of the test page: the build information, one button per debug flag,
// deletion of the saved data, two test crashes and the stored language.
//
// Start shows the build information, builds the flag buttons and binds the other buttons, each
// only when set. It reacts to no touch of its own and runs nothing per frame.
class PanelTestPageConfig : public engine::Component {
public:
    struct DebugFlag {
        DebugFlag(int64_t flagValue, std::string caption) : flag(flagValue), name(std::move(caption)) {}
        int64_t flag;
        std::string name;
    };

    static constexpr const char* BUILD_INFORMATION_FORMAT = "V{0}({3})/{1}-{2}";
    static constexpr float FLAG_BUTTON_STEP = 72.0f;

    // Scene settings; all optional but the flag-button template.
    void SetTextInformation(engine::Text* text);
    void SetTextButtonLang(engine::Text* text);
    void SetButtonForDebug(const engine::ObjectTemplate* buttonTemplate) { _buttonForDebug = buttonTemplate; }
    void SetButtonDeleteSaveFile(engine::Button* button);
    void SetButtonForceCrash(engine::Button* button);
    void SetButtonForceCrash2(engine::Button* button);
    void SetButtonLang(engine::Button* button);

    void InitTestPanel(CommonWindow& window);
    CommonWindow* WindowParent() const { return _windowParent.Get(); }

    void InitDebugConstList();
    // Applies a press when `change` is set (the flag ORed in, saved and logged), then repaints
    // the button from the flag test.
    void UpdateButton(engine::GameObject& button, const DebugFlag& row, bool change);
    void UpdateLanguageButton();

    static const std::array<DebugFlag, 7>& DebugFlags();
    // "V{version}({count})/{day}-{time}".
    static std::string BuildInformation(const std::string& version);

protected:
    void Start() override;

private:
    void OnDeleteSaveFile();
    static void OnForceCrash();
    static void OnForceCrash2();
    void OnLanguage();

    engine::Ref<engine::Text> _textInformation;
    engine::Ref<engine::Text> _textButtonLang;
    const engine::ObjectTemplate* _buttonForDebug = nullptr;
    engine::Ref<engine::Button> _buttonDeleteSaveFile;
    engine::Ref<engine::Button> _buttonForceCrash;
    engine::Ref<engine::Button> _buttonForceCrash2;
    engine::Ref<engine::Button> _buttonLang;
    engine::Ref<CommonWindow> _windowParent;
};

} // namespace game
