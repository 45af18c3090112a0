/*
 * Holds four integer lists handed over at construction and read back through const references. The
 * constructor takes them by value and moves them in, so temporaries are not copied. Lengths are
 * neither checked nor compared, and a default-built object has four empty lists. A returned
 * reference is valid only while the object lives.
 */
#pragma once

#include <utility>
#include <vector>

namespace game {

// Score tables of a data asset; nothing in the game reads them.
class BoxGradeSetting {
public:
    BoxGradeSetting() = default;
    BoxGradeSetting(std::vector<int> recycleRateScore, std::vector<int> certificationScore,
                    std::vector<int> complimentScore, std::vector<int> gradeThreshold)
        : _recycleRateScore(std::move(recycleRateScore)), _certificationScore(std::move(certificationScore)),
          _complimentScore(std::move(complimentScore)), _gradeThreshold(std::move(gradeThreshold)) {}

    const std::vector<int>& RecycleRateScore() const { return _recycleRateScore; }
    const std::vector<int>& CertificationScore() const { return _certificationScore; }
    const std::vector<int>& ComplimentScore() const { return _complimentScore; }
    const std::vector<int>& GradeThreshold() const { return _gradeThreshold; }

private:
    std::vector<int> _recycleRateScore;
    std::vector<int> _certificationScore;
    std::vector<int> _complimentScore;
    std::vector<int> _gradeThreshold;
};

} // namespace game
