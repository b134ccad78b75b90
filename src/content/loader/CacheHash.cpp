/*
 * Hashes text with OpenSSL and writes the digest as Base64; GetHash then swaps single characters
 * in place, so the name keeps its length.
 */
#include "content/loader/CacheHash.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace mibble::content {

std::string Md5Base64(std::string_view text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    // Four characters for every three bytes begun, plus a closing zero that `written` leaves out.
    // The 16 bytes of an MD5 give 24 characters, the last two being "==".
    unsigned char encoded[4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1];
    int written = EVP_EncodeBlock(encoded, digest, static_cast<int>(length));
    return std::string(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
}

std::string GetHash(std::string_view relativePath)
{
    std::string hash = Md5Base64(relativePath);
    for (char& c : hash) {
        if (c == '/')
            c = '1';
        else if (c == '+')
            c = '2';
    }
    return hash;
}

} // namespace mibble::content
