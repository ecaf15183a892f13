#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

namespace vouchly::intl {

// One language's catalogue: from a key (with its English source text) to the text in
// that language. English is the source texts themselves; Spanish and Hungarian come from
// the translations compiled into the resources. Built once, on first use.
class MessageLookup {
public:
    // The catalogue with exactly this name ("en", "es", "hu"), or nullptr when there is none.
    static const MessageLookup* find(const QString& name);

    // The text for the key, or a null QString when this catalogue has no entry for it.
    QString lookup(const char* key, const char* englishText) const;

private:
    explicit MessageLookup(std::unique_ptr<QTranslator> translator);

    std::unique_ptr<QTranslator> _translator; // none for English
};

} // namespace vouchly::intl
