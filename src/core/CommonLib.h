#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/io/Bytes.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace game {

// The framework's common helpers: the save folder and text files (optionally enciphered),
// random numbers and chances, number display, Base64 and URL encoding, layer changes of a
// subtree and rectangles of interface elements.
class CommonLib {
public:
    CommonLib() = delete;

    // The persistent data folder, "/", then the file name; empty when the run has no data
    // folder (nothing is then read or written).
    static std::string SavePath(const std::string& fileName);

    // Replaces the file with the text, or with its cipher text under the key and vector of
    // AppConst when isUseEncrypt is set. False on any failure (including no AppConst), which is
    // logged as an error line "SaveString" directly followed by the failure's text.
    static bool SaveString(const std::string& filepath, const std::string& stringData, bool isUseEncrypt);
    // The file's text, deciphered when isUseEncrypt is set; the empty text when there is no file.
    // A leading UTF-8 byte-order mark is dropped. Failures are thrown to the caller
    // (engine::FileError, engine::CipherError, std::runtime_error when AppConst is missing).
    // maxBytes bounds the file's size: a larger file throws engine::FileError unread.
    static std::string LoadString(const std::string& filepath, bool isUseEncrypt, std::size_t maxBytes = SIZE_MAX);

    // AES-128-CBC with PKCS7 padding; key and iv are 16 characters each, used as their bytes.
    // Both throw engine::CipherError on a wrong key or vector size, and AesDecrypt also on a
    // cipher text that is not whole blocks or does not end in valid padding.
    static engine::Bytes AesEncrypt(const std::string& key, const std::string& iv, const std::string& plainText);
    static std::string AesDecrypt(const std::string& key, const std::string& iv,
                                  std::span<const std::uint8_t> cipherText);

    // Uniform between the bounds, both included, in either order. Equal bounds give the bound;
    // when only one bound is negative, it counts as 0.
    static int NextRandom(int min, int max);
    // +1 or -1, even odds.
    static int GetRandomSign();
    // True with the chance of probability percent; below 1 is never, 100 and above always.
    static bool IsMatchProbability(int probability);
    // As IsMatchProbability, to a thousandth of a percent; 0 and below is never.
    static bool IsMatchProbabilityFloat(float probability);

    // Part of the framework's utilities, kept for its users; this game writes no such file.
    static void ExportStringsToFile(const std::string& filename, const std::vector<std::string>& dataList);

    // Whole numbers with group separators in the device's culture: 1234567 gives "1,234,567".
    static std::string GetFormattedAssetValue(std::int64_t value);
    static std::string GetFormattedValue(std::int64_t value);
    // With numberDecimalDigits decimals (0 to 99; otherwise std::out_of_range).
    static std::string GetFormattedValue(double value, int numberDecimalDigits);

    // Moves showNumber one step towards targetNumber, never past it: the step is the largest of
    // 100000, 10000, 5000, 1000, 100, 50, 10 below the distance, else 5 for 6..10, else 1.
    static void UpdateShowNumber(std::int64_t& showNumber, std::int64_t targetNumber);

    static std::string Base64Encode(const std::string& plainText);
    // Throws engine::FormatError when the text is not Base64.
    static std::string Base64Decode(const std::string& base64EncodedData);

    // Escaped for a URL, with a space as "%20".
    static std::string URLEncode(const std::string& msg);

    // Puts the node's object and every object below it on the named layer, depth first, each
    // node before its children. A name no layer has changes nothing (logged as a warning).
    static void ChangeLayersRecursively(engine::Transform& trans, const std::string& name);

    // The element's area in world space: its lower-left world corner, and its rectangle's size
    // times its world scale (rotation is not taken into account).
    static engine::Rect GetWorldRect(const engine::RectTransform& rectTransform);

    // The element's rectangle times its world scale, centred on its world position (the pivot)
    // wherever the pivot lies in the element. For an element of a screen-overlay canvas this is
    // its area in screen pixels.
    static engine::Rect RectTransformToScreenSpace(const engine::RectTransform& transform);
};

} // namespace game
