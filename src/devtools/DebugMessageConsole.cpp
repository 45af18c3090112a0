/*
 * Turns debug messages into time-stamped lines of an on-screen list and trims the oldest as it
 * grows. AddMessage checks the flag and passes the current time to AppendLine, which adds the
 * line, logs the message and starts the routine that scrolls down. The list object is looked up on
 * each use rather than stored.
 */
#include "devtools/DebugMessageConsole.h"

#include <cstdio>
#include <ctime>

#include "devtools/DebugConst.h"
#include "devtools/Shorten.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace game {

namespace {
engine::GameObject* ListObject(const engine::GameObject& console) {
    auto* list = console.GetComponentInChildren<engine::VerticalLayoutGroup>(true);
    return list ? &list->GetGameObject() : nullptr;
}
} // namespace

void DebugMessageConsole::Start() {
    if (engine::GameObject* list = ListObject(GetGameObject()))
        for (const auto& line : list->Children()) engine::Destroy(*line);
}

void DebugMessageConsole::AddMessage(std::string_view message) {
    if (!Shorten::IsUseDebugFlag(DebugConst::SHOW_DEBUG_CONSOLE)) return;
    AppendLine(message, engine::DateTime::Now());
}

// The flag is not checked here. Without a line template or a list the message is dropped before it
// reaches the log as well.
void DebugMessageConsole::AppendLine(std::string_view message, engine::DateTime now) {
    if (!_textForDebugTextList) return;
    engine::GameObject* list = ListObject(GetGameObject());
    if (!list) return;
    // One line at most goes per message, so the list settles one above the cap.
    if (LineCount() > MAX_LINES_BEFORE_NEW) {
        // The first child not yet marked is the oldest live line; marked ones are skipped so that
        // several messages in one frame each remove a different line. With 129 live lines one goes
        // and the new one makes 129 again; with 128 none goes.
        for (const auto& line : list->Children())
            if (!line->IsPendingDestroy()) {
                engine::Destroy(*line);
                break;
            }
    }
    engine::GameObject& line = engine::Resources::Instantiate(*_textForDebugTextList, nullptr);
    line.SetParent(list, true);
    if (auto* text = line.GetComponentInChildren<engine::Text>(true)) text->SetText(FormatLine(message, now));
    engine::Log::Info(message);
    StartCoroutine(ScrollToBottom());
}

size_t DebugMessageConsole::LineCount() const {
    const engine::GameObject* list = ListObject(GetGameObject());
    if (!list) return 0;
    size_t count = 0;
    for (const auto& line : list->Children())
        if (!line->IsPendingDestroy()) ++count;
    return count;
}

std::string DebugMessageConsole::FormatLine(std::string_view message, engine::DateTime now) {
    const int64_t ticks = now.Ticks;
    int64_t seconds = ticks / engine::DateTime::TicksPerSecond;
    int64_t fraction = ticks % engine::DateTime::TicksPerSecond;
    // Division truncates toward zero, so a negative tick count leaves a negative remainder.
    // Borrowing one second fixes this: -1 tick becomes second -1 with a fraction of TicksPerSecond
    // - 1.
    if (fraction < 0) {
        fraction += engine::DateTime::TicksPerSecond;
        seconds -= 1;
    }
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    // Seconds are not padded, while the fraction is: 9:05 and 7 seconds with 123000 left-over
    // ticks gives "09:05:7.0123".
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%d.%04d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(fraction / 1000));
    std::string line = "[";
    line += stamp;
    line += "] ";
    line += message;
    return line;
}

engine::Routine DebugMessageConsole::ScrollToBottom() {
    co_await engine::WaitForEndOfFrame{};
    if (auto* scroll = GetGameObject().GetComponentInChildren<engine::ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(0.0f);
}

} // namespace game
