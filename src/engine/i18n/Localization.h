#pragma once

#include <string>
#include <unordered_map>

namespace engine {

// Terms translated into English and Korean; the current language picks the column.
// Terms come from a JSON file: { "Term/name": { "English": "...", "Korean": "..." }, ... }.
class Localization {
public:
    static void SetCurrentLanguage(const std::string& language);
    static const std::string& CurrentLanguage();

    // Reads the terms file; false (and logged) when it cannot be read.
    static bool LoadTerms(const std::string& path);
    static void AddTerm(const std::string& term, const std::string& english, const std::string& korean);

    // The term's text in the current language; the term itself when it has no translation.
    static std::string GetTranslation(const std::string& term);
    static bool HasTerm(const std::string& term);

    static void ResetForTests();
};

} // namespace engine
