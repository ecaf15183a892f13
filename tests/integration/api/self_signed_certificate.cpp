/*
 * Creates a P-256 key with OpenSSL, builds an X.509 certificate around it, signs it with the same
 * key and writes both as PEM files. OpenSSL objects are held in Owned, a unique_ptr whose deleter
 * calls the matching free function, so they are released on every path, including thrown errors.
 * check turns any failed step into a runtime_error.
 */
#include "self_signed_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace vouchly::testing {

namespace {
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

void check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("self-signed certificate: ") + what);
    }
}

// The file is closed before the write result is checked, so a failed write leaves no open handle.
// The PEM_write functions report success as 1.
void writePem(const QString& path, const std::function<int(FILE*)>& write) {
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    check(file != nullptr, "cannot create a PEM file");
    const int written = write(file);
    std::fclose(file);
    check(written == 1, "cannot write a PEM file");
}
} // namespace

void writeSelfSignedCertificate(const QString& certificatePath, const QString& keyPath) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key generation failed");

    const Owned<X509, X509_free> certificate(X509_new());
    check(certificate != nullptr, "X509_new failed");
    // The version value 2 means X.509 v3, because the field counts from zero.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Setting the issuer to the subject, together with signing by the certificate's own key, makes
    // the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signing failed");

    writePem(certificatePath, [&](FILE* file) { return PEM_write_X509(file, certificate.get()); });
    writePem(keyPath, [&](FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

} // namespace vouchly::testing
