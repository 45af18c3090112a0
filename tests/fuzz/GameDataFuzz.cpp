// The game-data resource: opening any text never crashes, and the records built from what it
// opened load and give their map form.
#include "FuzzSupport.h"
#include "data/GDEObjectPoolData.h"
#include "data/GDESettingsData.h"
#include "engine/gamedata/GameDataStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!engine::GameDataStore::OpenFromText(fuzz_support::Text(data, size), "gde_data")) return 0;
    const game::GDESettingsData settings("setting_normal");
    (void)settings.SaveToDict();
    for (const auto& pool : engine::GameDataStore::ListRecords<game::GDEObjectPoolData>()) (void)pool->SaveToDict();
    return 0;
}
