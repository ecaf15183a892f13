/*
 * Derives the app's colours from one seed colour and pushes them into the whole application: the
 * Fusion style, the bundled Roboto font, a QPalette and a stylesheet whose @-names are filled in
 * from the current ColorScheme. applyAppTheme() replaces the scheme held in appliedScheme() before
 * building the palette and stylesheet from it. currentColorScheme() hands out that same object, so
 * self-painting widgets such as the dialogs read the colours of the last applied theme. appFont()
 * turns a pixel size into a point-sized Roboto font.
 */
#include "widgets/common/app_theme.h"

#include "services/theme_service.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace vouchly::widgets {

namespace {
constexpr qreal kBodyPixelSize = 14.0;

ColorScheme& appliedScheme() {
    // Built on first use from the seed in light mode, so currentColorScheme() has colours even
    // before applyAppTheme() runs. Later calls assign to this same object.
    static ColorScheme scheme = ColorScheme::fromSeed(services::ThemeService::seedColr(), false);
    return scheme;
}

// Roboto ships inside the library (copied in at build time), so text looks the same on
// every machine, headless test runs included.
void registerFontsOnce() {
    // The static's initialiser runs once per process, so repeated theme switches do not register
    // the fonts again.
    static const bool registered = [] {
        QDirIterator fonts(u":/fonts"_s, {u"*.ttf"_s}, QDir::Files);
        while (fonts.hasNext()) {
            QFontDatabase::addApplicationFont(fonts.next());
        }
        return true;
    }();
    Q_UNUSED(registered);
}

QColor withAlpha(QColor color, qreal alpha) {
    // Works on the copy taken by value; the caller's colour is unchanged.
    color.setAlphaF(float(alpha));
    return color;
}

QString css(const QColor& color) {
    // Each channel, alpha included, is written as an integer from 0 to 255.
    return u"rgba(%1, %2, %3, %4)"_s.arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

// A colour with a translucent layer of another on top (hover and pressed states).
QColor overlaid(const QColor& base, const QColor& layer, qreal opacity) {
    // This is a linear blend per channel, base + (layer - base) * opacity. For example, a red of
    // 0.4 under a white layer at 0.08 becomes 0.4 + 0.6 * 0.08 = 0.448. The result is opaque,
    // whatever the alpha of either colour.
    return QColor::fromRgbF(float(base.redF() + (layer.redF() - base.redF()) * opacity),
                            float(base.greenF() + (layer.greenF() - base.greenF()) * opacity),
                            float(base.blueF() + (layer.blueF() - base.blueF()) * opacity));
}

QPalette paletteFor(const ColorScheme& c) {
    QPalette palette;
    palette.setColor(QPalette::Window, c.surface);
    palette.setColor(QPalette::WindowText, c.onSurface);
    palette.setColor(QPalette::Base, c.surface);
    palette.setColor(QPalette::AlternateBase, c.surfaceContainer);
    palette.setColor(QPalette::Text, c.onSurface);
    palette.setColor(QPalette::Button, c.surfaceContainerHigh);
    palette.setColor(QPalette::ButtonText, c.onSurface);
    palette.setColor(QPalette::BrightText, c.error);
    palette.setColor(QPalette::Highlight, c.primary);
    palette.setColor(QPalette::HighlightedText, c.onPrimary);
    palette.setColor(QPalette::Link, c.primary);
    palette.setColor(QPalette::LinkVisited, c.primary);
    palette.setColor(QPalette::ToolTipBase, c.inverseSurface);
    palette.setColor(QPalette::ToolTipText, c.onInverseSurface);
    palette.setColor(QPalette::PlaceholderText, c.onSurfaceVariant);
    palette.setColor(QPalette::Light, c.surfaceContainerLowest);
    palette.setColor(QPalette::Midlight, c.surfaceContainerHighest);
    palette.setColor(QPalette::Mid, c.outlineVariant);
    palette.setColor(QPalette::Dark, c.outline);
    palette.setColor(QPalette::Shadow, c.shadow);
    // Disabled text roles use onSurface at 38 % and the disabled highlight uses it at 12 %, the
    // same ratios as @disabledText and @disabledFill in the stylesheet.
    const QColor disabled = withAlpha(c.onSurface, 0.38);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabled);
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, withAlpha(c.onSurface, 0.12));
    return palette;
}

QString styleSheetFor(const ColorScheme& c) {
    const QColor disabledText = withAlpha(c.onSurface, 0.38);
    const QColor disabledFill = withAlpha(c.onSurface, 0.12);
    // Buttons default to the primary colours. A variant property of "secondary" or "outlined", or
    // a flat button, selects another rule; AppDialog::addButton uses flat and "secondary".
    QString sheet = uR"(
QPushButton {
    background-color: @primary; color: @onPrimary; border: none; border-radius: 15px;
    min-height: 40px; padding: 0px 16px; font-weight: 500;
}
QPushButton[flat="false"] { min-width: 118px; }
QPushButton:hover { background-color: @primaryHover; }
QPushButton:pressed { background-color: @primaryPressed; }
QPushButton[variant="secondary"] { background-color: @secondary; color: @onSecondary; }
QPushButton[variant="secondary"]:hover { background-color: @secondaryHover; }
QPushButton[variant="secondary"]:pressed { background-color: @secondaryPressed; }
QPushButton[variant="outlined"] { background-color: transparent; color: @primary; border: 1px solid @outline; }
QPushButton[variant="outlined"]:hover, QPushButton:flat:hover { background-color: @primaryLayer; }
QPushButton:flat {
    background-color: transparent; color: @primary; border: none; border-radius: 20px;
    min-width: 40px; padding: 0px 12px;
}
QPushButton:flat:pressed { background-color: @primaryLayerPressed; }
QPushButton:disabled { background-color: @disabledFill; color: @disabledText; }
QPushButton:flat:disabled { background-color: transparent; }
QLineEdit, QTextEdit, QPlainTextEdit, QAbstractSpinBox, QDateTimeEdit {
    background-color: transparent; color: @onSurface; border: 1px solid @outline; border-radius: 12px;
    padding: 8px 12px; selection-background-color: @primary; selection-color: @onPrimary;
}
QLineEdit { min-height: 22px; }
QLineEdit:hover, QTextEdit:hover, QPlainTextEdit:hover, QAbstractSpinBox:hover { border-color: @onSurface; }
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QAbstractSpinBox:focus {
    border: 2px solid @primary; padding: 7px 11px;
}
QLineEdit:disabled, QTextEdit:disabled, QPlainTextEdit:disabled, QAbstractSpinBox:disabled {
    color: @disabledText; border-color: @disabledFill;
}
QToolButton { background-color: transparent; border: none; border-radius: 20px; padding: 4px; color: @onSurfaceVariant; }
QToolButton:hover { background-color: @surfaceLayer; }
QToolButton:pressed { background-color: @surfaceLayerPressed; }
QToolButton::menu-indicator { image: none; width: 0px; }
QToolTip {
    background-color: @inverseSurface; color: @onInverseSurface; border: none; border-radius: 4px; padding: 4px 8px;
}
QScrollBar:vertical { background: transparent; width: 10px; margin: 0px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0px; }
QScrollBar::handle { background: @scrollHandle; border-radius: 3px; margin: 2px; }
QScrollBar::handle:hover { background: @onSurfaceVariant; }
QScrollBar::handle:vertical { min-height: 32px; }
QScrollBar::handle:horizontal { min-width: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QMenu { background-color: @surfaceContainer; color: @onSurface; border: 1px solid @outlineVariant; padding: 8px 0px; }
QMenu::item { padding: 10px 24px 10px 16px; min-width: 112px; }
QMenu::item:selected { background-color: @surfaceLayer; }
QMenu::separator { height: 1px; background: @outlineVariant; margin: 8px 0px; }
)"_s;
    // Hover and pressed fills are the base colour with 8 % and 12 % of its on-colour blended in.
    // The layer names are translucent primary or onSurface.
    const std::initializer_list<std::pair<QString, QColor>> colors{
        {u"@primaryHover"_s, overlaid(c.primary, c.onPrimary, 0.08)},
        {u"@primaryPressed"_s, overlaid(c.primary, c.onPrimary, 0.12)},
        {u"@primaryLayerPressed"_s, withAlpha(c.primary, 0.12)},
        {u"@primaryLayer"_s, withAlpha(c.primary, 0.08)},
        {u"@primary"_s, c.primary},
        {u"@onPrimary"_s, c.onPrimary},
        {u"@secondaryHover"_s, overlaid(c.secondary, c.onSecondary, 0.08)},
        {u"@secondaryPressed"_s, overlaid(c.secondary, c.onSecondary, 0.12)},
        {u"@secondary"_s, c.secondary},
        {u"@onSecondary"_s, c.onSecondary},
        {u"@surfaceLayerPressed"_s, withAlpha(c.onSurface, 0.12)},
        {u"@surfaceLayer"_s, withAlpha(c.onSurface, 0.08)},
        {u"@scrollHandle"_s, withAlpha(c.onSurfaceVariant, 0.45)},
        {u"@onSurfaceVariant"_s, c.onSurfaceVariant},
        {u"@onSurface"_s, c.onSurface},
        {u"@surfaceContainer"_s, c.surfaceContainer},
        {u"@outlineVariant"_s, c.outlineVariant},
        {u"@outline"_s, c.outline},
        {u"@inverseSurface"_s, c.inverseSurface},
        {u"@onInverseSurface"_s, c.onInverseSurface},
        {u"@disabledFill"_s, disabledFill},
        {u"@disabledText"_s, disabledText},
    };
    // Longer names first, so "@primaryHover" is not read as "@primary" + "Hover".
    for (const auto& [name, color] : colors) {
        // QString::replace changes every occurrence, so each name may appear any number of times
        // in the sheet.
        sheet.replace(name, css(color));
    }
    return sheet;
}
} // namespace

void applyAppTheme(bool dark) {
    registerFontsOnce();
    // Fusion is set only when another style is active, so repeated calls keep the current style
    // object. If the factory returns null, the current style stays.
    if (QApplication::style()->name() != u"fusion") {
        if (QStyle* fusion = QStyleFactory::create(u"Fusion"_s)) {
            QApplication::setStyle(fusion);
        }
    }
    // The scheme is replaced first, because the palette and the sheet below are both built from
    // it.
    appliedScheme() = ColorScheme::fromSeed(services::ThemeService::seedColr(), dark);
    QApplication::setFont(appFont(kBodyPixelSize));
    QApplication::setPalette(paletteFor(appliedScheme()));
    qApp->setStyleSheet(styleSheetFor(appliedScheme()));
}

const ColorScheme& currentColorScheme() {
    return appliedScheme();
}

QFont appFont(qreal pixelSize, QFont::Weight weight) {
    // A point size rather than a pixel size, so code that scales fonts by their point
    // size keeps working; converted with the screen's logical resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 96 dots per inch is assumed.
    const qreal dotsPerInch = screen ? screen->logicalDotsPerInchY() : 96.0;
    QFont font(u"Roboto"_s);
    // Example: 14 px at 96 dpi gives 14 * 72 / 96 = 10.5 pt; at 144 dpi the same 14 px become 7
    // pt.
    font.setPointSizeF(pixelSize * 72.0 / dotsPerInch);
    font.setWeight(weight);
    return font;
}

} // namespace vouchly::widgets
