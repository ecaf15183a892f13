/*
 * Shows one centred, word-wrapped announcement label filling the content area, and keeps its text
 * in the current language.
 */
#include "screens/kelvarion_ai/kelvarion_lumo_ai_content.h"

#include "generated/intl/s.h"
#include "widgets/common/app_theme.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::screens {

KelvarionLumoAIContent::KelvarionLumoAIContent(QWidget* parent)
    : QWidget(parent), _announcement(new QLabel(intl::S::of().labelLumoComingSoon(), this)) {
    setObjectName(u"kelvarionLumoAIContent"_s);
    auto* layout = new QVBoxLayout(this);
    // Wide margins keep the lines short and the text well inside the content area.
    layout->setContentsMargins(96, 48, 96, 48);
    _announcement->setObjectName(u"kelvarionLumoComingSoon"_s);
    // Plain text keeps characters in a translated string from being read as rich-text markup.
    _announcement->setTextFormat(Qt::PlainText);
    _announcement->setWordWrap(true);
    _announcement->setAlignment(Qt::AlignCenter);
    _announcement->setFont(widgets::appFont(24));
    // Vertical Expanding lets the label take the whole height, so AlignCenter also centres it
    // vertically.
    _announcement->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(_announcement);
}

void KelvarionLumoAIContent::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The text was read from the translations once, in the constructor, so a language switch
        // has to fetch it again.
        _announcement->setText(intl::S::of().labelLumoComingSoon());
    }
    QWidget::changeEvent(event);
}

} // namespace vouchly::screens
