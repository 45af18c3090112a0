#pragma once

#include <array>
#include <string>

namespace game {

// Which side a landed animal overhangs the one below it, and so which face it makes.
enum class LandingPose { Center, Left, Right };

// The numbers of the stacking game that do not depend on a scene: the speed curves of the crane
// and of a falling animal, the landing pose and sound sequence, when the view steps up, the
// background sequence, the play column and the view's glide. GameManager, the crane and the
// animals read them from here so that each curve lives in one place.
class StackRules {
public:
    StackRules() = delete;

    // Animals further apart than this share of an animal's width count as overhanging.
    static constexpr float POSE_OFFSET_LIMIT = 0.4f;
    // A landing moves the view up once the top animal stands at this share of the screen height.
    static constexpr float VIEW_STEP_SCREEN_SHARE = 0.3f;
    // The landing sounds run 1 to LANDING_SOUND_LAST and then stay on the last one.
    static constexpr int LANDING_SOUND_LAST = 7;
    static constexpr const char* LANDING_SOUND_PREFIX = "SFX_Animal_Landing";
    // The play column is never wider than 9:16.
    static constexpr float COLUMN_ASPECT = 0.5625f;
    // This many animals must fit the view's height on a wide screen, else they are scaled down.
    static constexpr int ANIMALS_IN_VIEW = 6;
    // The glide snaps onto its target once closer than this.
    static constexpr float VIEW_SNAP_DISTANCE = 0.001f;

    // Sideways speed of the crane in world units per second: one crossing of the span takes
    // 1 s at 0 m, 0.5 s at 50 m and 0.3 s from about 116.7 m on.
    static float CraneMoveSpeed(float limitLeft, float limitRight, double heightMetres);
    // Fall speed of an animal taken by the crane at this height: 9.514 units per second at 0 m,
    // 19.03 at 50 m and 33.3 from 125 m on.
    static float AnimalFallSpeed(double heightMetres);

    // offset = (x of the animal below - x of the landed animal) / animal width.
    static LandingPose PoseForOffset(float offset);
    static const char* PoseTrigger(LandingPose pose);

    static std::string LandingSoundName(int index);
    // 1, 2, ... 7, then 7 for ever.
    static int NextLandingSoundIndex(int index);

    // Whether a landing whose top animal shows at screenY pixels from the bottom raises the
    // view's target by one animal height.
    static bool RaisesViewTarget(float screenY, float screenHeight);

    // The background ids of the three strip slots for a number of whole strip steps.
    static std::array<int, 3> BackgroundIds(int order);

    struct PlayColumn {
        float Left = 0.0f;
        float Right = 0.0f;
        bool Narrowed = false; // the screen is wider than 9:16
    };
    static PlayColumn CalculatePlayColumn(float screenWidth, float screenHeight);
    // The scale that lets six animals of this height fit a view of 2 x orthographicSize;
    // only screens wider than 9:16 use it, and only when it is below 1.
    static float WideScreenAnimalScale(float orthographicSize, float animalHeight);

    // The crane's x after taking an animal, from a draw r of 100 to 900: between 10 % and 90 %
    // of the span from the left limit.
    static float CraneJumpX(float limitLeft, float limitRight, int r);

    // One frame of the view's glide. Closer than VIEW_SNAP_DISTANCE it lands on the target;
    // otherwise it moves smoothFactor x distance x frame time, but never past the target, so a
    // long frame or a large factor cannot make the view overshoot and swing back.
    static float GlideViewHeight(float current, float target, float smoothFactor, float frameTime);

    struct StripPlacement {
        float Y = 0.0f;  // world y of the strip
        int Order = 0;   // whole strip steps taken
    };
    // Where the background strip sits for a view height: it moves down with the height and jumps
    // up one step of stepHeight each time slot 0 has passed below the screen's bottom edge.
    // A step height of 0 or less takes no steps, so the view cannot hang on a missing picture.
    static StripPlacement PlaceStrip(float height, float halfView, float stepHeight);

    // Lifts d by whole periods until it is at least top - period (an effect layer that wraps).
    static float WrapLayer(float d, float top, float period);

    // The energy a lobby frame adds: one point when below the maximum and a whole period has
    // passed since the last recharge.
    static bool IsEnergyRechargeDue(int energy, int maxEnergy, double secondsSinceCharge, double periodSeconds);
};

} // namespace game
