#include "services/language_service.h"

namespace vouchly::services {

const QStringList& LanguageService::supportedLanguages() {
    static const QStringList languages{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("hu")};
    return languages;
}

void LanguageService::setLanguage(const QString& code) {
    _language = code.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
    Q_EMIT changed();
}

} // namespace vouchly::services
