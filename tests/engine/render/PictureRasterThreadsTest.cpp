#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/Picture.h"
#include "support/LogCapture.h"

namespace {

using engine::Picture;

std::shared_ptr<Picture> ColouredPicture(const std::string& name, const std::string& colour) {
    return Picture::FromSvgText(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                                      "<rect x=\"0\" y=\"0\" width=\"40\" height=\"10\" fill=\"" +
                                          colour +
                                          "\"/><circle cx=\"30\" cy=\"14\" r=\"5\" fill=\"#203040\"/></svg>");
}

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<const uint8_t*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// Sizes prepared on the workers come out as the main thread would have made them, each once,
// whether the workers got there first or the main thread took the job over; preparing a kept
// size, or one on its way, starts nothing more.
TEST(PictureRasterThreads, PreparedSizesMatchWhatTheMainThreadMakes) {
    const std::vector<std::pair<int, int>> sizes = {{40, 20}, {200, 100}, {333, 77}, {64, 64}, {720, 360}};
    std::vector<std::shared_ptr<Picture>> prepared, inline_;
    for (int i = 0; i < 6; ++i) {
        const std::string colour = i % 2 ? "#f0a030" : "#30a0f0";
        prepared.push_back(ColouredPicture("prepared" + std::to_string(i), colour));
        inline_.push_back(ColouredPicture("inline" + std::to_string(i), colour));
    }
    const int64_t before = Picture::TotalRasterCount();
    for (const auto& picture : prepared)
        for (auto [w, h] : sizes) {
            picture->Prepare(w, h);
            picture->Prepare(w, h);
        }
    for (size_t i = 0; i < prepared.size(); ++i)
        for (auto [w, h] : sizes) {
            SDL_Surface* pixels = prepared[i]->Raster(w, h);
            ASSERT_NE(pixels, nullptr);
            EXPECT_TRUE(SamePixels(pixels, inline_[i]->Raster(w, h))) << i << ": " << w << "x" << h;
        }
    EXPECT_EQ(Picture::TotalRasterCount() - before, static_cast<int64_t>(prepared.size() * sizes.size() * 2));
    for (const auto& picture : prepared) {
        // Only the four most recent sizes are kept; the last asked for is one of them.
        picture->Prepare(720, 360);
        picture->Raster(720, 360);
        EXPECT_EQ(picture->RasterCount(), static_cast<int>(sizes.size()));
    }
}

// A picture let go while its sizes are still being made, or that keeps only one size, leaves the
// workers to finish (or skip) work nobody takes: nothing leaks or is used after it is freed.
TEST(PictureRasterThreads, WorkNobodyTakesIsDroppedSafely) {
    for (int round = 0; round < 20; ++round) {
        auto picture = ColouredPicture("dropped", "#80c060");
        for (int size = 50; size < 400; size += 50) picture->Prepare(size, size);
        if (round % 2) {
            picture->KeepOnly(100, 100);
            ASSERT_NE(picture->Raster(100, 100), nullptr);
            EXPECT_EQ(picture->RasterCount(), 7); // the prepared size, not made again
        }
        picture.reset();
    }
    // The workers are still in order: new work is done as before.
    auto picture = ColouredPicture("after", "#80c060");
    picture->Prepare(90, 45);
    ASSERT_NE(picture->Raster(90, 45), nullptr);
}

// A size far beyond any screen (a scrolled texture showing a sliver of its picture) is refused,
// prepared or not, with one warning, and the picture still draws at its other sizes. SDL_image
// would spend minutes on it, or crash.
TEST(PictureRasterThreads, AnOversizedSizeIsRefusedWithoutSpoilingThePicture) {
    testing_support::LogCapture log;
    auto picture = ColouredPicture("sliver", "#ff0000");
    picture->Prepare(60000, 60000);
    EXPECT_EQ(picture->Raster(60000, 60000), nullptr);
    EXPECT_EQ(picture->Raster(80, 9000), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Picture 'sliver' is not drawn at 60000 x 60000"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    picture->Prepare(120, 60);
    ASSERT_NE(picture->Raster(120, 60), nullptr);
    EXPECT_NE(picture->Raster(8192, 16), nullptr);
    EXPECT_EQ(picture->RasterCount(), 2);
}

} // namespace
