/*
 * Encrypts and decrypts byte spans, text and files with AES-256-CBC. The work ends in a
 * CipherPass, fed once by RunOnce for data in memory or chunk by chunk in RunFile; a pass takes
 * its Feed calls first and then one Finish. The password overloads derive both key and IV through
 * DeriveKey, so the IV is not part of the output. Text becomes UTF-16LE before encryption and
 * Base64 after it, and decryption undoes these steps in reverse. A failed cipher step gives
 * nullopt or false.
 */
#include "framework/anim/EncDec.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <system_error>

namespace Corvane::Anim {
namespace {

using Bytes = EncDec::Bytes;
using Digest = std::array<std::uint8_t, 20>;

// Only a view: the text has to outlive the span.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Hashes a followed by b as one message, which spares callers a joined buffer.
Digest Sha1(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b = {}) {
    Digest out{};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned int size = 0;
    if (ctx && EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) == 1 &&
        EVP_DigestUpdate(ctx.get(), a.data(), a.size()) == 1 && EVP_DigestUpdate(ctx.get(), b.data(), b.size()) == 1)
        EVP_DigestFinal_ex(ctx.get(), out.data(), &size);
    return out;
}

// One pass through AES-256-CBC; output is appended to the caller's buffer.
class CipherPass {
public:
    CipherPass(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
        : ctx_(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
        // The cipher reads key and IV through bare pointers at fixed lengths, so both sizes are
        // tested before the call. A mismatch leaves ok_ false, and Feed and Finish then refuse.
        ok_ = ctx_ && key.size() == EncDec::KeySize && iv.size() == EncDec::IvSize &&
              EVP_CipherInit_ex(ctx_.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) == 1;
    }

    // Bytes short of a full block stay in the context until the next call, so input may be cut at
    // any point. When encrypting, feeding 10 bytes and then 10 more appends 0 and then 16.
    bool Feed(std::span<const std::uint8_t> in, Bytes& out) {
        constexpr std::size_t kPiece = 1 << 20;  // the cipher counts in int
        for (std::size_t at = 0; ok_ && at < in.size(); at += kPiece) {
            auto piece = in.subspan(at, std::min(kPiece, in.size() - at));
            std::size_t end = out.size();
            // An update can write more than it was given, because bytes held back earlier may
            // complete a block. The buffer is enlarged first, then cut to the written count, or to
            // its old end on failure.
            out.resize(end + piece.size() + kBlock);
            int written = 0;
            ok_ = EVP_CipherUpdate(ctx_.get(), out.data() + end, &written, piece.data(), static_cast<int>(piece.size())) == 1;
            out.resize(end + (ok_ ? static_cast<std::size_t>(written) : 0));
        }
        return ok_;
    }

    // Encryption adds 1 to 16 bytes of padding here, so 16 bytes of input become 32. Decryption
    // checks and strips the padding, which is where a wrong key or damaged data usually shows.
    bool Finish(Bytes& out) {
        if (!ok_) return false;
        std::size_t end = out.size();
        out.resize(end + kBlock);
        int written = 0;
        ok_ = EVP_CipherFinal_ex(ctx_.get(), out.data() + end, &written) == 1;
        out.resize(end + (ok_ ? static_cast<std::size_t>(written) : 0));
        return ok_;
    }

private:
    static constexpr std::size_t kBlock = 16;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx_;
    bool ok_ = false;
};

std::optional<Bytes> RunOnce(bool encrypt, std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                             std::span<const std::uint8_t> iv) {
    CipherPass pass(encrypt, key, iv);
    Bytes out;
    // Output is at most one block longer than the input, so this allocation also covers the spare
    // block that Feed and Finish ask for.
    out.reserve(data.size() + 16);
    if (!pass.Feed(data, out) || !pass.Finish(out)) return std::nullopt;
    return out;
}

std::optional<Bytes> RunWithPassword(bool encrypt, std::span<const std::uint8_t> data, std::string_view password) {
    EncDec::KeyAndIv k = EncDec::DeriveKey(password);
    return RunOnce(encrypt, data, k.key, k.iv);
}

// Writes to a neighbour of the target with ".part" added and renames it once everything is
// written, so a failure on the way leaves an existing target as it was.
bool RunFile(bool encrypt, const std::filesystem::path& in, const std::filesystem::path& out, std::string_view password) {
    std::ifstream input(in, std::ios::binary);
    if (!input) return false;
    std::filesystem::path partial = out;
    partial += ".part";
    bool ok = false;
    {
        // The enclosing block closes this stream before the rename or removal, which some
        // platforms refuse for an open file.
        std::ofstream output(partial, std::ios::binary | std::ios::trunc);
        EncDec::KeyAndIv k = EncDec::DeriveKey(password);
        CipherPass pass(encrypt, k.key, k.iv);
        std::array<char, 4096> chunk{};
        Bytes buffer;
        ok = static_cast<bool>(output);
        while (ok && input) {
            // A short last read puts the stream in a failed state, yet gcount still holds its
            // size: 5000 bytes arrive as 4096 and then 904.
            input.read(chunk.data(), chunk.size());
            auto got = static_cast<std::size_t>(input.gcount());
            buffer.clear();
            ok = pass.Feed({reinterpret_cast<const std::uint8_t*>(chunk.data()), got}, buffer);
            output.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
        }
        // The loop also stops on a read error; only end of file shows that the whole input was
        // taken in.
        ok = ok && input.eof();
        buffer.clear();
        ok = ok && pass.Finish(buffer);
        output.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
        // Pushes buffered bytes out, so that a full disk shows in the stream state tested next.
        output.flush();
        ok = ok && static_cast<bool>(output);
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(partial, out, ec);
    if (!ok || ec) std::filesystem::remove(partial, ec);
    return ok && !ec;
}

// A character's position is its six-bit value: encoding indexes the table, decoding searches it.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    // Three bytes form 24 bits, cut into four groups of six. The single byte 0x41 gives the values
    // 16 and 16 and then two fillers: "QQ==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kBase64[n & 63] : '=';
    }
    return out;
}

// Takes strict Base64 only: full groups of four, no blanks or line breaks. Empty text gives empty
// bytes.
std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    Bytes out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            // The filler counts only in the last places of the last group; elsewhere it is not
            // found in the table and the text is rejected.
            bool pad = c == '=' && i + 4 == text.size() && j >= 4 - padding;
            // The limit of 64 leaves out the table's terminator, so a zero character does not
            // match.
            const char* at = pad ? nullptr : std::char_traits<char>::find(kBase64, 64, c);
            if (!pad && !at) return std::nullopt;
            n = (n << 6) | static_cast<std::uint32_t>(pad ? 0 : at - kBase64);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        out.push_back(static_cast<std::uint8_t>(n));
    }
    // Each group gave three bytes, including zeros for fillers. "QQ==" gives 41 00 00 and is cut
    // by two to 41.
    out.resize(out.size() - padding);
    return out;
}

constexpr char32_t kReplacement = 0xFFFD;

// Malformed sequences become the replacement character.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation byte
        // or an impossible lead.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        // Checked before the loop, so a sequence cut off by the end of the text is not read past
        // it.
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (c >> 6) == 2;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // Rejects longer forms than needed (C0 80 would decode to 0, below the 0x80 that two bytes
        // require), values past the Unicode range and surrogates.
        ok = ok && cp >= kLeast[extra < 0 ? 0 : extra] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        out += ok ? cp : kReplacement;
        // After an error only one byte is skipped, so decoding resumes at the next: C3 28 gives a
        // replacement and then "(".
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

// Expects a code point in the Unicode range that is not a surrogate; FromUtf16Le sees to that.
// U+00E9 becomes C3 A9.
void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

Bytes ToUtf16Le(std::string_view text) {
    Bytes out;
    auto unit = [&out](char32_t u) {
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    };
    for (char32_t cp : DecodeUtf8(text)) {
        if (cp < 0x10000) {
            unit(cp);
        } else {
            // Code points above 0xFFFF take two units. For U+1F600 the remainder is 0xF600, giving
            // D83D and DE00, stored as 3D D8 00 DE.
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

// Unpaired surrogates become the replacement character; an odd byte count is not UTF-16.
std::optional<std::string> FromUtf16Le(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    auto unitAt = [&](std::size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
    std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        char32_t u = unitAt(i);
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // counts as unpaired.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) < 0xE000) {
            AppendUtf8(0x10000 + ((u - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00), out);
            ++i;
        } else {
            AppendUtf8(u >= 0xD800 && u < 0xE000 ? kReplacement : u, out);
        }
    }
    return out;
}

}  // namespace

// The same password must keep giving the same result: with another hash, salt, iteration count or
// block order, data encrypted earlier no longer opens.
EncDec::KeyAndIv EncDec::DeriveKey(std::string_view password) {
    Digest t = Sha1(AsBytes(password), Salt);
    Digest previous = t;
    for (int i = 2; i <= Iterations; ++i) {
        // With two or more iterations, previous ends one hash behind t. The final hash opens the
        // key material, while the blocks below build on previous.
        previous = t;
        t = Sha1(t);
    }
    Bytes derived(t.begin(), t.end());
    // A 32-byte key and a 16-byte IV need 48 bytes: the final hash gives 20, counters 1 and 2 give
    // 40 more, and the last 12 go unused. The counter is hashed as decimal text ahead of previous.
    for (int k = 1; derived.size() < KeySize + IvSize; ++k) {
        std::string counter = std::to_string(k);
        Digest block = Sha1(AsBytes(counter), previous);
        derived.insert(derived.end(), block.begin(), block.end());
    }
    KeyAndIv out{};
    std::copy_n(derived.begin(), KeySize, out.key.begin());
    std::copy_n(derived.begin() + KeySize, IvSize, out.iv.begin());
    return out;
}

std::optional<Bytes> EncDec::Encrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                                     std::span<const std::uint8_t> iv) {
    return RunOnce(true, data, key, iv);
}

std::optional<Bytes> EncDec::Decrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                                     std::span<const std::uint8_t> iv) {
    return RunOnce(false, data, key, iv);
}

std::optional<Bytes> EncDec::Encrypt(std::span<const std::uint8_t> data, std::string_view password) {
    return RunWithPassword(true, data, password);
}

std::optional<Bytes> EncDec::Decrypt(std::span<const std::uint8_t> data, std::string_view password) {
    return RunWithPassword(false, data, password);
}

// Encrypts the UTF-16LE form, so the result differs from encrypting the same text's UTF-8 bytes
// through the byte overload.
std::optional<std::string> EncDec::Encrypt(std::string_view clearText, std::string_view password) {
    auto sealed = RunWithPassword(true, ToUtf16Le(clearText), password);
    if (!sealed) return std::nullopt;
    return ToBase64(*sealed);
}

// Gives nullopt for malformed Base64, a failed cipher pass or an odd number of decrypted bytes.
std::optional<std::string> EncDec::Decrypt(std::string_view cipherText, std::string_view password) {
    auto bytes = FromBase64(cipherText);
    auto clear = bytes ? RunWithPassword(false, *bytes, password) : std::nullopt;
    if (!clear) return std::nullopt;
    return FromUtf16Le(*clear);
}

// The file's bytes go in unchanged and the output is raw cipher data, without the text overload's
// UTF-16 and Base64 steps.
bool EncDec::Encrypt(const std::filesystem::path& fileIn, const std::filesystem::path& fileOut, std::string_view password) {
    return RunFile(true, fileIn, fileOut, password);
}

bool EncDec::Decrypt(const std::filesystem::path& fileIn, const std::filesystem::path& fileOut, std::string_view password) {
    return RunFile(false, fileIn, fileOut, password);
}

}  // namespace Corvane::Anim
