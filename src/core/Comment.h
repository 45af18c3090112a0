#pragma once

#include <string>

#include "engine/object/Component.h"

namespace game {

// A note left on a scene object for whoever edits the scene; it does nothing.
class Comment : public engine::Component {
public:
    explicit Comment(std::string comment = {}) : _comment(std::move(comment)) {}
    const std::string& Text() const { return _comment; }

private:
    std::string _comment;
};

} // namespace game
