/*
 * Converts between system_clock time points, epoch milliseconds and ISO 8601 text. formatIsoUtc
 * always writes UTC with exactly three fraction digits. parseIso8601 matches the whole text
 * against one regex and reads the fields as a UTC calendar time through timegm. It then adds the
 * fraction and subtracts any zone offset, so every result is a UTC instant.
 */
#include "server/time_format.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <regex>

namespace vouchly::service {

std::int64_t toMillis(TimePoint time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

TimePoint fromMillis(std::int64_t millis) { return TimePoint(std::chrono::milliseconds(millis)); }

std::string formatIsoUtc(TimePoint time) {
    const std::int64_t millis = toMillis(time);
    // Floor division, so the millisecond field stays in 0..999 for times before the epoch: -1500
    // ms gives (-1500 - 999) / 1000 = -2 seconds and a remainder of 500.
    const std::int64_t seconds = millis >= 0 ? millis / 1000 : (millis - 999) / 1000;
    const std::time_t whole = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&whole, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(millis - seconds * 1000));
    return text;
}

std::optional<TimePoint> parseIso8601(std::string_view text) {
    // Compiled once. Group 7 is the fraction of up to nine digits; group 8 is the zone, "Z" or an
    // offset with or without a colon.
    static const std::regex pattern(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,9}))?(Z|[+-]\d{2}:?\d{2})?$)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(text.begin(), text.end(), match, pattern)) {
        return std::nullopt;
    }
    auto number = [&](int group) { return std::stoi(match[group].str()); };
    std::tm parts{};
    parts.tm_year = number(1) - 1900;
    parts.tm_mon = number(2) - 1;
    parts.tm_mday = number(3);
    parts.tm_hour = number(4);
    parts.tm_min = number(5);
    parts.tm_sec = number(6);
    // A seconds value of 60 passes, for a leap second. A day past the month's end is not rejected
    // here.
    if (parts.tm_mon > 11 || parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23 || parts.tm_min > 59 ||
        parts.tm_sec > 60) {
        return std::nullopt;
    }
    std::int64_t millis = static_cast<std::int64_t>(timegm(&parts)) * 1000;
    if (match[7].matched) {
        std::string fraction = match[7].str();
        // Keeps milliseconds only, padding or cutting without rounding: "5" becomes "500" and
        // "123456" becomes "123".
        fraction.resize(3, '0');
        millis += std::stoi(fraction);
    }
    if (match[8].matched && match[8].str() != "Z") {
        std::string offset = match[8].str();
        const int sign = offset[0] == '-' ? -1 : 1;
        // "+05:30" becomes "+0530", which is 330 minutes. Local time minus the offset is UTC, so
        // 330 * 60000 ms is subtracted; a "-" offset adds it instead.
        offset.erase(std::remove(offset.begin(), offset.end(), ':'), offset.end());
        const int minutes = std::stoi(offset.substr(1, 2)) * 60 + std::stoi(offset.substr(3, 2));
        millis -= sign * static_cast<std::int64_t>(minutes) * 60000;
    }
    return fromMillis(millis);
}

} // namespace vouchly::service
