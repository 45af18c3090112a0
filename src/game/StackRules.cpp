/*
 * Works out the numbers of the stacking game: speeds, landing poses and sounds, the play column,
 * and where view and background go. Results depend on the arguments and constants alone, so calls
 * need no order. The two scrolling loops run only for a positive step or period.
 */
#include "game/StackRules.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Whole numbers of the curves, kept together so that the shape of each curve reads at a glance.
constexpr double CRANE_CURVE_HEIGHT = 50.0;
constexpr double CRANE_FASTEST_CROSSING = 0.3;
constexpr double FALL_BASE_SPEED = 6.66;
constexpr double FALL_CURVE_FACTOR = 0.7;
constexpr double FALL_CURVE_HEIGHT = 50.0;
constexpr double FALL_FASTEST_DIVISOR = 0.2;

constexpr std::array<int, 14> BACKGROUND_SEQUENCE = {0, 1, 2, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int LAST_BACKGROUND = 10;
} // namespace

// The crossing time shrinks with height: 1 second at 0 metres, 0.5 at 50, and from about 117
// metres it holds at 0.3. Dividing the span by it keeps that time the same for narrow and wide
// columns.
float StackRules::CraneMoveSpeed(float limitLeft, float limitRight, double heightMetres) {
    const double span = static_cast<double>(limitRight) - static_cast<double>(limitLeft);
    const double crossing = std::max(CRANE_FASTEST_CROSSING, CRANE_CURVE_HEIGHT / (heightMetres + CRANE_CURVE_HEIGHT));
    return static_cast<float>(span / crossing);
}

// At 0 metres the divisor is 0.7, giving about 9.5; from 125 metres it holds at 0.2, which caps
// the speed at 33.3.
float StackRules::AnimalFallSpeed(double heightMetres) {
    const double divisor =
        std::max(FALL_FASTEST_DIVISOR, FALL_CURVE_FACTOR * FALL_CURVE_HEIGHT / (heightMetres + FALL_CURVE_HEIGHT));
    return static_cast<float>(FALL_BASE_SPEED / divisor);
}

LandingPose StackRules::PoseForOffset(float offset) {
    if (offset > POSE_OFFSET_LIMIT) return LandingPose::Left;
    if (offset < -POSE_OFFSET_LIMIT) return LandingPose::Right;
    return LandingPose::Center;
}

const char* StackRules::PoseTrigger(LandingPose pose) {
    switch (pose) {
    case LandingPose::Left: return "Stand_Left";
    case LandingPose::Right: return "Stand_Right";
    case LandingPose::Center: break;
    }
    return "Stand_Center";
}

std::string StackRules::LandingSoundName(int index) { return LANDING_SOUND_PREFIX + std::to_string(index); }

int StackRules::NextLandingSoundIndex(int index) {
    const int next = index + 1;
    // Holds at the last sound instead of wrapping round.
    return next >= LANDING_SOUND_LAST + 1 ? LANDING_SOUND_LAST : next;
}

bool StackRules::RaisesViewTarget(float screenY, float screenHeight) {
    return screenY / screenHeight >= VIEW_STEP_SCREEN_SHARE;
}

std::array<int, 3> StackRules::BackgroundIds(int order) {
    std::array<int, 3> ids{};
    for (int i = 0; i < 3; ++i) {
        // Widened before adding, so an order near the int limit cannot overflow. Order 12 gives 9,
        // 10, 10, because entries outside the sequence use the last background.
        const long long entry = static_cast<long long>(order) + i;
        ids[i] = entry >= 0 && entry < static_cast<long long>(BACKGROUND_SEQUENCE.size())
                     ? BACKGROUND_SEQUENCE[static_cast<size_t>(entry)]
                     : LAST_BACKGROUND;
    }
    return ids;
}

StackRules::PlayColumn StackRules::CalculatePlayColumn(float screenWidth, float screenHeight) {
    PlayColumn column{0.0f, screenWidth, false};
    if (screenWidth / screenHeight > COLUMN_ASPECT) {
        const float a = (screenWidth - screenHeight * COLUMN_ASPECT) * 0.5f;
        column.Left = a;
        column.Right = screenWidth - a;
        column.Narrowed = true;
    }
    return column;
}

float StackRules::WideScreenAnimalScale(float orthographicSize, float animalHeight) {
    return (2.0f * orthographicSize) / (animalHeight * static_cast<float>(ANIMALS_IN_VIEW));
}

float StackRules::CraneJumpX(float limitLeft, float limitRight, int r) {
    return limitLeft + static_cast<float>(r) * 0.001f * (limitRight - limitLeft);
}

// Each call covers a share of the remaining distance: from 0 to 10 with factor 2 and 0.1 seconds,
// the step is 2. A step as long as the distance lands on the target instead of overshooting, and
// the snap ends an approach that would otherwise creep ever closer.
float StackRules::GlideViewHeight(float current, float target, float smoothFactor, float frameTime) {
    const float distance = target - current;
    if (std::fabs(distance) < VIEW_SNAP_DISTANCE) return target;
    const float step = smoothFactor * distance * frameTime;
    if (std::fabs(step) >= std::fabs(distance)) return target;
    return current + step;
}

StackRules::StripPlacement StackRules::PlaceStrip(float height, float halfView, float stepHeight) {
    StripPlacement placement;
    placement.Y = -height - halfView;
    if (!(stepHeight > 0.0f)) return placement;
    // With height 25, half view 5 and step 10, Y goes from -30 to -20 to -10 and Order rises by 2.
    while (placement.Y < -stepHeight - halfView) {
        const float lifted = placement.Y + stepHeight;
        if (lifted == placement.Y) break; // a step too small for the float to move on
        placement.Y = lifted;
        placement.Order += 1;
    }
    return placement;
}

float StackRules::WrapLayer(float d, float top, float period) {
    if (!(period > 0.0f)) return d;
    while (d < top - period) {
        const float lifted = d + period;
        if (lifted == d) break;
        d = lifted;
    }
    return d;
}

bool StackRules::IsEnergyRechargeDue(int energy, int maxEnergy, double secondsSinceCharge, double periodSeconds) {
    if (energy >= maxEnergy) return false;
    return !(secondsSinceCharge < periodSeconds);
}

} // namespace game
