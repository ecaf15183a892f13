#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vouchly::models {

// A point in time as the service's records carry it. QDateTime stops at milliseconds while
// the service's ISO 8601 texts may carry microseconds, so the three digits below the
// millisecond ride along here and a value read and written back keeps them.
//
// `dateTime` is a UTC time (the text had "Z" or an offset) or a local time (the text had no
// zone); a null `dateTime` is no time at all and is written as JSON null.
struct Timestamp {
    QDateTime dateTime;
    int extraMicroseconds = 0; // 0..999, added to dateTime's millisecond

    Timestamp() = default;
    // Implicit, so that code working with QDateTime can assign one directly.
    Timestamp(QDateTime dateTime, int extraMicroseconds = 0)
        : dateTime(std::move(dateTime)), extraMicroseconds(extraMicroseconds) {}

    bool isNull() const { return dateTime.isNull(); }

    // Accepts a calendar date ("2024-05-01" or "20240501"), optionally followed by "T" or a
    // space and a time of day ("10", "10:00", "10:00:00", "10:00:00.123456", separators
    // optional), optionally followed by "Z" or an offset ("+02:00", "+0200", "+02").
    // Fraction digits beyond the microsecond are dropped. Returns nothing for any other text.
    static std::optional<Timestamp> parseIso8601(const QString& text);

    // "2024-05-01T08:00:00.000Z": milliseconds always, microseconds only when not zero,
    // "Z" for UTC and no zone for a local time. A time with any other zone is written as
    // the same instant in UTC.
    QString toIso8601() const;

    friend bool operator==(const Timestamp&, const Timestamp&) = default;
};

} // namespace vouchly::models
