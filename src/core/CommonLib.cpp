/*
 * Stateless helpers over the engine's file, cipher, random, culture and layout services; the
 * enciphered paths alone depend on shared state, the live AppConst with its key and vector. Text
 * goes out through SaveString and comes back through LoadString, and both need the same
 * isUseEncrypt value because the file holds no sign of how it was written. SaveString turns a
 * failure into a log line and false, while LoadString lets it reach the caller. The rectangle
 * helpers multiply a local size by the world scale.
 */
#include "core/CommonLib.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <optional>
#include <stdexcept>

#include "core/AppConst.h"
#include "engine/system/Application.h"
#include "engine/math/Random.h"
#include "engine/i18n/Culture.h"
#include "engine/io/Base64.h"
#include "engine/io/Cipher.h"
#include "engine/io/Files.h"
#include "engine/io/Url.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/gui/RectTransform.h"

namespace game {

namespace {

// Throws instead of handing back null, so an enciphered save or load stops before the cipher is
// reached when no AppConst exists.
const AppConst& RequireAppConst() {
    const AppConst* appConst = AppConst::Instance();
    if (appConst == nullptr) throw std::runtime_error("AppConst is missing; the cipher key is unknown");
    return *appConst;
}

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// Recurses once per level, so the call depth equals the depth of the subtree. The layer arrives
// already resolved to a number; a negative one must be turned away by the caller.
void SetLayerRecursively(engine::Transform& trans, int layer) {
    trans.GetGameObject().Layer = layer;
    for (size_t i = 0; i < trans.ChildCount(); ++i) SetLayerRecursively(trans.GetChild(i), layer);
}

} // namespace

std::string CommonLib::SavePath(const std::string& fileName) {
    // Without a data folder there is no path: "/" + fileName would be a file at the root.
    const std::string& folder = engine::Application::PersistentDataPath();
    return folder.empty() ? std::string() : folder + "/" + fileName;
}

bool CommonLib::SaveString(const std::string& filepath, const std::string& stringData, bool isUseEncrypt) {
    try {
        if (isUseEncrypt) {
            const AppConst& appConst = RequireAppConst();
            // The cipher text is complete before WriteAll is entered, so a missing AppConst or a
            // cipher error leaves an existing file untouched.
            engine::Files::WriteAll(filepath, engine::ToText(AesEncrypt(appConst.CRYPY_KEY, appConst.CRYPY_IV, stringData)));
        } else {
            engine::Files::WriteAll(filepath, stringData);
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SaveString") + e.what());
        return false;
    }
}

std::string CommonLib::LoadString(const std::string& filepath, bool isUseEncrypt, std::size_t maxBytes) {
    const std::optional<std::string> content = engine::Files::ReadAll(filepath, maxBytes);
    // An absent file returns before the key is needed, so it gives the empty text even without
    // AppConst. The caller cannot tell it from an empty plain file.
    if (!content) return {};
    if (isUseEncrypt) {
        const AppConst& appConst = RequireAppConst();
        return AesDecrypt(appConst.CRYPY_KEY, appConst.CRYPY_IV, engine::AsBytes(*content));
    }
    // Our own files carry no mark, but one edited by hand may.
    if (content->starts_with(UTF8_BOM)) return content->substr(UTF8_BOM.size());
    return *content;
}

engine::Bytes CommonLib::AesEncrypt(const std::string& key, const std::string& iv, const std::string& plainText) {
    return engine::Cipher::Encrypt(engine::AsBytes(key), engine::AsBytes(iv), engine::AsBytes(plainText));
}

std::string CommonLib::AesDecrypt(const std::string& key, const std::string& iv,
                                  std::span<const std::uint8_t> cipherText) {
    return engine::ToText(engine::Cipher::Decrypt(engine::AsBytes(key), engine::AsBytes(iv), cipherText));
}

int CommonLib::NextRandom(int min, int max) {
    // Equal bounds return before the flooring below, so (-3, -3) gives -3 although (-5, -3) gives
    // 0.
    if (min == max) return min;
    // Each negative bound is floored at 0 on its own, so two negative bounds give 0.
    const int lo = std::max(std::min(min, max), 0);
    const int hi = std::max(std::max(min, max), 0);
    // The engine's upper bound is exclusive; hi + 1 would overflow at the int limit.
    if (hi == INT_MAX) return engine::Random::Range(lo - 1, hi) + 1;
    // For (5, -2), lo is 0 and hi is 5, so the draw is Range(0, 6), which yields 0 to 5. The
    // shifted draw above covers the int limit: lo is at least 0, so lo - 1 cannot overflow, and
    // adding 1 restores the range.
    return engine::Random::Range(lo, hi + 1);
}

// Of the 100 equally likely draws, 0 to 49 give 1 and 50 to 99 give -1.
int CommonLib::GetRandomSign() { return engine::Random::Range(0, 100) < 50 ? 1 : -1; }

bool CommonLib::IsMatchProbability(int probability) {
    if (probability < 1) return false;
    // The draw is 0 to 99, so a probability of 30 matches on 0 to 29, exactly 30 draws in 100.
    return engine::Random::Range(0, 100) < probability;
}

bool CommonLib::IsMatchProbabilityFloat(float probability) {
    if (probability <= 0.0f) return false;
    // One percent is 1000 of the 100000 draws: 0.5 becomes 500 and matches on 0 to 499.
    return static_cast<float>(engine::Random::Range(0, 100000)) < probability * 1000.0f;
}

void CommonLib::ExportStringsToFile(const std::string&, const std::vector<std::string>&) {}

std::string CommonLib::GetFormattedAssetValue(std::int64_t value) { return GetFormattedValue(value); }

// A lone double argument also lands here, because the other overload needs two, and it loses its
// fraction: 2.7 is formatted as 2.
std::string CommonLib::GetFormattedValue(std::int64_t value) { return engine::Culture::Current().FormatNumber(value, 0); }

std::string CommonLib::GetFormattedValue(double value, int numberDecimalDigits) {
    return engine::Culture::Current().FormatNumber(value, numberDecimalDigits);
}

// Meant to be called repeatedly until both numbers agree. From 0 to 250 it passes 100 and 200,
// then 210, 220, 230 and 240, then 245, and then goes up by ones.
void CommonLib::UpdateShowNumber(std::int64_t& showNumber, std::int64_t targetNumber) {
    if (showNumber == targetNumber) return;
    const bool up = targetNumber > showNumber;
    // Unsigned, so that the distance between far-apart int64 values does not overflow.
    const std::uint64_t distance = up ? static_cast<std::uint64_t>(targetNumber) - static_cast<std::uint64_t>(showNumber)
                                      : static_cast<std::uint64_t>(showNumber) - static_cast<std::uint64_t>(targetNumber);
    std::int64_t step = 1;
    // The comparisons are strict, so the chosen step is smaller than the distance and cannot
    // overshoot. A distance of exactly 100 therefore moves by 50, not 100. The order from largest
    // to smallest matters, since the first match wins.
    if (distance > 100000) step = 100000;
    else if (distance > 10000) step = 10000;
    else if (distance > 5000) step = 5000;
    else if (distance > 1000) step = 1000;
    else if (distance > 100) step = 100;
    else if (distance > 50) step = 50;
    else if (distance > 10) step = 10;
    else if (distance > 5) step = 5;
    showNumber += up ? step : -step;
}

std::string CommonLib::Base64Encode(const std::string& plainText) { return engine::Base64::Encode(plainText); }

std::string CommonLib::Base64Decode(const std::string& base64EncodedData) {
    return engine::ToText(engine::Base64::Decode(base64EncodedData));
}

// Form escaping writes a space as "+", which this turns into "%20": "a b+c" becomes "a+b%2Bc" and
// then "a%20b%2Bc".
std::string CommonLib::URLEncode(const std::string& msg) {
    const std::string escaped = engine::Url::EscapeForm(msg);
    // A literal "+" was escaped as "%2B" already, so every "+" left is a space.
    std::string out;
    // A lower bound only, as each space grows by two characters.
    out.reserve(escaped.size());
    for (const char c : escaped) {
        if (c == '+') {
            out += "%20";
        } else {
            out += c;
        }
    }
    return out;
}

void CommonLib::ChangeLayersRecursively(engine::Transform& trans, const std::string& name) {
    const int layer = engine::Layers::NameToLayer(name);
    if (layer < 0) {
        // Layer -1 would put the objects on no layer at all; leave them where they are.
        engine::Log::Warning("ChangeLayersRecursively: no layer is named '" + name + "'");
        return;
    }
    // The name is resolved once, before any object changes, so an unknown name cannot leave the
    // subtree half changed.
    SetLayerRecursively(trans, layer);
}

engine::Rect CommonLib::GetWorldRect(const engine::RectTransform& rectTransform) {
    // Corner 0 is the lower-left one; the size comes from the local rectangle, so 200 by 100 at
    // scale 0.5 gives 100 by 50.
    const glm::vec3 lowerLeft = rectTransform.GetWorldCorners()[0];
    const engine::Rect rect = rectTransform.GetRect();
    const glm::vec3 scale = rectTransform.LossyScale();
    return engine::Rect{lowerLeft.x, lowerLeft.y, rect.Width * scale.x, rect.Height * scale.y};
}

engine::Rect CommonLib::RectTransformToScreenSpace(const engine::RectTransform& transform) {
    const engine::Rect rect = transform.GetRect();
    const glm::vec3 scale = transform.LossyScale();
    const float width = rect.Width * scale.x;
    const float height = rect.Height * scale.y;
    const glm::vec3 position = transform.Position();
    // Half the scaled size is taken off the position: 100 by 50 at (300, 200) starts at (250,
    // 175).
    return engine::Rect{position.x - width * 0.5f, position.y - height * 0.5f, width, height};
}

} // namespace game
