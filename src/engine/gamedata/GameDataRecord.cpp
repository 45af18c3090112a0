#include "engine/gamedata/GameDataRecord.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/gamedata/GameDataStore.h"

namespace engine {

void GameDataRecord::LoadFromDict(const std::string& itemKey, const GameDataJson* /*fieldMap*/) {
    SetKey(itemKey);
    LoadFromSavedData(itemKey);
}

void GameDataRecord::LoadFromSavedData(const std::string& itemKey) { SetKey(itemKey); }

void GameDataRecord::UpdateCustomItems(bool /*rebuildKeyList*/) {}

GameDataJson GameDataRecord::SaveToDict() const { return nullptr; }

void GameDataRecord::LoadByKey(const std::string& itemKey) {
    const GameDataJson* fieldMap = nullptr;
    if (GameDataStore::TryGetMasterItem(itemKey, fieldMap))
        LoadFromDict(itemKey, fieldMap);
    else
        LoadFromSavedData(itemKey);
}

std::string GameDataRecord::NewItemKey() {
    // A generator of its own: tests seed the game's random ranges, and a repeated seed must not
    // hand a copy the key of an earlier one.
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t word = generator();
        for (size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    // Marked as a random (version 4) identifier, so the text reads as the usual form.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);

    static constexpr char HEX[] = "0123456789abcdef";
    std::string key;
    key.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) key.push_back('-');
        key.push_back(HEX[bytes[i] >> 4]);
        key.push_back(HEX[bytes[i] & 0x0F]);
    }
    return key;
}

} // namespace engine
