#pragma once

#include <filesystem>

namespace devserver {

struct TlsFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

// The certificate and key in `dir` (cert.pem, key.pem), made first when missing: a self-signed
// server certificate for localhost, 127.0.0.1 and ::1 (no certificate authority), so clients can
// trust this one file for this server alone. A pair made as an authority by an older server is
// made again. The key is readable by its owner only. Throws std::runtime_error when they cannot be
// made.
TlsFiles ensureSelfSignedCertificate(const std::filesystem::path& dir);

} // namespace devserver
