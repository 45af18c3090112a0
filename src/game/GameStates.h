#pragma once

namespace game {

// Which screen the play scene shows.
enum class AppState { Lobby = 0, Game = 1 };

// The state of the current game.
enum class GameState { Ready = 0, Playing = 1, GameOver = 2 };

} // namespace game
