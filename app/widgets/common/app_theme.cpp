#include "widgets/common/app_theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace vouchly::widgets {

namespace {
QPalette paletteFor(bool dark) {
    const QColor window = dark ? QColor(0x1a, 0x1c, 0x1e) : QColor(0xf8, 0xf9, 0xfc);
    const QColor surface = dark ? QColor(0x22, 0x25, 0x28) : QColor(0xff, 0xff, 0xff);
    const QColor text = dark ? QColor(0xe2, 0xe2, 0xe6) : QColor(0x1a, 0x1c, 0x1e);
    const QColor primary = dark ? QColor(0x9f, 0xca, 0xf5) : kSeedColor;
    const QColor onPrimary = dark ? QColor(0x00, 0x32, 0x50) : QColor(Qt::white);

    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, surface);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, primary);
    palette.setColor(QPalette::HighlightedText, onPrimary);
    palette.setColor(QPalette::Link, primary);
    palette.setColor(QPalette::ToolTipBase, surface);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, text.lighter(dark ? 70 : 250));
    return palette;
}
} // namespace

void applyAppTheme(bool dark) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QApplication::setPalette(paletteFor(dark));
}

} // namespace vouchly::widgets
