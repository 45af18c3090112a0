/*
 * Reads the "services" JSON resource on the first call of Current and keeps the result in the
 * engine's run services, so a new run reads it again. Set fills the same slot; when it comes
 * first, the resource is not read at all.
 */
#include "services/ServiceSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/RunServices.h"
#include "engine/log/Log.h"
#include "engine/object/Resources.h"

namespace game {

namespace {

// The identifiers of the run, kept with the engine's services.
struct RunSettings {
    // Empty until the first Current or Set.
    std::optional<ServiceSettings> Value;
};

std::optional<ServiceSettings>& Cached() { return engine::RunServices::Current().Get<RunSettings>().Value; }

std::string StringMember(const nlohmann::json& json, const char* name) {
    // A member of another type counts as missing: "LeaderboardId": 42 gives an empty string.
    auto it = json.find(name);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

ServiceSettings Read() {
    ServiceSettings settings;
    const auto text = engine::Resources::LoadText("services");
    if (!text) {
        engine::Log::Warning("ServiceSettings: no \"services\" resource; ads and the leaderboard are off");
        return settings;
    }
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Warning("ServiceSettings: the \"services\" resource is not a JSON object");
        return settings;
    }
    settings.AdApplicationId = StringMember(json, "AdApplicationId");
    settings.AdRewardedUnitId = StringMember(json, "AdRewardedUnitId");
    settings.LeaderboardId = StringMember(json, "LeaderboardId");
    return settings;
}

} // namespace

const ServiceSettings& ServiceSettings::Current() {
    // Empty settings from a failed read are kept too, so the warning is not repeated at each call.
    if (!Cached()) Cached() = Read();
    return *Cached();
}

void ServiceSettings::Set(const ServiceSettings& settings) { Cached() = settings; }

} // namespace game
