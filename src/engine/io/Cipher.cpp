/*
 * Encrypts and decrypts whole buffers with AES-128 in CBC mode through OpenSSL. Both directions
 * share Run, which checks sizes, sets up a context, feeds the input in one update and lets the
 * final step handle the padding. Failures are thrown as CipherError, and no partial output is
 * returned.
 */
#include "engine/io/Cipher.h"

#include <climits>
#include <memory>

#include <openssl/evp.h>

namespace engine {

namespace {

// The values are the ones EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// Lets unique_ptr free the context on every way out of Run, including the throws.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// OpenSSL gets bare pointers and reads 16 bytes from each, so a shorter span would be read past
// its end.
void CheckSizes(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != Cipher::KEY_SIZE)
        throw CipherError("cipher key must be 16 bytes, not " + std::to_string(key.size()));
    if (iv.size() != Cipher::IV_SIZE)
        throw CipherError("cipher vector must be 16 bytes, not " + std::to_string(iv.size()));
}

Bytes Run(Direction direction, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
          std::span<const std::uint8_t> input) {
    CheckSizes(key, iv);
    // Leaves room for one more block, so the output length still fits an int.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - Cipher::BLOCK_SIZE)
        throw CipherError("cipher input too large");

    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context) throw CipherError("cannot create cipher context");
    // Padding is on by default: PKCS7 over 16-byte blocks.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                          static_cast<int>(direction)) != 1)
        throw CipherError("cannot start cipher");

    // Padding adds 1 to 16 bytes: 20 bytes of plain text become 32, and 16 also become 32.
    Bytes output(input.size() + Cipher::BLOCK_SIZE);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        throw CipherError("cipher update failed");
    int finished = 0;
    // Writes behind what the update produced. Decrypting those 32 bytes, the update gives 16 and
    // holds back the last block; this step strips its padding and adds the remaining 4.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finished) != 1)
        throw CipherError("cipher text does not end in valid padding");
    output.resize(static_cast<std::size_t>(written + finished));
    return output;
}

} // namespace

Bytes Cipher::Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                      std::span<const std::uint8_t> plain) {
    return Run(Direction::Encrypt, key, iv, plain);
}

Bytes Cipher::Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                      std::span<const std::uint8_t> cipherText) {
    // Checked here so that a truncated file reads as what it is, not as a padding fault.
    CheckSizes(key, iv);
    // Even an empty plain text encrypts to one full block of padding, so empty cipher text cannot
    // come from Encrypt.
    if (cipherText.empty() || cipherText.size() % BLOCK_SIZE != 0)
        throw CipherError("cipher text length " + std::to_string(cipherText.size()) +
                          " is not a positive multiple of 16");
    return Run(Direction::Decrypt, key, iv, cipherText);
}

} // namespace engine
