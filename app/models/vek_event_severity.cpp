/*
 * Maps each event severity to its JSON name and back through one shared name table.
 */
#include "models/vek_event_severity.h"

#include "models/enum_names.h"

using namespace Qt::StringLiterals;

namespace vouchly::models {

namespace {
// The names follow the enum's order, starting with Information. The static_assert below stops the
// build if a severity is added after Critical without raising the count.
const EnumNames<VekEventSeverity, 4>& severityNames() {
    static const EnumNames<VekEventSeverity, 4> names({
        u"Information"_s,
        u"Warning"_s,
        u"Error"_s,
        u"Critical"_s,
    });
    return names;
}
} // namespace

static_assert(std::size_t(VekEventSeverity::Critical) + 1 == 4, "one name per severity");

QString vekEventSeverityName(VekEventSeverity severity) {
    return severityNames().nameOf(severity);
}

std::optional<VekEventSeverity> vekEventSeverityFromName(const QString& name) {
    return severityNames().valueOf(name);
}

} // namespace vouchly::models
