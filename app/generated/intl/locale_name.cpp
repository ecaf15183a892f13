/*
 * Normalises locale names to language_COUNTRY form by splitting on "-" or "_", case-folding each
 * part and mapping retired codes through fixed tables.
 */
#include "generated/intl/locale_name.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace vouchly::intl {

namespace {
QString replaceDeprecatedLanguage(const QString& language) {
    static const QHash<QString, QString> replacements{
        {u"iw"_s, u"he"_s}, {u"in"_s, u"id"_s}, {u"ji"_s, u"yi"_s}, {u"jw"_s, u"jv"_s}, {u"mo"_s, u"ro"_s}};
    // Codes absent from the table come back unchanged.
    return replacements.value(language, language);
}

QString replaceDeprecatedCountry(const QString& country) {
    static const QHash<QString, QString> replacements{{u"BU"_s, u"MM"_s}, {u"DD"_s, u"DE"_s},
                                                      {u"FX"_s, u"FR"_s}, {u"TP"_s, u"TL"_s},
                                                      {u"YD"_s, u"YE"_s}, {u"ZR"_s, u"CD"_s}};
    return replacements.value(country, country);
}
} // namespace

QString canonicalLocaleName(const QString& localeName) {
    QString normalised = localeName.trimmed();
    normalised.replace(u'-', u'_');
    // For " iw-il-x " the steps give "iw_il_x", then parts iw, il and x, then "he_IL"; parts past
    // the second are ignored.
    const QStringList parts = normalised.split(u'_');
    const QString language = replaceDeprecatedLanguage(parts.value(0).toLower());
    const QString country = replaceDeprecatedCountry(parts.value(1).toUpper());
    return country.isEmpty() ? language : language + u'_' + country;
}

QString languagePart(const QString& canonicalName) {
    // The text up to the first "_", or the whole name when there is none.
    return canonicalName.section(u'_', 0, 0);
}

} // namespace vouchly::intl
