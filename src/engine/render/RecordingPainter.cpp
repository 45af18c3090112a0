/*
 * Turns each request into a named record at the end of the current frame. FillRect builds a
 * request and passes through Draw, so fills and other requests share one list, which grows until
 * Clear empties it. Named and Find search that list.
 */
#include "engine/render/RecordingPainter.h"

#include <cmath>

#include "engine/render/TextImage.h"
#include "engine/render/Picture.h"

namespace engine {

void RecordingPainter::Clear(Color color) {
    _clear = color;
    _frame.clear();
    ++_frames;
}

void RecordingPainter::FillRect(const ScreenRect& rect, Color color) {
    DrawRequest request;
    request.Kind = DrawKind::Fill;
    request.Destination = rect;
    request.Tint = color;
    // The next place in the frame: after three records, a fill gets order 3.
    request.Order = static_cast<int>(_frame.size());
    Draw(request);
}

void RecordingPainter::Draw(const DrawRequest& request) {
    DrawRecord record;
    record.Kind = request.Kind;
    switch (request.Kind) {
    case DrawKind::Fill: record.Name = "fill"; break;
    case DrawKind::Glow: record.Name = "glow"; break;
    case DrawKind::Picture:
        record.Name = request.Picture ? request.Picture->Name() : "";
        // Source is the fraction of the picture shown, so dividing by it gives the whole picture's
        // size: 100 pixels showing a width of 0.5 need a raster 200 wide. A zero fraction is
        // skipped, as it cannot be divided by.
        if (RasterisePictures && request.Picture && request.Source.Width != 0.0f && request.Source.Height != 0.0f)
            request.Picture->Raster(static_cast<int>(std::lround(request.Destination.Width / std::abs(request.Source.Width))),
                                    static_cast<int>(std::lround(request.Destination.Height / std::abs(request.Source.Height))));
        break;
    case DrawKind::Text: record.Name = request.TextPicture ? request.TextPicture->Settings().Text : ""; break;
    }
    record.Rect = request.Destination;
    record.Order = request.Order;
    record.Alpha = request.Tint.A;
    record.Tint = request.Tint;
    record.Clip = request.Clip;
    record.Source = request.Source;
    record.Rotation = request.Rotation;
    _frame.push_back(std::move(record));
}

bool RecordingPainter::SavePng(const std::string&) { return false; }

std::vector<DrawRecord> RecordingPainter::Named(const std::string& name) const {
    std::vector<DrawRecord> found;
    for (const DrawRecord& record : _frame)
        if (record.Name == name) found.push_back(record);
    return found;
}

// Points into the recorded frame, so a later Draw or Clear can invalidate the result.
const DrawRecord* RecordingPainter::Find(const std::string& name) const {
    for (const DrawRecord& record : _frame)
        if (record.Name == name) return &record;
    return nullptr;
}

} // namespace engine
