#pragma once

#include <string>

#include "engine/object/Ref.h"

namespace game {

class AnimalForStack;

// The start-up's loading states, in the order they are sent.
enum class CommonState { Start = 0, OnComplete1 = 1, OnComplete2 = 2, Complete = 3 };

enum class GuiPanelType { BarcodeScanner = 0, Menu = 1, WorldManage = 2 };

// Base of every game event. Events are pooled by the event bus: a reused object keeps the values
// of its last use until the sender overwrites them.
class GameEvent {
public:
    virtual ~GameEvent() = default;
    bool Occupied = false;
};

// A start-up state; Progress is always 0.
class EvntInitialLoading : public GameEvent {
public:
    CommonState State = CommonState::Start;
    int Progress = 0;
};

class EvntLoadingToLobbyState : public GameEvent {
public:
    CommonState State = CommonState::Start;
};

class EvntCollectionRewardAcquired : public GameEvent {
public:
    std::string RewardKey;
};

class EvntGuiPanelOpen : public GameEvent {
public:
    GuiPanelType PanelType = GuiPanelType::BarcodeScanner;
};

class EvntNicknameChanged : public GameEvent {
public:
    std::string Nickname;
};

class EventPause : public GameEvent {
public:
    bool isPause = false;
};

// The tower's new height in metres, after a landing.
class EventNewHeight : public GameEvent {
public:
    double NewHeight = 0.0;
};

// A falling animal (Who) landed on the top animal (CheckTopAnimal).
class EventAnimalFixed : public GameEvent {
public:
    engine::Ref<AnimalForStack> CheckTopAnimal;
    engine::Ref<AnimalForStack> Who;
};

} // namespace game
