/*
 * Serves localised texts from a process-wide table of catalogues keyed by canonical locale name,
 * plus the name of the current locale. S::load finds a catalogue for a locale, records it and
 * makes that locale current. Every getter then goes through S::text, which asks the current
 * catalogue and falls back to the English text. The getters and the messages() list are both
 * expanded from s_messages.inc, so they carry the same keys.
 */
#include "generated/intl/s.h"

#include "generated/intl/locale_name.h"
#include "generated/intl/message_lookup.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace vouchly::intl {

namespace {
const CatalogueMessage kEventsForType{"labelEventsForType", "Events for %1"};
const CatalogueMessage kShowingEventsUpTo{"showingEventsUpTo", "Showing events up to: %1"};

struct LoadedLocales {
    QHash<QString, const MessageLookup*> catalogues; // by canonical locale name; null: none
    QString current = u"en"_s;
};

LoadedLocales& loadedLocales() {
    // Seeds "en" so the current locale has an entry before any load.
    static LoadedLocales locales{{{u"en"_s, MessageLookup::find(u"en"_s)}}};
    return locales;
}
} // namespace

S S::load(const QString& localeName) {
    const QString canonical = canonicalLocaleName(localeName);
    const MessageLookup* catalogue = MessageLookup::find(canonical);
    // A locale like "es_AR" without its own catalogue falls back to its language "es"; when that
    // is missing too, the null pointer is stored and every getter gives English.
    if (!catalogue) {
        catalogue = MessageLookup::find(languagePart(canonical));
    }
    LoadedLocales& locales = loadedLocales();
    locales.catalogues.insert(canonical, catalogue);
    locales.current = canonical;
    return S();
}

QString S::currentLocaleName() {
    return loadedLocales().current;
}

QString S::text(const CatalogueMessage& message) {
    const LoadedLocales& locales = loadedLocales();
    if (const MessageLookup* catalogue = locales.catalogues.value(locales.current)) {
        if (QString text = catalogue->lookup(message.key, message.englishText); !text.isNull()) {
            return text;
        }
    }
    return QString::fromUtf8(message.englishText);
}

#define VOUCHLY_S_MESSAGE(key, english)                                                                      \
    QString S::key() const {                                                                                 \
        return S::text({#key, english});                                                                     \
    }
#include "generated/intl/s_messages.inc"
#undef VOUCHLY_S_MESSAGE

QString S::labelEventsForType(const QString& type) const {
    return text(kEventsForType).arg(type);
}

QString S::showingEventsUpTo(const QString& value) const {
    return text(kShowingEventsUpTo).arg(value);
}

const std::vector<CatalogueMessage>& S::messages() {
    static const std::vector<CatalogueMessage> all{
#define VOUCHLY_S_MESSAGE(key, english) {#key, english},
#include "generated/intl/s_messages.inc"
#undef VOUCHLY_S_MESSAGE
    };
    return all;
}

} // namespace vouchly::intl
