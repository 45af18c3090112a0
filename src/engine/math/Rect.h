#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: the corner with the smallest coordinates and the size.
struct Rect {
    float X = 0.0f, Y = 0.0f, Width = 0.0f, Height = 0.0f;

    static Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return Rect{xMin, yMin, xMax - xMin, yMax - yMin};
    }

    float XMin() const { return X; }
    float YMin() const { return Y; }
    float XMax() const { return X + Width; }
    float YMax() const { return Y + Height; }
    glm::vec2 Min() const { return {X, Y}; }
    glm::vec2 Max() const { return {X + Width, Y + Height}; }
    glm::vec2 Size() const { return {Width, Height}; }
    glm::vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }

    // Inside from the minimum edges, included, to the maximum edges, excluded, so that
    // rectangles side by side never both hold a point of their shared edge.
    bool Contains(glm::vec2 point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }

    bool operator==(const Rect&) const = default;
};

} // namespace engine
