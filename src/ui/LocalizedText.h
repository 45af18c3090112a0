#pragma once

#include <string>

#include "engine/object/Component.h"

namespace game {

// A fixed label: each time it appears, its text element shows the term in the current language.
// Labels built before the start-up has chosen the language still read right when first shown.
class LocalizedText : public engine::Component {
public:
    explicit LocalizedText(std::string term) : Term(std::move(term)) {}

    std::string Term;

protected:
    void OnEnable() override;
};

} // namespace game
