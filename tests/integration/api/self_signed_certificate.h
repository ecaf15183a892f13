#pragma once

#include <QString>

namespace vouchly::testing {

// Writes a fresh key and a certificate for 127.0.0.1 signed by that key itself, both PEM,
// so a test can serve HTTPS that no trust store vouches for.
void writeSelfSignedCertificate(const QString& certificatePath, const QString& keyPath);

} // namespace vouchly::testing
