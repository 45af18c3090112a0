#pragma once

#include <memory>

namespace engine {

// Shared by a scene object (or component) and every handle to it; cleared when the object is freed.
struct LifeToken {
    bool Alive = true;
};

// A handle to a scene object or component that reads empty once the object is gone.
// Hold these instead of raw pointers whenever a reference outlives the current frame.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, std::weak_ptr<LifeToken> token) : _target(target), _token(std::move(token)) {}

    template <typename U>
    Ref(const Ref<U>& other) : _target(other._target), _token(other._token) {}

    T* Get() const {
        const auto token = _token.lock();
        return token && token->Alive ? _target : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Same target, whether or not it is still alive.
    template <typename U>
    bool operator==(const Ref<U>& other) const { return _target == other._target; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <typename U>
    friend class Ref;
    T* _target = nullptr;
    std::weak_ptr<LifeToken> _token;
};

// Base of everything that can hand out Ref handles to itself.
class Lifetime {
public:
    Lifetime() : _token(std::make_shared<LifeToken>()) {}
    virtual ~Lifetime() { _token->Alive = false; }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<LifeToken> Token() const { return _token; }
    // Shared ownership of the token, for lists walked every frame: reading it takes no lock.
    const std::shared_ptr<LifeToken>& SharedToken() const { return _token; }

protected:
    void MarkFreed() { _token->Alive = false; }

private:
    std::shared_ptr<LifeToken> _token;
};

template <typename T>
Ref<T> MakeRef(T* target) {
    if (!target) return {};
    return Ref<T>(target, target->Token());
}

} // namespace engine
