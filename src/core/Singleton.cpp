/*
 * Collects reset functions in a list built on first use, and runs them in the order they were
 * added.
 */
#include "core/Singleton.h"

#include <vector>

namespace game {

namespace {
std::vector<void (*)()>& Slots() {
    static std::vector<void (*)()> slots;
    return slots;
}
} // namespace

void SingletonSlots::Remember(void (*reset)()) { Slots().push_back(reset); }

void SingletonSlots::ResetAllForTests() {
    for (auto reset : Slots()) reset();
}

} // namespace game
