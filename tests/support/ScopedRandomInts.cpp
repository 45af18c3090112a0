/*
 * Wraps the given source so that each draw raises _draws before it is passed on; destruction takes
 * the wrapper out again.
 */
#include "support/ScopedRandomInts.h"

#include <utility>

namespace testing_support {

ScopedRandomInts::ScopedRandomInts(engine::Random::IntSource source) {
    engine::Random::SetIntSource([this, source = std::move(source)](int lo, int hi) {
        ++_draws;
        return source(lo, hi);
    });
}

ScopedRandomInts::~ScopedRandomInts() { engine::Random::SetIntSource(nullptr); }

} // namespace testing_support
