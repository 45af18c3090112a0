/*
 * Checks the two-way lookup between layer names and numbers, first for the engine's fixed layers
 * and then for names given by the user. Refused names are logged and leave the table as it was.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/object/Layers.h"
#include "support/LogCapture.h"

namespace {

using engine::Layers;

class LayersTest : public ::testing::Test {};

TEST_F(LayersTest, EngineLayersHaveFixedNamesAndNumbers) {
    const struct {
        const char* name;
        int layer;
    } cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(Layers::NameToLayer(c.name), c.layer);
        EXPECT_EQ(Layers::LayerToName(c.layer), c.name);
    }
    // Names must match exactly, in case and in spaces; -1 means that no layer has the name.
    for (const char* unknown : {"", "ui", "Player", "UI "}) EXPECT_EQ(Layers::NameToLayer(unknown), -1) << unknown;
    // Numbers outside the table, -1 and 32, give the same empty name as layers without one.
    for (const int unnamed : {3, 6, 7, 8, 31, -1, 32}) EXPECT_EQ(Layers::LayerToName(unnamed), "") << unnamed;
}

TEST_F(LayersTest, UserLayersTakeUnusedNamesOnly) {
    EXPECT_TRUE(Layers::SetUserLayerName(8, "Animal"));
    EXPECT_TRUE(Layers::SetUserLayerName(31, "Crane"));
    EXPECT_EQ(Layers::NameToLayer("Animal"), 8);
    EXPECT_EQ(Layers::LayerToName(31), "Crane");

    testing_support::LogCapture capture;
    // Four refusals, one log entry each: 7 lies below the user layers, 32 lies past the last
    // layer, "UI" belongs to the engine and "Animal" is already held by layer 8.
    EXPECT_FALSE(Layers::SetUserLayerName(7, "Reserved"));
    EXPECT_FALSE(Layers::SetUserLayerName(32, "Beyond"));
    EXPECT_FALSE(Layers::SetUserLayerName(9, "UI"));
    EXPECT_FALSE(Layers::SetUserLayerName(9, "Animal"));
    EXPECT_EQ(capture.Entries().size(), 4u);
    EXPECT_EQ(Layers::NameToLayer("UI"), Layers::UI);
    EXPECT_EQ(Layers::LayerToName(9), "");

    // Renaming a layer frees its old name; an empty name unnames it.
    EXPECT_TRUE(Layers::SetUserLayerName(8, "Animals"));
    EXPECT_EQ(Layers::NameToLayer("Animal"), -1);
    EXPECT_TRUE(Layers::SetUserLayerName(31, ""));
    EXPECT_EQ(Layers::NameToLayer("Crane"), -1);
    EXPECT_EQ(Layers::LayerToName(31), "");
}

} // namespace
