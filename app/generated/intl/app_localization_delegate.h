#pragma once

#include "generated/intl/s.h"

#include <QString>

namespace vouchly::intl {

// The hook through which the root view asks for the texts of a locale.
class AppLocalizationDelegate {
public:
    // Yes when the locale's language (after replacing deprecated codes) is English,
    // Spanish or Hungarian; the country does not matter.
    static bool isSupported(const QString& localeName);
    // The locale the UI shows for a requested one: the locale itself when supported,
    // else English, the first supported language.
    static QString resolve(const QString& localeName);
    // Loads the locale's catalogue at once (see S::load).
    static S load(const QString& localeName) { return S::load(localeName); }
};

} // namespace vouchly::intl
