#pragma once

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/ReadResult.h"

namespace game {

// An amount of each asset type (gold, hearts, gems), each held in two parts: the part bought
// with cash and the part earned in play. Spending takes the cash part first.
//
// Asset types are the ints Resource_Gold, Resource_Heart and Gem. A type outside them reads
// as 0 and is ignored by the setters.
class GameAsset {
public:
    static constexpr int Resource_Gold = 0;
    static constexpr int Resource_Heart = 1;
    static constexpr int Gem = 2;
    static constexpr int CurrentGameAssetTypeSize = 3;
    static constexpr int Cash = 1000;

    // The part an operation reads or writes. Normal is the sum of both parts, so it is
    // meaningful for reading only; the setters ignore it.
    enum class GameAssetValueType { Normal = 0, Cash = 1, NoCash = 2 };

    // All six parts 0.
    GameAsset();

    void Init();

    // Cash: the cash part; NoCash: the no-cash part; Normal or any other value: their sum.
    double GetValue(int assetType, GameAssetValueType valueType) const;
    void SetValue(int assetType, double v, GameAssetValueType valueType);
    // The named part grows by v (through GetValue and SetValue, so Normal does nothing).
    void AddValue(int assetType, double v, GameAssetValueType valueType);
    // Per type: the no-cash part becomes the sum and the cash part 0.
    void SetAllValueToNoCash();
    GameAsset DeepClone() const;

    // The short form of the gold sum when it is above 0, else of the heart sum when that is
    // above 0, else "0". Gems are not considered.
    std::string ToCurrencyString() const;
    // Resource_Gold when the gold sum is above 0, else Resource_Heart when the heart sum is
    // above 0, else Resource_Gold.
    int GetAssetType() const;
    // A hash of the type-weighted sum (type index times the type's sum; gold weighs 0), so equal
    // amounts hash alike.
    int GetHashCode() const;

    friend GameAsset operator+(const GameAsset& a, const GameAsset& b);
    friend GameAsset operator-(const GameAsset& a, const GameAsset& b);
    GameAsset operator-() const;
    // Unary plus gives the same object; no copy is made.
    const GameAsset& operator+() const { return *this; }
    // Every part multiplied or divided; ints and floats widen to double.
    friend GameAsset operator*(const GameAsset& a, double factor);
    friend GameAsset operator/(const GameAsset& a, double divisor);
    // Equal when all six parts are equal.
    bool operator==(const GameAsset& other) const = default;

    // The six parts as named numbers: "no_cash:0", "cash:0", "no_cash:1", "cash:1",
    // "no_cash:2", "cash:2", in that order.
    nlohmann::ordered_json ToJson() const;
    // Reads the object ToJson writes. A missing key reads as 0, so a file with a partial
    // amount still loads; anything but an object, or a key whose value is not a number, fails.
    static engine::ReadResult<GameAsset> FromJson(const nlohmann::ordered_json& value);

private:
    std::array<double, CurrentGameAssetTypeSize> _value_by_no_cash{};
    std::array<double, CurrentGameAssetTypeSize> _value_by_cash{};
};

} // namespace game
