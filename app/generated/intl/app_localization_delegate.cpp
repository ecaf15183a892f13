/*
 * Decides locale support from the canonical language code alone, so "ES-mx" counts as Spanish.
 */
#include "generated/intl/app_localization_delegate.h"

#include "generated/intl/locale_name.h"

using namespace Qt::StringLiterals;

namespace vouchly::intl {

bool AppLocalizationDelegate::isSupported(const QString& localeName) {
    const QString language = languagePart(canonicalLocaleName(localeName));
    return language == u"en" || language == u"es" || language == u"hu";
}

QString AppLocalizationDelegate::resolve(const QString& localeName) {
    // Returns the requested name as given, not its canonical form, so "ES-mx" stays "ES-mx".
    return isSupported(localeName) ? localeName : u"en"_s;
}

} // namespace vouchly::intl
