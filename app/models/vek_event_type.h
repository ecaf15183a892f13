#pragma once

#include <QString>

namespace vouchly::models {

// The kind of an event. The order is relied on: lists of types follow it.
enum class VekEventType {
    Unknown,
    CounterUpdate,
    MetaDataUpdate,
    KeyAccess,
    VekDownload,
    VekHeaderDownload,
    VekCreated,
    VekRegistered,
    VekAccess,
    OwnershipChanged,
    SharedUserChanged,
    LicenseUpdated,
    LicenseSigned,
};

// The type's JSON string, which is its name ("KeyAccess").
QString vekEventTypeName(VekEventType type);
// A kind the service added after this app was built reads as Unknown.
VekEventType vekEventTypeFromName(const QString& name);

} // namespace vouchly::models
