/*
 * Shows a value as plain, unwrapped text, shortened at the front by shortened. The full text
 * becomes the tooltip only when shortening changed it.
 */
#include "widgets/common/end_ellipsis_text.h"

using namespace Qt::StringLiterals;

namespace vouchly::widgets {

EndEllipsisText::EndEllipsisText(const QString& text, QWidget* parent) : QLabel(shortened(text), parent) {
    setObjectName(u"endEllipsisText"_s);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // The shown text differs from the input only when shortened cut it.
    if (QLabel::text() != text) {
        setToolTip(text);
    }
}

QString EndEllipsisText::shortened(const QString& text) {
    // Counted in characters, not UTF-16 units, so no character is cut in half.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= kKeptCharacters) {
        return text;
    }
    // With 25 characters, mid(5) keeps the last 20, which then appear after "...".
    const QList<uint> tail = characters.mid(characters.size() - kKeptCharacters);
    return u"..."_s + QString::fromUcs4(reinterpret_cast<const char32_t*>(tail.constData()), tail.size());
}

} // namespace vouchly::widgets
