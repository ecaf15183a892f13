/*
 * Parses the service's ISO 8601 time texts into a Timestamp and writes them back. Each thread has
 * one compiled pattern, and its named groups supply the date, the time, the fraction and the zone.
 * These are turned into a QDateTime plus the microsecond remainder that QDateTime cannot hold.
 */
#include "models/timestamp.h"

#include <QRegularExpression>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace vouchly::models {

namespace {

// A group that is not matched is empty, and capturedNumber reads it as 0, so "2024-05-01" on its
// own gives midnight.
const QRegularExpression& iso8601Pattern() {
    // One per thread: the sealing and extraction workers may read records too.
    thread_local const QRegularExpression pattern(
        uR"(^(?<year>\d{4})-?(?<month>\d{2})-?(?<day>\d{2}))"
        uR"((?:[Tt ](?<hour>\d{2})(?::?(?<minute>\d{2})(?::?(?<second>\d{2})(?:[.,](?<fraction>\d+))?)?)?)"
        uR"((?<zone>[Zz]|(?<sign>[+-])(?<offsetHours>\d{2})(?::?(?<offsetMinutes>\d{2}))?)?)?$)"_s);
    return pattern;
}

int capturedNumber(const QRegularExpressionMatch& match, QStringView name) {
    return match.capturedView(name).toInt(); // an absent part reads as 0
}

// The fraction's first six digits as microseconds: "5" is 500000, "1234567" is 123456.
int fractionMicroseconds(QStringView digits) {
    // Example: "05" stays "05", is padded to "050000" and gives 50000 microseconds.
    const QString six = digits.left(6).toString().leftJustified(6, u'0');
    return six.toInt();
}

} // namespace

std::optional<Timestamp> Timestamp::parseIso8601(const QString& text) {
    const QRegularExpressionMatch match = iso8601Pattern().match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(capturedNumber(match, u"year"), capturedNumber(match, u"month"),
                     capturedNumber(match, u"day"));
    // The microseconds are split below: microseconds / 1000 is the millisecond for QTime and
    // microseconds % 1000 is the remainder kept in extraMicroseconds, so 123456 gives 123 ms and
    // 456.
    const int microseconds = fractionMicroseconds(match.capturedView(u"fraction"));
    const QTime time(capturedNumber(match, u"hour"), capturedNumber(match, u"minute"),
                     capturedNumber(match, u"second"), microseconds / 1000);
    // The pattern only checks digit counts, so a month of 13 or an hour of 25 is rejected here.
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    if (match.capturedView(u"zone").isEmpty()) {
        return Timestamp(QDateTime(date, time, Qt::LocalTime), microseconds % 1000);
    }
    const int offsetMinutes =
        capturedNumber(match, u"offsetHours") * 60 + capturedNumber(match, u"offsetMinutes");
    const int offsetSign = match.capturedView(u"sign") == u"-" ? -1 : 1;
    // Subtracting the offset gives UTC: "10:00+02:00" becomes 08:00 UTC and "10:00-0130" becomes
    // 11:30 UTC. With "Z" both offset groups are empty, so the offset is 0.
    const QDateTime utc = QDateTime(date, time, Qt::UTC).addSecs(-qint64(offsetSign) * offsetMinutes * 60);
    return Timestamp(utc, microseconds % 1000);
}

QString Timestamp::toIso8601() const {
    const bool local = dateTime.timeSpec() == Qt::LocalTime;
    // Any zone other than local time is converted to UTC before its fields are read, which makes
    // the "Z" appended below correct for it.
    const QDateTime shown = local ? dateTime : dateTime.toUTC();
    const QDate date = shown.date();
    const QTime time = shown.time();
    QString text = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03d", date.year(), date.month(),
                                     date.day(), time.hour(), time.minute(), time.second(), time.msec());
    if (extraMicroseconds != 0) {
        // The three extra digits follow the milliseconds directly, so ".123" plus "456" gives
        // ".123456".
        text += QString::asprintf("%03d", extraMicroseconds);
    }
    if (!local) {
        text += u'Z';
    }
    return text;
}

} // namespace vouchly::models
