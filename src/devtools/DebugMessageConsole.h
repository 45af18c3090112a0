#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/object/Resources.h"
#include "engine/time/DateTime.h"
#include "engine/time/Routine.h"

namespace game {

// The on-screen message console of developers: a scroll view around a vertical list of
// time-stamped lines. It writes only while the debug flag SHOW_DEBUG_CONSOLE is in force, which
// this build never answers, so in play it adds nothing. The window manager hides its object.
//
// Start clears any line already in the list; nothing runs per frame.
class DebugMessageConsole : public Singleton<DebugMessageConsole> {
public:
    // The list keeps at most this many lines before a new one: one more line pushes out the oldest.
    static constexpr size_t MAX_LINES_BEFORE_NEW = 128;

    // Scene setting: the template of one console line (a text element on its root).
    void SetTextForDebugTextList(const engine::ObjectTemplate& lineTemplate) { _textForDebugTextList = lineTemplate; }

    // A time-stamped line, when the console flag is in force.
    void AddMessage(std::string_view message);
    // What AddMessage does once the flag lets it: one line at the bottom of the list (the oldest
    // goes when the list already holds more than MAX_LINES_BEFORE_NEW), the message in the log,
    // and the view scrolled to the bottom at the end of the frame.
    void AppendLine(std::string_view message, engine::DateTime now);
    // "[" + local time as HH:mm:s.ffff + "] " + message.
    static std::string FormatLine(std::string_view message, engine::DateTime now);
    size_t LineCount() const;

    engine::Routine ScrollToBottom();

protected:
    void Start() override;

private:
    std::optional<engine::ObjectTemplate> _textForDebugTextList;
};

} // namespace game
