/*
 * Keeps amounts per asset type in two parallel arrays, one for each part, and does arithmetic,
 * hashing, display and JSON on them. Access by type number goes through GetValue and SetValue,
 * which check the index, while the loops over all types use the arrays directly. Nothing here
 * stops a part from going below 0; GameProgressData does that when it spends.
 */
#include "core/GameAsset.h"

#include <charconv>
#include <functional>

#include "core/GameUtility.h"
#include "engine/io/JsonObjectReader.h"

namespace game {

namespace {

// Guards the array indexing in GetValue and SetValue, so a bad type number never reaches the
// arrays.
bool IsAssetType(int assetType) { return assetType >= 0 && assetType < GameAsset::CurrentGameAssetTypeSize; }

// ToJson and FromJson both build their keys here; a changed prefix would make amounts in existing
// saves read as 0.
std::string NoCashKey(int assetType) { return "no_cash:" + std::to_string(assetType); }
std::string CashKey(int assetType) { return "cash:" + std::to_string(assetType); }

} // namespace

GameAsset::GameAsset() { Init(); }

void GameAsset::Init() {
    _value_by_no_cash.fill(0.0);
    _value_by_cash.fill(0.0);
}

double GameAsset::GetValue(int assetType, GameAssetValueType valueType) const {
    if (!IsAssetType(assetType)) return 0.0;
    switch (valueType) {
    case GameAssetValueType::Cash:
        return _value_by_cash[assetType];
    case GameAssetValueType::NoCash:
        return _value_by_no_cash[assetType];
    case GameAssetValueType::Normal:
        break;
    }
    return _value_by_cash[assetType] + _value_by_no_cash[assetType];
}

void GameAsset::SetValue(int assetType, double v, GameAssetValueType valueType) {
    if (!IsAssetType(assetType)) return;
    if (valueType == GameAssetValueType::Cash) {
        _value_by_cash[assetType] = v;
    } else if (valueType == GameAssetValueType::NoCash) {
        _value_by_no_cash[assetType] = v;
    }
}

void GameAsset::AddValue(int assetType, double v, GameAssetValueType valueType) {
    SetValue(assetType, GetValue(assetType, valueType) + v, valueType);
}

void GameAsset::SetAllValueToNoCash() {
    for (int t = 0; t < CurrentGameAssetTypeSize; ++t) {
        _value_by_no_cash[t] += _value_by_cash[t];
        _value_by_cash[t] = 0.0;
    }
}

GameAsset GameAsset::DeepClone() const { return *this; }

// Checks gold before hearts, as ToCurrencyString does, so the type returned matches the amount
// that text shows.
int GameAsset::GetAssetType() const {
    if (GetValue(Resource_Gold, GameAssetValueType::Normal) > 0) return Resource_Gold;
    if (GetValue(Resource_Heart, GameAssetValueType::Normal) > 0) return Resource_Heart;
    return Resource_Gold;
}

// Different amounts can share a hash: 5 hearts with 2 gems weigh 1*5 + 2*2 = 9, the same as 9
// hearts, and gold alone always weighs 0. Use operator== to tell amounts apart. The value of
// std::hash may differ between standard libraries, so it is not fit for storing.
int GameAsset::GetHashCode() const {
    double weighted = 0.0;
    for (int t = 0; t < CurrentGameAssetTypeSize; ++t) weighted += t * (_value_by_cash[t] + _value_by_no_cash[t]);
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, weighted).ptr;
    return static_cast<int>(std::hash<std::string>{}(std::string(buffer, end)));
}

GameAsset operator+(const GameAsset& a, const GameAsset& b) {
    GameAsset sum;
    for (int t = 0; t < GameAsset::CurrentGameAssetTypeSize; ++t) {
        sum._value_by_no_cash[t] = a._value_by_no_cash[t] + b._value_by_no_cash[t];
        sum._value_by_cash[t] = a._value_by_cash[t] + b._value_by_cash[t];
    }
    return sum;
}

// Each part is subtracted on its own and may go negative: cash 3 less cash 5 leaves -2 even when
// the no-cash part could cover it. UseGameAsset in GameProgressData is the operation that spends
// across both parts.
GameAsset operator-(const GameAsset& a, const GameAsset& b) { return a + (-b); }

GameAsset GameAsset::operator-() const { return *this * -1.0; }

GameAsset operator*(const GameAsset& a, double factor) {
    GameAsset product;
    for (int t = 0; t < GameAsset::CurrentGameAssetTypeSize; ++t) {
        product._value_by_no_cash[t] = a._value_by_no_cash[t] * factor;
        product._value_by_cash[t] = a._value_by_cash[t] * factor;
    }
    return product;
}

// A divisor of 0 gives infinite or NaN parts, which the save text cannot hold.
GameAsset operator/(const GameAsset& a, double divisor) {
    GameAsset quotient;
    for (int t = 0; t < GameAsset::CurrentGameAssetTypeSize; ++t) {
        quotient._value_by_no_cash[t] = a._value_by_no_cash[t] / divisor;
        quotient._value_by_cash[t] = a._value_by_cash[t] / divisor;
    }
    return quotient;
}

nlohmann::ordered_json GameAsset::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (int t = 0; t < CurrentGameAssetTypeSize; ++t) {
        json[NoCashKey(t)] = _value_by_no_cash[t];
        json[CashKey(t)] = _value_by_cash[t];
    }
    return json;
}

engine::ReadResult<GameAsset> GameAsset::FromJson(const nlohmann::ordered_json& value) {
    GameAsset asset;
    engine::JsonObjectReader reader(value);
    for (int t = 0; t < CurrentGameAssetTypeSize; ++t) {
        reader.Read(NoCashKey(t), asset._value_by_no_cash[t]);
        reader.Read(CashKey(t), asset._value_by_cash[t]);
    }
    // One check after the loop covers all the reads, and a partly filled asset is never handed
    // out.
    if (reader.Failed()) return engine::ReadResult<GameAsset>::Failure(reader.Error());
    return engine::ReadResult<GameAsset>::Success(asset);
}

std::string GameAsset::ToCurrencyString() const {
    const double gold = GetValue(Resource_Gold, GameAssetValueType::Normal);
    if (gold > 0) return GameUtility::ToCurrencyString(gold);
    const double heart = GetValue(Resource_Heart, GameAssetValueType::Normal);
    if (heart > 0) return GameUtility::ToCurrencyString(heart);
    return "0";
}

} // namespace game
