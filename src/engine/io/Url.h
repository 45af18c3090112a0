#pragma once

#include <string>
#include <string_view>

namespace engine {

// URL escaping for form fields and query values.
class Url {
public:
    Url() = delete;

    // Form style: a space becomes "+"; the letters A-Z and a-z, the digits and - _ . ~ stay;
    // every other byte of the UTF-8 text becomes "%" and two upper-case hex digits.
    static std::string EscapeForm(std::string_view text);
};

} // namespace engine
