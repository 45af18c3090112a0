#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace bench {

// Writes what the engine's current frame draws as a frame script that the bare SDL program
// reads: each picture with its file and the pixel size it is drawn at, each text with its words,
// font and size, each fill and glow, with their places, turns, tints and clips, in drawing order.
// A picture made in code rather than read from a file is written beside the script as a PNG at
// its drawn size. Returns the number of draws written, or -1 when the file could not be written.
int WriteFrameScript(engine::Engine& engine, const std::string& path);

} // namespace bench
