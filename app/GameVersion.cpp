// The game's name and maker, shown in the window title and the test page.
namespace game {
extern const char* const kGameTitle;
extern const char* const kMakerName;
const char* const kGameTitle = "Critter Crane";
const char* const kMakerName = "Torvaline";
} // namespace game
