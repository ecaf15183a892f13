/*
 * Builds the accessibility tool button and its menu of colour-blind modes. The icon is an SVG
 * painted in the current scheme's onSurfaceVariant colour, and it is redrawn whenever a palette or
 * style change arrives. Each click builds a fresh menu from the fixed mode table. Each menu action
 * passes the mode's fixed value, never its translated label, to the callback. The tooltip is set
 * again on every language change.
 */
#include "widgets/common/color_blind_mode_selector.h"

#include "generated/intl/s.h"
#include "widgets/common/app_theme.h"

#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace vouchly::widgets {

namespace {
constexpr int kIconSize = 40;

// Pairs the value handed to the callback with a pointer to the S member that returns its label.
// The label is then read in the current language each time the menu is built.
struct Mode {
    QString value;
    QString (intl::S::*label)() const;
};

const std::vector<Mode>& modes() {
    static const std::vector<Mode> all{
        {u"Default"_s, &intl::S::labelDefault},
        {u"Deuteranopia"_s, &intl::S::labelDeuteranopia},
        {u"Protanopia"_s, &intl::S::labelProtanopia},
        {u"Tritanopia"_s, &intl::S::labelTritanopia},
    };
    return all;
}

// The accessibility figure in the theme's icon colour.
QIcon accessibilityIcon(const QColor& color, qreal ratio) {
    // The pixmap is sized in device pixels and then tagged with the ratio, so the icon is 40
    // logical pixels but sharp. At ratio 2, for example, the pixmap is 80 x 80.
    QPixmap pixmap(QSize(kIconSize, kIconSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(u":/assets/accessibility.svg"_s).render(&painter, QRectF(0, 0, kIconSize, kIconSize));
    // SourceIn keeps the alpha of the rendered figure and replaces its colour, so the icon is one
    // flat colour whatever fills the SVG has.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(0, 0, kIconSize, kIconSize), color);
    painter.end();
    return QIcon(pixmap);
}
} // namespace

ColorBlindModeSelector::ColorBlindModeSelector(Callback onModeSelected, QWidget* parent)
    : QToolButton(parent), _onModeSelected(std::move(onModeSelected)) {
    setObjectName(u"colorBlindModeSelector"_s);
    setIconSize(QSize(kIconSize, kIconSize));
    setCursor(Qt::PointingHandCursor);
    setToolTip(intl::S::of().labelAccessibility());
    _refreshIcon();
    connect(this, &QToolButton::clicked, this, &ColorBlindModeSelector::_openMenu);
}

void ColorBlindModeSelector::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setToolTip(intl::S::of().labelAccessibility());
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // A theme change reaches the button as a palette or style change, so the icon picks up the
        // new scheme's colour here.
        _refreshIcon();
    }
    QToolButton::changeEvent(event);
}

void ColorBlindModeSelector::_refreshIcon() {
    setIcon(accessibilityIcon(currentColorScheme().onSurfaceVariant, devicePixelRatioF()));
}

void ColorBlindModeSelector::_openMenu() {
    // Built at each opening, so its labels are always in the current language.
    delete _menu;
    _menu = new QMenu(this);
    _menu->setObjectName(u"colorBlindModeMenu"_s);
    const intl::S s = intl::S::of();
    for (const Mode& mode : modes()) {
        QAction* action = _menu->addAction((s.*mode.label)());
        action->setObjectName(u"colorBlindMode"_s + mode.value);
        connect(action, &QAction::triggered, this, [this, value = mode.value] { _onModeSelected(value); });
    }
    // Right-aligned under the button, which usually sits at the right of a toolbar.
    _menu->popup(mapToGlobal(QPoint(width() - _menu->sizeHint().width(), height())));
}

} // namespace vouchly::widgets
