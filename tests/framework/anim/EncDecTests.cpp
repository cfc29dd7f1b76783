/*
 * Tests EncDec, which encrypts bytes, text and files with a password or with a ready key and IV.
 * The password forms go through DeriveKey, and the tests cross-check the forms: password against
 * key, file against memory, and text against bytes. Results are also compared with fixed values,
 * so a change in derivation, padding or text encoding shows up even if encrypting and decrypting
 * still match each other. Failures come back as an empty optional or false.
 */
#include "framework/anim/EncDec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <string>
#include <vector>

namespace Corvane::Anim {
namespace {

using Bytes = EncDec::Bytes;

// Two lower-case digits per byte, high half first, so 0x0a gives "0a".
std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) out += {kDigits[b >> 4], kDigits[b & 15]};
    return out;
}

// Repeatable filler that wraps at 256: it starts 3, 10, 17, and index 37 gives 262 - 256 = 6.
Bytes Sequence(std::size_t size) {
    Bytes out(size);
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return out;
}

// Computed independently of this code, so the packing tool and the game cannot drift apart.
TEST(EncDec, PasswordKeysAreFixedByTheDerivation) {
    struct Case {
        const char* password;
        const char* key;
        const char* iv;
    };
    // Keys are 32 bytes and IVs 16, written as 64 and 32 hex digits. If these values change, data
    // encrypted earlier no longer opens with the same password.
    const std::vector<Case> cases = {
        {"58213977", "4f52cd64ab46d9f8285900aa2bcdf7e294d12e35e2601d5a95abe72b4c4d80ab", "663f993dbe8ffa4b80b000841ab5da06"},
        {"password", "1aad3a35b3631871b864325edc553c6b410d9451bfddd752d358c4ea76daa56d", "75b484a117f022eccc41c6c97651558d"},
        {"", "061aecd4a8ca6a42bd473562c727f4c5fbf16da119e9bf77c52fc18f1f900a12", "d6f7404f4b347b64b2a1dad7acb54deb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        EncDec::KeyAndIv k = EncDec::DeriveKey(c.password);
        EXPECT_EQ(Hex(k.key), c.key);
        EXPECT_EQ(Hex(k.iv), c.iv);
    }
    std::string clear = "Ki Clash";
    // The 8 bytes are padded to one block of 16, hence 32 hex digits. The result can be fixed
    // because key and IV depend on the password alone.
    auto sealed = EncDec::Encrypt(Bytes(clear.begin(), clear.end()), "password");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(Hex(*sealed), "815157a55efb0df1e0434b7603002a1e");
}

TEST(EncDec, BytesRoundTripAndAWrongPasswordFailsCleanly) {
    // Sizes on both sides of the 16-byte block, and one past 4096. 15 bytes seal to 16, but 16
    // bytes seal to 32, since a full block gets a whole block of padding.
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 4097u}) {
        SCOPED_TRACE(size);
        Bytes clear = Sequence(size);
        auto sealed = EncDec::Encrypt(clear, "58213977");
        ASSERT_TRUE(sealed);
        EXPECT_EQ(sealed->size(), (size / 16 + 1) * 16);  // padding always adds a block part
        EXPECT_EQ(EncDec::Decrypt(*sealed, "58213977"), clear);
        EXPECT_EQ(EncDec::Decrypt(*sealed, "58213978"), std::nullopt);

        EncDec::KeyAndIv k = EncDec::DeriveKey("58213977");
        // The password form must equal deriving the key first and passing it in.
        EXPECT_EQ(EncDec::Encrypt(clear, k.key, k.iv), sealed);
        EXPECT_EQ(EncDec::Decrypt(*sealed, k.key, k.iv), clear);
    }
}

// 40 bytes seal to 48. Cutting one leaves 47, which is not a whole number of blocks; changing the
// last block spoils the padding; and empty input lacks the one block that even empty data seals
// to.
TEST(EncDec, DamagedDataAndBadKeysFail) {
    auto sealed = *EncDec::Encrypt(Sequence(40), "pw");
    Bytes truncated(sealed.begin(), sealed.end() - 1);
    Bytes lastBlockFlipped = sealed;
    lastBlockFlipped.back() ^= 0x5a;
    EXPECT_EQ(EncDec::Decrypt(truncated, "pw"), std::nullopt);
    EXPECT_EQ(EncDec::Decrypt(lastBlockFlipped, "pw"), std::nullopt);
    EXPECT_EQ(EncDec::Decrypt(Bytes{}, "pw"), std::nullopt);
    // The key must have 32 bytes and the IV 16. Each call below gets one of them a byte short and
    // must return nothing.
    Bytes shortKey(31), iv(16), key(32), shortIv(15);
    EXPECT_EQ(EncDec::Encrypt(Sequence(4), shortKey, iv), std::nullopt);
    EXPECT_EQ(EncDec::Decrypt(sealed, key, shortIv), std::nullopt);
}

TEST(EncDec, TextTravelsAsUtf16InBase64) {
    const std::string text = "Ki \xE2\x9A\xA1 \xF0\x9D\x84\x9E";  // a BMP character and one beyond it
    auto sealed = EncDec::Encrypt(text, std::string_view("pw"));
    ASSERT_TRUE(sealed);
    EXPECT_EQ(EncDec::Decrypt(*sealed, std::string_view("pw")), text);
    EXPECT_EQ(EncDec::Decrypt(*sealed, std::string_view("other")), std::nullopt);
    EXPECT_EQ(EncDec::Decrypt(std::string_view("not base64!"), std::string_view("pw")), std::nullopt);
    // Five characters, while Base64 text comes in groups of four.
    EXPECT_EQ(EncDec::Decrypt(std::string_view("QUJD="), std::string_view("pw")), std::nullopt);

    // The clear bytes under the Base64 are UTF-16 little-endian, surrogate pair included.
    auto clearOfEmpty = EncDec::Encrypt(std::string_view(""), std::string_view("pw"));
    ASSERT_TRUE(clearOfEmpty);
    EXPECT_EQ(clearOfEmpty->size(), 24u);  // one padded block as Base64
    const std::string expectedUtf16 = "SwBpACAAoSYgADTYHt0=";  // the same text, encoded independently
    std::string b64 = *sealed;
    EXPECT_EQ(b64.size() % 4, 0u);
    EncDec::KeyAndIv k = EncDec::DeriveKey("pw");
    // Decrypt the Base64 by hand through the byte form and compare with the expected UTF-16.
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Gathers 6 bits per character and emits a byte once 8 or more are waiting: four characters
    // leave 0 bits over and give 3 bytes. Bits already used drop off the top of the unsigned
    // value. Characters must be from the alphabet, as find is not checked.
    auto decode = [](const std::string& s) {
        Bytes out;
        std::uint32_t bits = 0;
        int count = 0;
        for (char ch : s) {
            if (ch == '=') break;
            bits = (bits << 6) | static_cast<std::uint32_t>(std::string_view(kAlphabet).find(ch));
            if ((count += 6) >= 8) out.push_back(static_cast<std::uint8_t>(bits >> (count -= 8)));
        }
        return out;
    };
    // The text is 7 UTF-16 units, the last two a surrogate pair, so both sides hold 14 bytes.
    EXPECT_EQ(EncDec::Decrypt(decode(b64), k.key, k.iv), decode(expectedUtf16));
}

TEST(EncDec, FilesStreamThroughAndAFailureLeavesNoOutput) {
    // The process id keeps test runs at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("encdec_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Bytes clear = Sequence(10000);  // several 4096-byte chunks
    {
        // The temporary stream closes at the end of this statement, so the data is on file before
        // Encrypt reads it.
        std::ofstream(dir / "clear.bin", std::ios::binary).write(reinterpret_cast<const char*>(clear.data()), 10000);
    }
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    ASSERT_TRUE(EncDec::Encrypt(dir / "clear.bin", dir / "sealed.bin", "pw"));
    // 10000 bytes are two full chunks and 1808 more. Matching the in-memory result shows that
    // chunk borders leave no trace in the output.
    EXPECT_EQ(read(dir / "sealed.bin"), EncDec::Encrypt(clear, "pw"));
    ASSERT_TRUE(EncDec::Decrypt(dir / "sealed.bin", dir / "back.bin", "pw"));
    EXPECT_EQ(read(dir / "back.bin"), clear);

    // Output under the final name or with ".part" added must not remain after a failed decryption,
    // so a caller never finds a half-written file.
    EXPECT_FALSE(EncDec::Decrypt(dir / "sealed.bin", dir / "wrong.bin", "other"));
    EXPECT_FALSE(std::filesystem::exists(dir / "wrong.bin"));
    EXPECT_FALSE(std::filesystem::exists(dir / "wrong.bin.part"));
    EXPECT_FALSE(EncDec::Encrypt(dir / "missing.bin", dir / "out.bin", "pw"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out.bin"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Corvane::Anim
