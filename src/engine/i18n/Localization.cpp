#include "engine/i18n/Localization.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace engine {

namespace {
struct Term {
    std::string English;
    std::string Korean;
};

struct LocalizationState {
    std::string language = "English";
    std::unordered_map<std::string, Term> terms;
};

LocalizationState& State() {
    static LocalizationState state;
    return state;
}
} // namespace

void Localization::SetCurrentLanguage(const std::string& language) { State().language = language; }
const std::string& Localization::CurrentLanguage() { return State().language; }

bool Localization::LoadTerms(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Localization: cannot read " + path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object()) {
        Log::Error("Localization: " + path + " is not a JSON object");
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_object()) continue;
        AddTerm(key, value.value("English", std::string()), value.value("Korean", std::string()));
    }
    return true;
}

void Localization::AddTerm(const std::string& term, const std::string& english, const std::string& korean) {
    State().terms[term] = Term{english, korean};
}

std::string Localization::GetTranslation(const std::string& term) {
    const auto& s = State();
    const auto it = s.terms.find(term);
    if (it == s.terms.end()) return term;
    const std::string& text = s.language == "Korean" ? it->second.Korean : it->second.English;
    return text.empty() ? it->second.English : text;
}

bool Localization::HasTerm(const std::string& term) { return State().terms.count(term) != 0; }

void Localization::ResetForTests() { State() = LocalizationState{}; }

} // namespace engine
