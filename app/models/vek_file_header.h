#pragma once

#include <QByteArray>
#include <QString>

namespace vouchly::models {

// The fixed-size JSON header at the start of every container file. The file carries no
// keys and no table of objects; the header only names the container and its server.
struct VekFileHeader {
    static constexpr qsizetype Size = 4096;

    QString magicNumber = QStringLiteral("ORNVEK");
    QString version = QStringLiteral("1.0");
    QString metadata;
    QString vekId;
    QString serverUrl;

    // The 4096-byte block: compact UTF-8 JSON followed by 0x00 filler. When the JSON is
    // too long, the last character of `metadata` is dropped once; if that does not help,
    // throws std::out_of_range.
    QByteArray toBytes() const;

    // Reads a header block. Throws std::invalid_argument("Invalid Header") when the block
    // is not exactly 4096 bytes, and std::runtime_error when the text is not a JSON object
    // or a field holds something other than a text. Only printable ASCII survives reading.
    static VekFileHeader parse(const QByteArray& bytes);

    bool operator==(const VekFileHeader&) const = default;
};

} // namespace vouchly::models
