#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vouchly::service {

using TimePoint = std::chrono::system_clock::time_point;

std::int64_t toMillis(TimePoint time);
TimePoint fromMillis(std::int64_t millis);
// "2025-01-01T08:00:00.000Z": UTC with milliseconds.
std::string formatIsoUtc(TimePoint time);
// Accepts "YYYY-MM-DDTHH:MM:SS" with optional fraction and "Z" or a numeric offset;
// a text without a zone is taken as UTC.
std::optional<TimePoint> parseIso8601(std::string_view text);

} // namespace vouchly::service
