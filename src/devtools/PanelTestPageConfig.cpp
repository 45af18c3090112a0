/*
 * Runs the developers' test page: build information, a column of debug flag buttons, and buttons
 * that delete the saved data, force a failure or switch the language. Start fills in the text,
 * creates the flag buttons from a template and binds the handlers, so the setters must have run
 * before it. Flags and language live in CoreManager; a click changes them there, has them saved,
 * and then or just before that redraws its own button from the current state.
 */
#include "devtools/PanelTestPageConfig.h"

#include <stdexcept>

#include "core/ConfigData.h"
#include "core/CoreManager.h"
#include "devtools/BuildVersion.h"
#include "devtools/DebugConst.h"
#include "devtools/Shorten.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Resources.h"
#include "engine/system/Application.h"
#include "engine/system/ForcedCrash.h"
#include "ui/CommonWindow.h"
#include "ui/CommonWindowManager.h"

namespace game {

namespace {

constexpr engine::Color FLAG_ON{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color FLAG_OFF{0.5f, 0.5f, 0.5f, 1.0f};

void Bind(engine::Ref<engine::Button>& slot, engine::Button* button) { slot = engine::MakeRef(button); }

} // namespace

// The order of the rows is the order of the buttons down the page. The table must keep static
// storage, because the click handlers hold references to its rows long after InitDebugConstList
// has returned.
const std::array<PanelTestPageConfig::DebugFlag, 7>& PanelTestPageConfig::DebugFlags() {
    static const std::array<DebugFlag, 7> flags = {
        DebugFlag(DebugConst::SHOW_DEFAULT_INFO, "기본정보"),
        DebugFlag(DebugConst::SHOW_DEBUG_CONSOLE, "Debug Console"),
        DebugFlag(DebugConst::SHOW_SYSTEM_MESSAGE, "시스템메시지"),
        DebugFlag(DebugConst::USE_TEST_BUTTON, "TEST Button 사용"),
        DebugFlag(DebugConst::SHOW_AI_TEST_INFO, "테스트용\nAI정보"),
        DebugFlag(DebugConst::SHOW_TEST_INFO, "Test Info"),
        DebugFlag(DebugConst::PASS_TUTORIAL, "PassTutorial"),
    };
    return flags;
}

void PanelTestPageConfig::SetTextInformation(engine::Text* text) { _textInformation = engine::MakeRef(text); }
void PanelTestPageConfig::SetTextButtonLang(engine::Text* text) { _textButtonLang = engine::MakeRef(text); }
void PanelTestPageConfig::SetButtonDeleteSaveFile(engine::Button* button) { Bind(_buttonDeleteSaveFile, button); }
void PanelTestPageConfig::SetButtonForceCrash(engine::Button* button) { Bind(_buttonForceCrash, button); }
void PanelTestPageConfig::SetButtonForceCrash2(engine::Button* button) { Bind(_buttonForceCrash2, button); }
void PanelTestPageConfig::SetButtonLang(engine::Button* button) { Bind(_buttonLang, button); }

void PanelTestPageConfig::InitTestPanel(CommonWindow& window) { _windowParent = engine::MakeRef(window); }

std::string PanelTestPageConfig::BuildInformation(const std::string& version) {
    std::string text = BUILD_INFORMATION_FORMAT;
    // Replaces only the first occurrence of a placeholder, and does nothing when the format lacks
    // it. With a build count of 77, "{3}" becomes "77".
    const auto replace = [&text](const std::string& placeholder, const std::string& value) {
        const size_t at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, placeholder.size(), value);
    };
    replace("{0}", version);
    replace("{3}", std::to_string(BuildVersion::BUILD_COUNT));
    replace("{1}", BuildVersion::BUILD_DAY);
    replace("{2}", BuildVersion::BUILD_TIME);
    return text;
}

// Each text or button is optional: one that was not set is skipped and the rest still work.
void PanelTestPageConfig::Start() {
    if (engine::Text* info = _textInformation.Get()) info->SetText(BuildInformation(engine::Application::Version()));
    InitDebugConstList();
    if (engine::Button* button = _buttonDeleteSaveFile.Get())
        button->OnClick().AddListener(*this, [this] { OnDeleteSaveFile(); });
    if (engine::Button* button = _buttonForceCrash.Get()) button->OnClick().AddListener(*this, [] { OnForceCrash(); });
    if (engine::Button* button = _buttonForceCrash2.Get()) button->OnClick().AddListener(*this, [] { OnForceCrash2(); });
    if (engine::Button* button = _buttonLang.Get()) button->OnClick().AddListener(*this, [this] { OnLanguage(); });
}

void PanelTestPageConfig::InitDebugConstList() {
    // Without a template the page has no flag buttons, but Start goes on to bind the others.
    if (!_buttonForDebug) {
        engine::Log::Error("PanelTestPageConfig: no flag button template");
        return;
    }
    const auto& rows = DebugFlags();
    for (size_t i = 0; i < rows.size(); ++i) {
        const DebugFlag& row = rows[i];
        engine::GameObject& button = engine::Resources::Instantiate(*_buttonForDebug, &GetGameObject());
        engine::Transform& transform = button.GetTransform();
        // Row i sits at y = -5 - i * FLAG_BUTTON_STEP, so row 0 is at -5 and row 2 two steps below
        // it.
        transform.SetLocalPosition({-5.0f, -5.0f - FLAG_BUTTON_STEP * static_cast<float>(i), 0.0f});
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform)) {
            // Both anchors and the pivot are set to (1, 1), which ties the button to that corner
            // of its parent whatever the parent's size.
            rect->SetAnchorMin({1.0f, 1.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetPivot({1.0f, 1.0f});
        }
        if (auto* clickable = button.GetComponent<engine::Button>()) {
            // The handler keeps a Ref instead of a plain reference, so a click after the button's
            // end finds nothing and is ignored.
            const engine::Ref<engine::GameObject> target = engine::MakeRef(button);
            clickable->OnClick().AddListener(*this, [this, target, &row] {
                if (engine::GameObject* b = target.Get()) UpdateButton(*b, row, true);
            });
        }
        // The first drawing passes false, so opening the page neither toggles nor saves a flag.
        UpdateButton(button, row, false);
    }
}

// Draws a flag button from the flag's current state and, when change is true, toggles the flag
// first. Without a CoreManager a click only redraws.
void PanelTestPageConfig::UpdateButton(engine::GameObject& button, const DebugFlag& row, bool change) {
    CoreManager* core = CoreManager::Instance();
    if (change && core) {
        const int64_t flags = core->ShowDebugFlag();
        // The answer of IsUseDebugFlag picks the direction. For flag 4, a stored 5 becomes 1 when
        // it is in force, and a stored 1 becomes 5 when it is not. The subtraction relies on the
        // bit being present in the stored set, while the OR leaves a bit that is already there
        // alone.
        const int64_t updated = Shorten::IsUseDebugFlag(row.flag) ? flags - row.flag : flags | row.flag;
        core->SetShowDebugFlag(updated);
        // Comes after the new set is stored, so that anything reading the flags during this call
        // gets the new value.
        if (CommonWindowManager* windows = CommonWindowManager::Instance()) windows->UpdateChangedDebugFlag();
        Shorten::AddDebugMessage("Updated " + row.name);
    }
    // Asked again after the change, so the button shows what is in force now rather than what the
    // click requested. The state is joined to the name without a space, as in "Test InfoOn".
    const bool on = Shorten::IsUseDebugFlag(row.flag);
    if (auto* image = button.GetComponent<engine::Image>()) image->GraphicColor = on ? FLAG_ON : FLAG_OFF;
    if (auto* text = button.GetComponentInChildren<engine::Text>(true)) text->SetText(row.name + (on ? "On" : "Off"));
    if (change && core) core->SaveDebugConfig();
}

void PanelTestPageConfig::OnDeleteSaveFile() {
    CommonWindowManager* windows = CommonWindowManager::Instance();
    if (!windows) return;
    // Deletion waits for the yes button. The action captures nothing from this page, so it doesn't
    // depend on the page still being there when the popup is answered.
    const auto yesAction = [] {
        Shorten::AddDebugMessage("Delete Save Data");
        CoreManager::DeleteSaveData();
        CoreManager::DeleteDebugConfigData();
        // The exit is requested only after both deletions, and with a delay of 1.0 rather than at
        // once.
        if (CoreManager* core = CoreManager::Instance()) core->QuitApplicationAfter(1.0f);
    };
    const auto noAction = [] {};
    windows->AddPopup(engine::Localization::GetTranslation("Common/title_notice"),
                      engine::Localization::GetTranslation("Common/app_exit_warning"), yesAction,
                      engine::Localization::GetTranslation("Common/yes"), noAction,
                      engine::Localization::GetTranslation("Common/no"));
}

void PanelTestPageConfig::OnForceCrash() {
    engine::Log::Info("Test exception 1");
    // Left to the interface's guard around click handlers, which logs it; the game goes on.
    throw std::runtime_error("test exception please ignore");
}

void PanelTestPageConfig::OnForceCrash2() {
    // Logged first, because the next call may not return.
    engine::Log::Info("Test crash 2");
    engine::ForcedCrash::Crash(engine::ForcedCrashCategory::FatalError);
}

void PanelTestPageConfig::OnLanguage() {
    CoreManager* core = CoreManager::Instance();
    if (!core) return;
    // Taken by reference, so the assignment below changes the configuration that the core holds
    // and not a copy.
    ConfigData& config = core->ConfigData();
    // English becomes Korean and any other value becomes English, so an unexpected setting returns
    // to a known one with a single click.
    config.Language = config.Language == ConfigData::LANGUAGE_ENGLISH ? ConfigData::LANGUAGE_KOREAN
                                                                      : ConfigData::LANGUAGE_ENGLISH;
    // The new value has to be assigned before it is applied and saved; the label comes last and
    // reads it back from the core.
    config.ApplyLanguage();
    core->SaveConfig();
    UpdateLanguageButton();
}

void PanelTestPageConfig::UpdateLanguageButton() {
    engine::Text* text = _textButtonLang.Get();
    if (!text) return;
    CoreManager* core = CoreManager::Instance();
    // Without a core the label falls back to "ENG". A value that is neither language is shown as
    // its number, so if 7 were such a value it would read "LANG:7".
    const int language = core ? core->ConfigData().Language : ConfigData::LANGUAGE_ENGLISH;
    if (language == ConfigData::LANGUAGE_ENGLISH) text->SetText("ENG");
    else if (language == ConfigData::LANGUAGE_KOREAN) text->SetText("KOR");
    else text->SetText("LANG:" + std::to_string(language));
}

} // namespace game
