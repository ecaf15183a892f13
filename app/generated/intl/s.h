#pragma once

#include <QString>

#include <vector>

namespace vouchly::intl {

// A key of the catalogue with its English text.
struct CatalogueMessage {
    const char* key;
    const char* englishText;
};

// The localised texts: one getter per key, each returning the text of the current locale
// (the one last loaded with S::load, process-wide), or the English text when that
// locale's catalogue has no entry for the key. The keys and English texts are listed in
// s_messages.inc.
//
//     label->setText(intl::S::of().labelCancel());
//
// Views re-read their texts on QEvent::LanguageChange, which the root view sends after
// loading another locale.
class S {
public:
    // The accessor for the current locale.
    static S of() { return S(); }
    // Makes the catalogue of the locale current ("en", "es_AR", "hu-HU"; the country only
    // counts when a catalogue carries it) and returns the accessor. A locale without a
    // catalogue is loaded too: every getter then gives the English text.
    static S load(const QString& localeName);
    // The canonical name of the locale last loaded ("en" before any load).
    static QString currentLocaleName();

#define VOUCHLY_S_MESSAGE(key, text) QString key() const;
#include "generated/intl/s_messages.inc"
#undef VOUCHLY_S_MESSAGE

    // "Events for " followed by the event type.
    QString labelEventsForType(const QString& type) const;
    // "Showing events up to: " followed by the date.
    QString showingEventsUpTo(const QString& value) const;

    // Every key with a fixed text, in catalogue order.
    static const std::vector<CatalogueMessage>& messages();

    // The text of any key listed by messages() in the current locale.
    static QString text(const CatalogueMessage& message);

private:
    S() = default;
};

} // namespace vouchly::intl
