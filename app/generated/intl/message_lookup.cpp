#include "generated/intl/message_lookup.h"

#include <QHash>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vouchly::intl {

namespace {
// The context every message of the catalogue is filed under in the .ts sources.
constexpr const char* kContext = "S";

std::unique_ptr<QTranslator> loadTranslations(const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    const QString path = u":/i18n/vouchly_"_s + language + u".qm"_s;
    if (!translator->load(path)) {
        // The translations are compiled into the library; missing ones are a build fault.
        throw std::runtime_error("Missing compiled translations " + path.toStdString());
    }
    return translator;
}
} // namespace

MessageLookup::MessageLookup(std::unique_ptr<QTranslator> translator) : _translator(std::move(translator)) {}

const MessageLookup* MessageLookup::find(const QString& name) {
    static QHash<QString, std::shared_ptr<const MessageLookup>> built;
    if (const auto existing = built.constFind(name); existing != built.constEnd()) {
        return existing->get();
    }
    std::shared_ptr<const MessageLookup> catalogue;
    if (name == u"en") {
        catalogue.reset(new MessageLookup(nullptr));
    } else if (name == u"es" || name == u"hu") {
        catalogue.reset(new MessageLookup(loadTranslations(name)));
    } else {
        return nullptr;
    }
    built.insert(name, catalogue);
    return catalogue.get();
}

QString MessageLookup::lookup(const char* key, const char* englishText) const {
    if (!_translator) {
        return QString::fromUtf8(englishText);
    }
    // Null when the language has no entry; an unfinished (empty) entry counts as none.
    const QString text = _translator->translate(kContext, englishText, key);
    return text.isEmpty() ? QString() : text;
}

} // namespace vouchly::intl
