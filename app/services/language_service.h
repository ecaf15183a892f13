#pragma once

#include <QObject>
#include <QString>

namespace vouchly::services {

// The current UI language code: "en", "es" or "hu". Starts as English on every run.
class LanguageService : public QObject {
    Q_OBJECT
public:
    static const QStringList& supportedLanguages();

    QString language() const { return _language; }
    // Keeps only the language part of a locale name ("es_AR" -> "es"); anything
    // unsupported becomes English.
    void setLanguage(const QString& localeName);

Q_SIGNALS:
    void changed();

private:
    QString _language = QStringLiteral("en");
};

} // namespace vouchly::services
