#pragma once

#include <memory>

#include "engine/system/https.h"
#include "engine/system/https_driver.h"

struct x509_store_st;

namespace Https {

/// The certificate authorities that a request trusts, read into memory once and handed to each secure
/// connection. The library would read a bundle again at each handshake, tens of milliseconds inside a frame,
/// unless it came alone; so the first request, which the frame waits for anyway, reads them here, whatever
/// becomes of it.
using Authorities = std::shared_ptr<x509_store_st>;

/// The run's own certificate alone, or else the system's: the bundle and the folder that the environment
/// names, or else those that the library was built with. Read once for as long as those places stay the
/// same. A bundle that is missing or unreadable vouches for nobody; a folder is read a file at a time, as a
/// handshake needs one.
Authorities TrustedAuthorities(const NetworkSettings& settings);

/// Makes `transfer` trust `authorities`, and them alone, which must outlive it.
void Trust(Transfer& transfer, const Authorities& authorities);

}  // namespace Https
