/*
 * Answers a save with a warning and false, for painters without pixels.
 */
#include "engine/render/Painter.h"

#include "engine/log/Log.h"

namespace engine {

bool Painter::SavePng(const std::string& path) {
    Log::Warning("This painter keeps no pixels; nothing saved to '" + path + "'");
    return false;
}

} // namespace engine
