#include "engine/gui/EventSystem.h"

#include "engine/object/Find.h"
#include "engine/object/Ref.h"

namespace engine {

namespace {
Ref<EventSystem>& CurrentRef() {
    static Ref<EventSystem> current;
    return current;
}
} // namespace

EventSystem* EventSystem::Current() {
    if (EventSystem* current = CurrentRef().Get(); current && current->IsActiveAndEnabled()) return current;
    CurrentRef() = MakeRef(FindObjectOfType<EventSystem>());
    return CurrentRef().Get();
}

void EventSystem::ResetForTests() { CurrentRef() = nullptr; }

void EventSystem::Process() {}

void EventSystem::OnEnable() {
    if (!CurrentRef()) CurrentRef() = MakeRef(*this);
}

void EventSystem::OnDisable() {
    if (CurrentRef().Get() == this) CurrentRef() = nullptr;
}

} // namespace engine
