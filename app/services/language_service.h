#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace vouchly::services {

// The current UI language: a language code without a country. Starts as English on
// every run; nothing is stored.
class LanguageService : public QObject {
    Q_OBJECT
public:
    // The languages the app offers.
    static const QStringList& supportedLanguages();

    QString language() const { return _language; }
    // Takes the language part of the code ("es_AR" -> "es") and always notifies, even
    // when it is already current, so the UI is rebuilt either way. Codes without a
    // catalogue are kept; the UI then shows English.
    void setLanguage(const QString& code);

Q_SIGNALS:
    void changed();

private:
    QString _language = QStringLiteral("en");
};

} // namespace vouchly::services
