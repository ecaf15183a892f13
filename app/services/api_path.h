#pragma once

#include <QString>

namespace vouchly::services {

// One value as exactly one path segment of a request URL. Everything a segment may not
// carry as data ("/", "?", "#", "%", blanks, non-ASCII, ...) is percent-encoded, so an
// identifier can never add a segment, a query or a fragment; letters, digits, "-", ".",
// "_", "~", "@" and the sub-delimiters pass unchanged, so ordinary identifiers and e-mail
// addresses read as they are.
// The dot segments "." and ".." would climb out of the path they are put in, and no
// encoding survives URL normalisation, so they are refused with std::invalid_argument.
QString pathSegment(const QString& value);

} // namespace vouchly::services
