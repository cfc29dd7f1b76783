#pragma once
// AES-256 in CBC mode with PKCS #7 padding, keyed directly or from a password, for data stored encrypted
// (the skeleton files). Every member returns nothing (or false) when the cipher fails, for example on a wrong
// password or damaged data; nothing is thrown.
//
// Password keys: PBKDF1 over SHA-1 with 100 iterations on the password's UTF-8 bytes and the 13-byte Salt,
// continued past one hash as block 0 = T(100), block k = SHA-1(decimal text of k || T(99)) for k >= 1, where
// T(1) = SHA-1(password || salt) and T(i) = SHA-1(T(i - 1)). Of the 48 bytes, the first 32 are the key and
// the next 16 the initialisation vector.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Anim {

class EncDec {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::array<std::uint8_t, 13> Salt = {0x5a, 0x3c, 0x91, 0xe0, 0x7d, 0x2b, 0xf4,
                                                          0x88, 0x66, 0xa1, 0xc3, 0x09, 0x4e};
    static constexpr int Iterations = 100;
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = 16;

    struct KeyAndIv {
        std::array<std::uint8_t, KeySize> key;
        std::array<std::uint8_t, IvSize> iv;
    };
    static KeyAndIv DeriveKey(std::string_view password);

    // The key must be 32 bytes and the vector 16.
    static std::optional<Bytes> Encrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                                        std::span<const std::uint8_t> iv);
    static std::optional<Bytes> Decrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                                        std::span<const std::uint8_t> iv);

    static std::optional<Bytes> Encrypt(std::span<const std::uint8_t> data, std::string_view password);
    static std::optional<Bytes> Decrypt(std::span<const std::uint8_t> data, std::string_view password);

    // Text as UTF-16 little-endian bytes, the cipher text as Base64.
    static std::optional<std::string> Encrypt(std::string_view clearText, std::string_view password);
    static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view password);

    // Streams a file through the cipher in 4096-byte chunks. The output appears only when the whole input
    // went through; a failure leaves no partial file behind.
    static bool Encrypt(const std::filesystem::path& fileIn, const std::filesystem::path& fileOut,
                        std::string_view password);
    static bool Decrypt(const std::filesystem::path& fileIn, const std::filesystem::path& fileOut,
                        std::string_view password);
};

}  // namespace Corvane::Anim
