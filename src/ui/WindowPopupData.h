#pragma once

#include <functional>
#include <string>

namespace game {

// The content of one common popup: texts, button captions and what each button does.
// An empty caption keeps the template's caption; a NoAction of none hides the No button.
struct WindowPopupData {
    std::string Title;
    std::string Message;
    std::string ButtonYesTitle;
    std::string ButtonNoTitle;
    std::function<void()> YesAction;
    std::function<void()> NoAction;
};

} // namespace game
