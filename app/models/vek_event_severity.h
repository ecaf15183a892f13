#pragma once

#include <QString>

#include <optional>

namespace vouchly::models {

// The outcome class of an event, in this order.
enum class VekEventSeverity {
    Information,
    Warning,
    Error,
    Critical,
};

// The severity's JSON string, which is its name ("Warning").
QString vekEventSeverityName(VekEventSeverity severity);
// Only the four names, exactly as spelled; anything else is no severity.
std::optional<VekEventSeverity> vekEventSeverityFromName(const QString& name);

} // namespace vouchly::models
