#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameAsset.h"
#include "engine/io/ReadResult.h"
#include "engine/time/DateTime.h"

namespace game {

// What the player keeps from one run to the next: the best height, the energy with the start
// of its running recharge period, tutorial flags, an asset amount and two bookkeeping stamps.
// "Now" below is DateTime::Now(), the device's wall clock.
//
// Its file text ("save.json") has one member per field, in the order the fields are declared
// here; the private fields keep their leading underscore as key.
class GameProgressData {
public:
    using GameAssetValueType = game::GameAsset::GameAssetValueType;

    // Version, Uuid and Nickname null; MaxHeight and Energy 0; both times now; all asset parts
    // 0; no tutorial flags; the skip flag off.
    GameProgressData();

    // The version text of the application that last saved the record; stamped at every save.
    std::optional<std::string> Version;
    // An identifier slot that nothing sets or reads.
    std::optional<std::string> Uuid;
    std::optional<std::string> Nickname;
    // The best tower height ever reached, in metres.
    double MaxHeight = 0.0;
    // Energy points (hearts) that pay for games.
    int Energy = 0;
    // The start of the running recharge period: when the last energy point was credited.
    engine::DateTime LastChargeEnergyTime;

    // A fresh player: Nickname "", skip flag off, MaxHeight 0, Energy = startEnergy, both times
    // now, all asset parts 0. Version, Uuid and the tutorial flags stay.
    void NewGame(int startEnergy);
    // NewGame with the start energy of the game's settings.
    void NewGame();

    // Stamps the record just before it is written: Version = the application's version text,
    // the last save time = now.
    void ActionForSave();

    // Seconds from LastChargeEnergyTime to now; negative when the stored time lies ahead of the
    // clock.
    double GetLastChargeEnergyTimePassSeconds() const;

    // Credits the energy that recharged while the game was not running, one point per whole
    // period of periodSeconds since LastChargeEnergyTime, and cuts Energy to maxEnergy once at
    // least one period has passed. LastChargeEnergyTime moves on by the periods credited, so
    // the part of the running period already passed stays counted. When the clock was set back
    // by a whole period or more, no energy is taken away and the running period restarts now.
    // A period of 0 or below credits nothing. Returns whether the record changed, that is
    // whether a save must be requested.
    bool ApplyOfflineRecharge(int periodSeconds, int maxEnergy);
    // The recharge above with the game's period and maximum, right after the record was loaded;
    // asks CoreManager for a save when it changed anything.
    void PostProcessAfterLoading();

    // The countdown to the next energy point as minutes and seconds, "mm:ss" with at least two
    // digits each (6,000 seconds left: "100:00"); empty once the period has run out.
    std::string RemainChargeTimeString(int periodSeconds) const;
    // The countdown with the game's recharge period.
    std::string GetRemainChargeTimeString() const;

    // The flag stored for the tutorial index; false when none is stored.
    bool IsCompletedTutorial(int index) const;
    // Stores the flag; an index stored for the first time goes after the ones already stored.
    void SetCompleteTutorial(int index, bool isCompleted);
    void InitTutorial();

    bool IsSkipTutorial() const { return _isSkipTutorial; }
    void SetIsSkipTutorial(bool isSkipTutorial) { _isSkipTutorial = isSkipTutorial; }

    const game::GameAsset& GameAsset() const { return _gameAsset; }
    game::GameAsset& GameAsset() { return _gameAsset; }

    // Both parts of the type set to 0.
    void InitGameAsset(int type);
    // A value above 0 grows the named part (nothing for Normal); 0 or below spends the negated
    // value through UseGameAsset.
    void AddGameAsset(int type, double value, GameAssetValueType valueType);
    // For gold, heart and gem in this order, adds the asset's part named by valueType: a
    // negative part ends the whole operation at that type, a zero part is skipped.
    void AddGameAsset(const game::GameAsset& asset, GameAssetValueType valueType);
    // Spends value, the cash part first; what the cash part lacks comes from the no-cash part,
    // which does not fall below 0. A negative value does nothing.
    void UseGameAsset(int type, double value);
    // Per type, spends the sum of the asset's two parts.
    void UseGameAsset(const game::GameAsset& asset);
    bool IsCanUseGameAsset(int type, double value) const;
    // Whether, for every type, the record holds at least the asset's sum.
    bool IsCanUseGameAsset(const game::GameAsset& asset) const;

    // The text of "save.json". Throws engine::JsonTextError when MaxHeight or an asset part is
    // NaN or infinite, which JSON cannot hold; the file on disk should then stay as it was.
    std::string ToJsonText() const;

    // Reads the text ToJsonText writes. Members are matched by name and unknown ones ignored;
    // an absent member keeps the constructor's value (Energy 0, times now, no tutorial flags),
    // and a "_gameAsset" without some of its keys reads them as 0. Fails, with a message,
    // for text that is not JSON, holds no record (empty, null) or is not an object, for a
    // member of the wrong kind (see engine::JsonObjectReader) and for a tutorial key that is
    // not a decimal int.
    static engine::ReadResult<GameProgressData> FromJsonText(const std::string& text);

    bool operator==(const GameProgressData& other) const = default;

private:
    game::GameAsset _gameAsset;
    engine::DateTime _lastSaveTime;
    bool _isSkipTutorial = false;
    // Tutorial index to its flag, in the order the indices were first stored.
    std::vector<std::pair<int, bool>> _dictTutorialCompleted;
};

} // namespace game
