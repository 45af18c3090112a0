// The enciphered form of the text files: deciphering any bytes either fails cleanly or gives a
// text the three record readers then take; and every text enciphers and deciphers to itself.
#include <exception>

#include "FuzzSupport.h"
#include "core/CommonLib.h"
#include "core/ConfigData.h"
#include "core/DebugConfigData.h"
#include "core/GameProgressData.h"
#include "engine/io/Cipher.h"

namespace {

const std::string KEY = "0123456789abcdef";
const std::string IV = "fedcba9876543210";

void ReadAll(const std::string& text) {
    (void)game::GameProgressData::FromJsonText(text);
    (void)game::ConfigData::FromJsonText(text);
    (void)game::DebugConfigData::FromJsonText(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz_support::Text(data, size);
    try {
        ReadAll(game::CommonLib::AesDecrypt(KEY, IV, std::span<const std::uint8_t>(data, size)));
    } catch (const engine::CipherError&) {
        // Not whole blocks, or no valid padding: the caller's failure to report.
    }
    const engine::Bytes sealed = game::CommonLib::AesEncrypt(KEY, IV, input);
    fuzz_support::Check(sealed.size() % 16 == 0 && sealed.size() > input.size(), "the cipher text is padded blocks");
    const std::string opened = game::CommonLib::AesDecrypt(KEY, IV, sealed);
    fuzz_support::Check(opened == input, "a text deciphers to itself");
    ReadAll(opened);
    return 0;
}
