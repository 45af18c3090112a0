/*
 * Keeps a table of terms, each with an English and a Korean text, together with the current
 * language in one state object fetched from the current RunServices. Terms come in through
 * AddTerm, either directly or from JSON text that is parsed entry by entry. A lookup picks the
 * column by the language set at the time of the call and returns a copy, so strings handed out
 * earlier do not follow a later change.
 */
#include "engine/i18n/Localization.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/EngineServices.h"
#include "engine/RunServices.h"
#include "engine/io/AssetFiles.h"
#include "engine/log/Log.h"
#include "engine/system/Application.h"

namespace engine {

namespace {
struct Term {
    std::string English;
    std::string Korean;
};

struct LocalizationState {
    std::string language = Localization::ENGLISH;
    // The transparent comparator lets find() take a string_view without building a std::string.
    std::map<std::string, Term, std::less<>> terms;
    std::set<std::string, std::less<>> reportedMissing;
};

LocalizationState& State() { return RunServices::Current().Get<LocalizationState>(); }

// Resumes the search after the inserted text, so a value holding its own placeholder is not
// expanded again: "{n}" with the value "{n}{n}" ends after one step.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop would never end.
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
} // namespace

bool Localization::SetCurrentLanguage(std::string_view language) {
    if (language != ENGLISH && language != KOREAN) {
        Log::Warning("Localization: no language named \"" + std::string(language) + "\"; staying in " +
                     State().language);
        return false;
    }
    State().language = std::string(language);
    return true;
}

// The reference points into the state, so it shows later language changes.
const std::string& Localization::CurrentLanguage() { return State().language; }

const std::vector<std::string>& Localization::Languages() {
    static const std::vector<std::string> languages{ENGLISH, KOREAN};
    return languages;
}

bool Localization::LoadDefaultTerms() { return LoadTerms(Application::DataPath() + "/" + TERMS_FILE); }

bool Localization::LoadTerms(const std::string& path) {
    const AssetFiles::Result read = AssetFiles::Read(path);
    if (!read.Ok()) {
        Log::Error("Localization: cannot read " + path + (read.Missing ? "" : " (" + read.Error + ")"));
        return false;
    }
    return LoadTermsText(*read.Text, path);
}

bool Localization::LoadTermsText(const std::string& jsonText, const std::string& sourceName) {
    // With exceptions off, malformed text gives a discarded value, which is not an object, so bad
    // syntax and a wrong root leave by the same exit below.
    const auto json = nlohmann::json::parse(jsonText, nullptr, false);
    if (!json.is_object()) {
        Log::Error("Localization: " + sourceName + " is not a JSON object of terms");
        return false;
    }
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        if (!value.is_object()) {
            Log::Warning("Localization: term \"" + key + "\" of " + sourceName + " is not an object; skipped");
            continue;
        }
        // A column that is absent or not a string becomes an empty text, which for Korean later
        // means falling back to English.
        const auto text = [&](const char* language) {
            const auto it = value.find(language);
            return it != value.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        AddTerm(key, text(ENGLISH), text(KOREAN));
    }
    return true;
}

void Localization::AddTerm(const std::string& term, const std::string& english, const std::string& korean) {
    State().terms.insert_or_assign(term, Term{english, korean});
}

std::string Localization::GetTranslation(std::string_view term) {
    auto& s = State();
    const auto it = s.terms.find(term);
    if (it == s.terms.end()) {
        // insert() reports true only for a new entry, so a term asked for every frame warns once.
        if (s.reportedMissing.insert(std::string(term)).second)
            Log::Warning("Localization: missing term \"" + std::string(term) + "\"");
        return std::string(term);
    }
    const std::string& text = s.language == KOREAN ? it->second.Korean : it->second.English;
    // Only Korean has a fallback; an empty English text is returned as empty.
    return text.empty() ? it->second.English : text;
}

std::string Localization::GetTranslation(std::string_view term,
                                         const std::vector<std::pair<std::string, std::string>>& placeholders) {
    std::string text = GetTranslation(term);
    // Pairs apply in order to the running text, so a value may bring in a later placeholder: "{0}"
    // to "{1}", then "{1}" to "x", turns both into "x".
    for (const auto& [name, value] : placeholders) ReplaceAll(text, name, value);
    return text;
}

bool Localization::HasTerm(std::string_view term) { return State().terms.find(term) != State().terms.end(); }

size_t Localization::TermCount() { return State().terms.size(); }

namespace services {
void MakeLocalization(RunServices& services) { services.Make<LocalizationState>(); }
} // namespace services

} // namespace engine
