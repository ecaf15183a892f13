#pragma once

#include <QString>

namespace vouchly::intl {

// The canonical name of a locale: language in lower case, then, when there is a
// country, "_" and the country in upper case ("es-ar" -> "es_AR", "EN" -> "en").
// Deprecated language and country codes are replaced by their current ones
// ("iw" -> "he", "DD" -> "DE"); anything after the country (script, variant) is dropped.
QString canonicalLocaleName(const QString& localeName);

// The language of a canonical locale name ("es_AR" -> "es").
QString languagePart(const QString& canonicalName);

} // namespace vouchly::intl
