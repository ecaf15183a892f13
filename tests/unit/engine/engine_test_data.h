/*
 * Helpers for the engine tests. They make deterministic pseudo-random bytes from an mt19937 seed
 * and write or read whole files, throwing std::runtime_error on failure.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <random>

namespace vouchly::testing {

// Deterministic bytes of the given length: the same seed gives the same data.
inline QByteArray pseudoRandomBytes(qsizetype length, unsigned seed = 7) {
    std::mt19937 generator(seed);
    QByteArray bytes(length, Qt::Uninitialized);
    for (char& byte : bytes) {
        // Keeps the low 8 bits of each 32-bit output.
        byte = static_cast<char>(generator() & 0xFF);
    }
    return bytes;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write test file " + path.toStdString());
    }
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read test file " + path.toStdString());
    }
    return file.readAll();
}

} // namespace vouchly::testing
