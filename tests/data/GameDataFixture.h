#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/gamedata/GameDataStore.h"

namespace testing_support {

// A game-data store opened on a test's own items, fresh for each test.
class GameDataFixture : public ::testing::Test {
protected:
    explicit GameDataFixture(const char* resource) : _resource(resource) {}

    void SetUp() override {
        ASSERT_TRUE(engine::GameDataStore::OpenFromText(_resource));
    }

    // Whether the item holds a run-time value for the field.
    static bool HasOverride(const std::string& itemKey, const char* field) {
        const auto* overrides = engine::GameDataStore::FindOverrides(itemKey);
        return overrides && overrides->count(field) == 1;
    }

private:
    const char* _resource;
};

} // namespace testing_support
