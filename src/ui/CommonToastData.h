#pragma once

#include <string>

namespace game {

// The content of one toast. An empty title hides the title area; IsUseImageText shows the
// message in the variant with an image.
struct CommonToastData {
    std::string Title;
    std::string Message;
    bool IsUseImageText = false;
};

} // namespace game
