#pragma once

#include "engine/math/Random.h"

namespace testing_support {

// Scripts the engine's int draws for one scope and counts them.
class ScopedRandomInts {
public:
    explicit ScopedRandomInts(engine::Random::IntSource source);
    ~ScopedRandomInts();
    ScopedRandomInts(const ScopedRandomInts&) = delete;
    ScopedRandomInts& operator=(const ScopedRandomInts&) = delete;
    int Draws() const { return _draws; }

private:
    int _draws = 0;
};

} // namespace testing_support
