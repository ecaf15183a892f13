/*
 * Turns each AppIcon into a one-colour QIcon by rendering SVG markup. shapes() gives the drawing
 * for one icon, and appIcon() wraps it in a 24-unit SVG with black round strokes. It renders that
 * at device pixel ratios 1 and 2, then repaints every drawn pixel in the requested colour. Because
 * the tint replaces whatever colour was drawn, the markup only needs to say where ink goes, not
 * which colour.
 */
#include "widgets/common/app_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace vouchly::widgets {

namespace {
// Strokes use currentColor-free markup: the whole drawing is tinted afterwards.
QString shapes(AppIcon icon) {
    // Solid parts are marked with fill='#000' because the group around them has no fill; the tint
    // later recolours them like the strokes.
    switch (icon) {
    case AppIcon::tasks:
        return u"<path d='M9 6h11M9 12h11M9 18h11'/><circle cx='4.5' cy='6' r='1.3' fill='#000'/>"
               "<circle cx='4.5' cy='12' r='1.3' fill='#000'/><circle cx='4.5' cy='18' r='1.3' fill='#000'/>"_s;
    case AppIcon::lightMode:
        return u"<circle cx='12' cy='12' r='4.5'/><path d='M12 1.5v3M12 19.5v3M1.5 12h3M19.5 12h3M4.6 4.6l2.1 2.1"
               "M17.3 17.3l2.1 2.1M4.6 19.4l2.1-2.1M17.3 6.7l2.1-2.1'/>"_s;
    case AppIcon::darkMode:
        return u"<path d='M20.5 14.5A8.5 8.5 0 1 1 9.5 3.5a7 7 0 0 0 11 11z'/>"_s;
    case AppIcon::language:
        return u"<circle cx='12' cy='12' r='9.5'/><ellipse cx='12' cy='12' rx='4' ry='9.5'/>"
               "<path d='M2.5 12h19M4 7h16M4 17h16'/>"_s;
    case AppIcon::settings:
        // A cog: eight square teeth on a ring around the axle hole.
        return u"<circle cx='12' cy='12' r='6.3'/><circle cx='12' cy='12' r='2.6'/>"
               "<path stroke-width='3.4' stroke-linecap='butt' d='M12 2.4v3.4M12 18.2v3.4M2.4 12h3.4M18.2 12h3.4"
               "M5.2 5.2l2.4 2.4M16.4 16.4l2.4 2.4M5.2 18.8l2.4-2.4M16.4 7.6l2.4-2.4'/>"_s;
    case AppIcon::user:
        return u"<circle cx='12' cy='8' r='4'/><path d='M4 21c0-4.4 3.6-7 8-7s8 2.6 8 7'/>"_s;
    case AppIcon::collapse:
        return u"<path d='M15 5l-7 7 7 7'/>"_s;
    case AppIcon::expand:
        return u"<path d='M9 5l7 7-7 7'/>"_s;
    case AppIcon::home:
        return u"<path d='M3 11l9-7.5 9 7.5M5.5 9v11.5h13V9M10 20.5v-6h4v6'/>"_s;
    case AppIcon::createVek:
        return u"<rect x='3.5' y='3.5' width='17' height='17' rx='3'/><path d='M12 8v8M8 12h8'/>"_s;
    case AppIcon::openVek:
        return u"<path d='M3 19.5V5.5h6l2 2.5h9.5v3M3 19.5l3-8h16l-3 8z'/>"_s;
    case AppIcon::vault:
        return u"<rect x='4' y='10.5' width='16' height='10.5' rx='2'/><path d='M8 10.5V7a4 4 0 0 1 8 0v3.5'/>"
               "<path d='M12 14.5v3'/>"_s;
    case AppIcon::sharedWithMe:
        return u"<circle cx='18' cy='5.5' r='2.5'/><circle cx='6' cy='12' r='2.5'/><circle cx='18' cy='18.5' r='2.5'/>"
               "<path d='M8.2 10.8l7.6-4.1M8.2 13.2l7.6 4.1'/>"_s;
    case AppIcon::assistant:
        return u"<path d='M12 3l1.9 5.6L19.5 10.5l-5.6 1.9L12 18l-1.9-5.6L4.5 10.5l5.6-1.9z'/>"
               "<path d='M19 16v5M16.5 18.5h5'/>"_s;
    case AppIcon::feedback:
        return u"<path d='M4 4.5h16v11H9l-5 4.5z'/><path d='M8.5 9.5h7M8.5 12.5h4'/>"_s;
    case AppIcon::users:
        return u"<circle cx='9' cy='8' r='3.5'/><path d='M2.5 20c0-3.8 2.9-6 6.5-6s6.5 2.2 6.5 6'/>"
               "<path d='M15.5 4.7a3.5 3.5 0 0 1 0 6.6M18 14.3c2.2.6 3.5 2.6 3.5 5.7'/>"_s;
    case AppIcon::logout:
        return u"<path d='M14 4H5v16h9M10 12h11M17 8l4 4-4 4'/>"_s;
    case AppIcon::version:
        return u"<circle cx='12' cy='12' r='9.5'/><path d='M12 10.5v6.5'/><circle cx='12' cy='7.3' r='1.1' fill='#000'/>"_s;
    case AppIcon::visibility:
        return u"<path d='M1.5 12S5.5 5 12 5s10.5 7 10.5 7-4 7-10.5 7S1.5 12 1.5 12z'/><circle cx='12' cy='12' r='3.2'/>"_s;
    // visibilityOff is the visibility drawing plus one extra line path.
    case AppIcon::visibilityOff:
        return u"<path d='M1.5 12S5.5 5 12 5s10.5 7 10.5 7-4 7-10.5 7S1.5 12 1.5 12z'/><circle cx='12' cy='12' r='3.2'/>"
               "<path d='M3 3l18 18'/>"_s;
    // star and starOutline share one outline path; only the fill differs.
    case AppIcon::star:
        return u"<path fill='#000' d='M12 2.8l2.8 5.9 6.4.8-4.7 4.4 1.2 6.4L12 17.2l-5.7 3.1 1.2-6.4-4.7-4.4 6.4-.8z'/>"_s;
    case AppIcon::starOutline:
        return u"<path d='M12 2.8l2.8 5.9 6.4.8-4.7 4.4 1.2 6.4L12 17.2l-5.7 3.1 1.2-6.4-4.7-4.4 6.4-.8z'/>"_s;
    }
    // Values outside the enum reach this return, and an empty drawing yields a fully transparent
    // icon.
    return {};
}
} // namespace

QIcon appIcon(AppIcon icon, const QColor& color, int size) {
    // Attributes inside a fragment override the group's defaults, as the thicker, butt-capped
    // stroke of the settings teeth does.
    const QString svg = u"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><g fill='none' stroke='#000' "
                        "stroke-width='1.8' stroke-linecap='round' stroke-linejoin='round'>"_s +
                        shapes(icon) + u"</g></svg>"_s;
    QIcon result;
    // Two pixmaps of the same logical size are made. For size 24 these are a 24 x 24 one and a 48
    // x 48 one whose device pixel ratio of 2 maps it back to 24 logical pixels, so QIcon can pick
    // the sharper one on dense screens.
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(size, size) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The render rect is in logical units; the pixmap's ratio scales it to physical pixels.
        QSvgRenderer(svg.toUtf8()).render(&painter, QRectF(0, 0, size, size));
        // SourceIn uses the drawing's coverage as a mask: drawn pixels take color, anti-aliased
        // edges keep their partial alpha, and empty pixels stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRectF(0, 0, size, size), color);
        // The painter must finish before the pixmap is copied into the icon.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace vouchly::widgets
