#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Terms translated into English and Korean; the current language picks the column.
// Terms come from one JSON file, assets/i18n/terms.json:
//   { "Common/ok": { "English": "OK", "Korean": "확인" }, ... }
// A text is translated once, when it is set: a later change of language shows in the texts set
// after it, not in those already on screen.
class Localization {
public:
    static constexpr const char* ENGLISH = "English";
    static constexpr const char* KOREAN = "Korean";
    // The terms file, relative to the application's data folder.
    static constexpr const char* TERMS_FILE = "i18n/terms.json";

    // By name, "English" or "Korean". Any other name is logged and the language stays.
    static bool SetCurrentLanguage(std::string_view language);
    static const std::string& CurrentLanguage();
    static const std::vector<std::string>& Languages();

    // Reads the terms file of the data folder; false (and logged) when it cannot be read.
    static bool LoadDefaultTerms();
    // Reads a terms file and adds its terms (a term read again replaces the earlier one);
    // false (and logged) when it cannot be read or is not an object of terms.
    static bool LoadTerms(const std::string& path);
    static bool LoadTermsText(const std::string& jsonText, const std::string& sourceName);
    static void AddTerm(const std::string& term, const std::string& english, const std::string& korean);

    // The term's text in the current language; a missing Korean text falls back to the English
    // one. A term that is not there falls back to the term itself, logged once per term.
    static std::string GetTranslation(std::string_view term);
    // The same, with each placeholder ("{n}", "{0}") replaced by its value in the translated text.
    static std::string GetTranslation(std::string_view term,
                                      const std::vector<std::pair<std::string, std::string>>& placeholders);
    static bool HasTerm(std::string_view term);
    static size_t TermCount();

};

} // namespace engine
