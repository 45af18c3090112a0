/*
 * Keeps the player's record in memory and turns it into save text and back. After FromJsonText,
 * PostProcessAfterLoading credits the energy for the time away; before ToJsonText, ActionForSave
 * stamps the version and time, so that the stamps are in the text. Recharge and countdown both
 * measure from LastChargeEnergyTime, which moves with the energy credited. Spending draws on the
 * two parts of the asset amount, and callers ask IsCanUseGameAsset first because spending itself
 * reports no shortfall.
 */
#include "core/GameProgressData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "core/AppConst.h"
#include "core/CoreManager.h"
#include "data/GDESettingsData.h"
#include "engine/system/Application.h"
#include "engine/io/DateTimeText.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonText.h"
#include "engine/math/TruncateSaturated.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;
using Result = engine::ReadResult<GameProgressData>;

// Whole seconds since the last recharge, cut toward zero. A damaged time decades away would
// not fit an int; it saturates instead, which still counts as "many periods" either way.
int WholeElapsedSeconds(double seconds) { return engine::TruncateSaturated<int>(seconds); }

Json OptionalString(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// The whole key must be a decimal int: an empty key, "3a", "+3" or a number too large for an int
// gives nullopt. Negative numbers are accepted.
std::optional<int> TutorialIndex(const std::string& key) {
    int index = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (ec != std::errc() || end != key.data() + key.size() || key.empty()) return std::nullopt;
    return index;
}

} // namespace

// Members are initialised in the order they are declared, so LastChargeEnergyTime must stay
// declared before _lastSaveTime, which copies it.
GameProgressData::GameProgressData()
    : LastChargeEnergyTime(engine::DateTime::Now()), _lastSaveTime(LastChargeEnergyTime) {}

void GameProgressData::NewGame(int startEnergy) {
    // The clock is read once so that both times are exactly equal.
    const engine::DateTime now = engine::DateTime::Now();
    Nickname = "";
    _isSkipTutorial = false;
    MaxHeight = 0.0;
    Energy = startEnergy;
    _lastSaveTime = now;
    LastChargeEnergyTime = now;
    _gameAsset.Init();
}

void GameProgressData::NewGame() {
    const GDESettingsData* settings = AppConst::CurrentSettings();
    // Without settings the new player starts with 0 energy.
    NewGame(settings ? settings->start_energy() : 0);
}

void GameProgressData::ActionForSave() {
    Version = engine::Application::Version();
    _lastSaveTime = engine::DateTime::Now();
}

double GameProgressData::GetLastChargeEnergyTimePassSeconds() const {
    return engine::DateTime::Now().SecondsSince(LastChargeEnergyTime);
}

// With a period of 600 s and 1500 s elapsed, periods is 2 and remainder is 1200 - 1500 = -300: two
// points are credited and the new start lies 300 s back, so half a period stays counted. With
// -1500 s elapsed, two points are taken off and the start lies 300 s ahead.
bool GameProgressData::ApplyOfflineRecharge(int periodSeconds, int maxEnergy) {
    const int elapsed = WholeElapsedSeconds(GetLastChargeEnergyTimePassSeconds());
    const int periods = periodSeconds > 0 ? elapsed / periodSeconds : 0;
    // Less than one period in either direction changes nothing, so energy above the maximum is not
    // cut here either.
    if (periods == 0) return false;

    // Periods count both ways: a clock set back by whole periods takes as many points back
    // (with no floor), so winding the clock forward for hearts and back again gains nothing.
    const int64_t remainder = static_cast<int64_t>(periods) * periodSeconds - elapsed;
    LastChargeEnergyTime = engine::DateTime::Now().AddSeconds(static_cast<double>(remainder));
    // Added in 64 bits because a saturated elapsed time with a short period gives a count close to
    // the int limit.
    const int64_t energy = static_cast<int64_t>(Energy) + periods;
    // Energy above the maximum (rewards are credited without the bound) is cut here too; the
    // lower end only keeps the count inside an int.
    Energy = static_cast<int>(std::clamp<int64_t>(energy, std::numeric_limits<int>::min(), maxEnergy));
    return true;
}

void GameProgressData::PostProcessAfterLoading() {
    const GDESettingsData* settings = AppConst::CurrentSettings();
    if (!settings) return;
    // Saves only when the recharge changed the record; otherwise the loaded file still matches it.
    if (!ApplyOfflineRecharge(settings->energy_charge_sec(), settings->max_energy())) return;
    if (CoreManager* core = CoreManager::Instance()) core->SaveGame(false);
}

std::string GameProgressData::GetRemainChargeTimeString() const {
    const GDESettingsData* settings = AppConst::CurrentSettings();
    // Without settings the period is 0, so the text is empty once a full second has passed.
    return RemainChargeTimeString(settings ? settings->energy_charge_sec() : 0);
}

// A 600 s period with 525 s elapsed leaves 75 s, shown as "01:15". Exactly 0 s left still shows
// "00:00"; only a negative rest gives the empty text. A start time ahead of the clock shows more
// than a full period.
std::string GameProgressData::RemainChargeTimeString(int periodSeconds) const {
    const int64_t remain =
        static_cast<int64_t>(periodSeconds) - WholeElapsedSeconds(GetLastChargeEnergyTimePassSeconds());
    if (remain < 0) return "";
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(remain / 60),
                                     static_cast<long long>(remain % 60));
    return std::string(buffer, static_cast<size_t>(length));
}

bool GameProgressData::IsCompletedTutorial(int index) const {
    for (const auto& [stored, isCompleted] : _dictTutorialCompleted) {
        if (stored == index) return isCompleted;
    }
    return false;
}

// Overwriting in place keeps each index stored once, which IsCompletedTutorial relies on as it
// stops at the first match. It also keeps the order, which operator== compares and ToJsonText
// writes.
void GameProgressData::SetCompleteTutorial(int index, bool isCompleted) {
    for (auto& [stored, flag] : _dictTutorialCompleted) {
        if (stored == index) {
            flag = isCompleted;
            return;
        }
    }
    _dictTutorialCompleted.emplace_back(index, isCompleted);
}

// Clears only the skip flag; the completion flags stay.
void GameProgressData::InitTutorial() { _isSkipTutorial = false; }

void GameProgressData::InitGameAsset(int type) {
    _gameAsset.SetValue(type, 0.0, GameAssetValueType::Cash);
    _gameAsset.SetValue(type, 0.0, GameAssetValueType::NoCash);
}

void GameProgressData::AddGameAsset(int type, double value, GameAssetValueType valueType) {
    if (value > 0) {
        _gameAsset.AddValue(type, value, valueType);
    } else {
        // valueType plays no part here: adding -5 to the no-cash part still spends from the cash
        // part first.
        UseGameAsset(type, -value);
    }
}

void GameProgressData::AddGameAsset(const game::GameAsset& asset, GameAssetValueType valueType) {
    for (int type : {game::GameAsset::Resource_Gold, game::GameAsset::Resource_Heart, game::GameAsset::Gem}) {
        const double part = asset.GetValue(type, valueType);
        // Types credited before this one keep their gain: gold 5, heart -1, gem 2 adds the gold
        // only.
        if (part < 0) return;
        if (part == 0) continue;
        AddGameAsset(type, part, valueType);
    }
}

// With cash 3 and no-cash 10, spending 5 makes cash -2, so the cash part becomes 0 and the no-cash
// part 10 - 2 = 8. With no-cash 1 both parts end at 0 and the missing 1 is dropped without notice.
void GameProgressData::UseGameAsset(int type, double value) {
    if (value < 0) return;
    const double cash = _gameAsset.GetValue(type, GameAssetValueType::Cash) - value;
    if (cash >= 0) {
        _gameAsset.SetValue(type, cash, GameAssetValueType::Cash);
        return;
    }
    _gameAsset.SetValue(type, 0.0, GameAssetValueType::Cash);
    const double noCash = _gameAsset.GetValue(type, GameAssetValueType::NoCash) + cash;
    _gameAsset.SetValue(type, std::max(noCash, 0.0), GameAssetValueType::NoCash);
}

void GameProgressData::UseGameAsset(const game::GameAsset& asset) {
    for (int type = 0; type < game::GameAsset::CurrentGameAssetTypeSize; ++type) {
        UseGameAsset(type, asset.GetValue(type, GameAssetValueType::Normal));
    }
}

bool GameProgressData::IsCanUseGameAsset(int type, double value) const {
    // Holding exactly the value is enough.
    return value <= _gameAsset.GetValue(type, GameAssetValueType::Normal);
}

bool GameProgressData::IsCanUseGameAsset(const game::GameAsset& asset) const {
    // Checks every type and changes nothing, so a caller can refuse a price before any part of it
    // is spent.
    for (int type = 0; type < game::GameAsset::CurrentGameAssetTypeSize; ++type) {
        if (!IsCanUseGameAsset(type, asset.GetValue(type, GameAssetValueType::Normal))) return false;
    }
    return true;
}

std::string GameProgressData::ToJsonText() const {
    Json tutorials = Json::object();
    for (const auto& [index, isCompleted] : _dictTutorialCompleted) tutorials[std::to_string(index)] = isCompleted;

    // ordered_json writes members in the order they are added here. The names must match those in
    // FromJsonText, which treats a name it does not find as an absent member.
    Json json = Json::object();
    json["Version"] = OptionalString(Version);
    json["Uuid"] = OptionalString(Uuid);
    json["Nickname"] = OptionalString(Nickname);
    json["MaxHeight"] = MaxHeight;
    json["Energy"] = Energy;
    json["LastChargeEnergyTime"] = engine::DateTimeText::Format(LastChargeEnergyTime);
    json["_gameAsset"] = _gameAsset.ToJson();
    json["_lastSaveTime"] = engine::DateTimeText::Format(_lastSaveTime);
    json["_isSkipTutorial"] = _isSkipTutorial;
    json["_dictTutorialCompleted"] = std::move(tutorials);
    return engine::JsonText::Write(json);
}

Result GameProgressData::FromJsonText(const std::string& text) {
    const auto parsed = engine::JsonText::ParseRecord(text);
    if (!parsed) return Result::Failure(parsed.Error);
    const Json& root = *parsed.Value;

    // Starts from the constructor's values, which is what absent members keep.
    GameProgressData data;
    engine::JsonObjectReader reader(root);
    reader.Read("Version", data.Version);
    reader.Read("Uuid", data.Uuid);
    reader.Read("Nickname", data.Nickname);
    reader.Read("MaxHeight", data.MaxHeight);
    reader.Read("Energy", data.Energy);
    reader.Read("LastChargeEnergyTime", data.LastChargeEnergyTime);
    if (const Json* asset = reader.Find("_gameAsset")) {
        auto read = game::GameAsset::FromJson(*asset);
        if (read) {
            data._gameAsset = *read.Value;
        } else {
            // Hands the nested error to the outer reader, so the single check at the end also
            // covers the asset.
            reader.Fail("_gameAsset", read.Error);
        }
    }
    reader.Read("_lastSaveTime", data._lastSaveTime);
    reader.Read("_isSkipTutorial", data._isSkipTutorial);
    if (const Json* tutorials = reader.Find("_dictTutorialCompleted")) {
        if (!tutorials->is_object()) {
            reader.Fail("_dictTutorialCompleted", std::string("expected an object, found ") + tutorials->type_name());
        } else {
            for (const auto& [key, flag] : tutorials->items()) {
                const auto index = TutorialIndex(key);
                if (!index) {
                    reader.Fail("_dictTutorialCompleted", "key is not an integer: \"" + engine::JsonText::Excerpt(key) + "\"");
                    break;
                }
                if (!flag.is_boolean()) {
                    reader.Fail("_dictTutorialCompleted", "value of \"" + key + "\" is not true or false");
                    break;
                }
                // Two spellings of one index, such as "7" and "07", end up as one entry with the
                // later flag.
                data.SetCompleteTutorial(*index, flag.get<bool>());
            }
        }
    }
    // Must come after the last read: failures are only noted in the reader until here, and data
    // may be half filled.
    if (reader.Failed()) return Result::Failure(reader.Error());
    return Result::Success(std::move(data));
}

} // namespace game
