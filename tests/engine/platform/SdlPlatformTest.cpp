#include <filesystem>

#include <gtest/gtest.h>

#include "engine/io/TempFolder.h"
#include "engine/platform/SdlPlatform.h"

namespace {

// The names OpenGL drivers give themselves: the CPU rasterisers of virtual machines and CI
// runners are told apart from GPUs, whose renderer stays.
TEST(SdlPlatformRenderer, TellsSoftwareRasterisersFromGpus) {
    struct Case {
        const char* GlRenderer;
        bool Software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"SWR (LLVM 11.0.1, 256 bits)", true},
        {"GDI Generic", true},
        {"Microsoft Basic Render Driver", true},
        {"Apple Software Renderer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"Apple M1", false},
        {"virgl (Intel(R) UHD Graphics 630)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsSoftwareRasteriser(c.GlRenderer), c.Software) << c.GlRenderer;
}

// SDL gives the program's folder with a trailing slash. An installed program finds the assets
// under its prefix's share folder, wherever the prefix is; one without them beside it (a build run
// in place) reads the source tree's.
TEST(SdlPlatformAssets, AProgramFindsTheAssetsBesideItsOwnFolder) {
    testing_support::TempFolder prefix;
    const std::filesystem::path bin = std::filesystem::path(prefix.Path()) / "bin";
    std::filesystem::create_directories(bin);
    EXPECT_EQ(engine::AssetsFolderBeside(bin.string() + "/"), CRITTER_ASSETS_DIR) << "nothing installed yet";

    const std::filesystem::path installed = (bin / CRITTER_INSTALLED_ASSETS_DIR).lexically_normal();
    std::filesystem::create_directories(installed);
    EXPECT_EQ(installed.string().rfind(prefix.Path() + "/share/", 0), 0u) << installed;
    EXPECT_EQ(engine::AssetsFolderBeside(bin.string() + "/"), installed.string());
    EXPECT_EQ(engine::AssetsFolderBeside(""), CRITTER_ASSETS_DIR);
}

} // namespace
