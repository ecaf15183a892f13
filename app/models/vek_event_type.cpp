/*
 * Maps each event type to its JSON name and back; a name the table gives no value for falls back
 * to Unknown.
 */
#include "models/vek_event_type.h"

#include "models/enum_names.h"

using namespace Qt::StringLiterals;

namespace vouchly::models {

namespace {
// The names are listed in the enum's order, starting with Unknown. The static_assert below fails
// if a type is appended after LicenseSigned without growing the table to match.
const EnumNames<VekEventType, 13>& typeNames() {
    static const EnumNames<VekEventType, 13> names({
        u"Unknown"_s,
        u"CounterUpdate"_s,
        u"MetaDataUpdate"_s,
        u"KeyAccess"_s,
        u"VekDownload"_s,
        u"VekHeaderDownload"_s,
        u"VekCreated"_s,
        u"VekRegistered"_s,
        u"VekAccess"_s,
        u"OwnershipChanged"_s,
        u"SharedUserChanged"_s,
        u"LicenseUpdated"_s,
        u"LicenseSigned"_s,
    });
    return names;
}
} // namespace

static_assert(std::size_t(VekEventType::LicenseSigned) + 1 == 13, "one name per type");

QString vekEventTypeName(VekEventType type) {
    return typeNames().nameOf(type);
}

VekEventType vekEventTypeFromName(const QString& name) {
    // A name the table gives no value for yields Unknown instead of nothing, unlike the severity
    // lookup.
    return typeNames().valueOf(name).value_or(VekEventType::Unknown);
}

} // namespace vouchly::models
