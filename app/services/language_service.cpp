#include "services/language_service.h"

namespace vouchly::services {

const QStringList& LanguageService::supportedLanguages() {
    static const QStringList languages{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("hu")};
    return languages;
}

void LanguageService::setLanguage(const QString& localeName) {
    QString language = localeName.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
    if (!supportedLanguages().contains(language)) {
        language = QStringLiteral("en");
    }
    if (language == _language) {
        return;
    }
    _language = language;
    Q_EMIT changed();
}

} // namespace vouchly::services
