/*
 * Makes or reuses a self-signed TLS server certificate and key in a directory. An existing
 * cert.pem and key.pem are kept unless the certificate is marked as an authority. Otherwise a
 * P-256 key and a version 3 certificate are made: random positive serial, start backdated one
 * minute, localhost names, server-only usage, signed with SHA-256. Both are then written as PEM,
 * the key file private to its owner. OpenSSL objects are held in unique_ptrs with their free
 * functions, and each failing step throws std::runtime_error through check.
 */
#include "http/tls_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace devserver {

namespace {

// 825 days in seconds: 825 × 86400 = 71280000.
constexpr long validSeconds = 825L * 24 * 60 * 60;

// A deleter that calls the given OpenSSL free function, so Owned objects are released on every
// path, including when check throws.
template <auto Free> struct Freer {
    template <typename T> void operator()(T* pointer) const { Free(pointer); }
};
template <typename T, auto Free> using Owned = std::unique_ptr<T, Freer<Free>>;

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("cannot make the TLS certificate: ") + what);
}

void addExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Subject and issuer certificate are the same one, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    check(extension && X509_add_ext(certificate, extension.get(), -1) == 1, "extension");
}

void writePem(const std::filesystem::path& path, bool secret, auto write)
{
    if (secret) {
        // Created empty and private first, so the key is never readable by others.
        std::FILE* touch = std::fopen(path.c_str(), "w");
        check(touch != nullptr, "key file");
        std::fclose(touch);
        // replace sets exactly owner read and write, dropping any other bits an existing file had.
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace);
    }
    // Reopening with "w" truncates the file but keeps the permissions just set.
    std::FILE* file = std::fopen(path.c_str(), "w");
    check(file != nullptr, "file");
    // The PEM writers return 1 on success; the file is closed before both results are checked.
    const bool written = write(file) == 1;
    check(std::fclose(file) == 0 && written, "write");
}

// Older servers made their certificate a CA: trusted as such, its key could vouch for any site.
bool isCertificateAuthority(const std::filesystem::path& file)
{
    std::FILE* in = std::fopen(file.c_str(), "r");
    if (in == nullptr)
        return false;
    Owned<X509, X509_free> certificate(PEM_read_X509(in, nullptr, nullptr, nullptr));
    std::fclose(in);
    // A missing or unparsable file counts as not an authority, so an existing pair is then kept as
    // it is.
    return certificate && X509_check_ca(certificate.get()) != 0;
}

} // namespace

TlsFiles ensureSelfSignedCertificate(const std::filesystem::path& dir)
{
    const TlsFiles files{dir / "cert.pem", dir / "key.pem"};
    // If either file is missing, or the certificate is an authority, both are made again.
    if (std::filesystem::exists(files.certificate) && std::filesystem::exists(files.key)
        && !isCertificateAuthority(files.certificate))
        return files;
    std::filesystem::create_directories(dir);

    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key");
    Owned<X509, X509_free> certificate(X509_new());
    check(certificate != nullptr, "certificate");
    // The value 2 means X.509 version 3, which extensions require.
    X509_set_version(certificate.get(), 2);
    unsigned char serial[16];
    check(RAND_bytes(serial, sizeof serial) == 1, "serial");
    // Clearing the top bit keeps the serial positive, as a DER integer with that bit set reads as
    // negative.
    serial[0] &= 0x7f;
    Owned<BIGNUM, BN_free> serialNumber(BN_bin2bn(serial, sizeof serial, nullptr));
    check(serialNumber && BN_to_ASN1_INTEGER(serialNumber.get(), X509_get_serialNumber(certificate.get())),
          "serial");
    // Starts a minute in the past, so a client whose clock is slightly behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), validSeconds);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("quelm-devserver localhost"), -1, -1, 0);
    // Self-signed: the issuer name is the subject name.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // A server's own certificate, not an authority: trusting this file trusts this server only.
    addExtension(certificate.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate.get(), NID_key_usage, "critical,digitalSignature");
    addExtension(certificate.get(), NID_ext_key_usage, "serverAuth");
    addExtension(certificate.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
    check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");

    writePem(files.key, true, [&](std::FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    writePem(files.certificate, false, [&](std::FILE* file) { return PEM_write_X509(file, certificate.get()); });
    return files;
}

} // namespace devserver
