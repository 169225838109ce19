#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/error.h"

struct ssl_ctx_st;

/// An object that OpenSSL made, and frees with `free`. Throws if it could not make one.
template <class T, class Free>
std::shared_ptr<T> Own(T* made, Free free) {
    Require(made, "OpenSSL could not make an object");
    return {made, free};
}

/// The server's end of TLS, with a key of its own and a certificate made out to each of `names` (addresses
/// or host names) by an authority of `authority`, which no other certificate shares, as no two real
/// authorities do. The certificate is written into `file`.
std::shared_ptr<ssl_ctx_st> ServerContext(const std::vector<std::string>& names, const std::string& authority,
                                          const std::filesystem::path& file);

/// Puts a copy of the certificate in `file` into a folder of authorities, under the name by which it is
/// looked for there.
void CopyCertificate(const std::filesystem::path& file, const std::filesystem::path& authorities);
