// Draws the Kelvarion mark (frames of the animated logo) and the certified seal.
//   brand_assets <frames-folder> <badge.png> <Roboto-Bold.ttf>
// scripts/make-brand-assets turns the frames into the animated GIF.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {
const QColor kSeed(0x2d, 0x56, 0x7a);      // the brand colour
const QColor kSeedLight(0x8f, 0xb8, 0xe3); // the same hue, light enough for dark backgrounds
const QColor kSeedDeep(0x1d, 0x3e, 0x5b);  // the same hue, deeper

// Each frame is a square of this many pixels, and 24 frames step the arcs by 360/24 = 15 degrees
// each, so frame 24 would equal frame 0 and the animation loops without a jump.
constexpr int kFrameSize = 200;
constexpr int kFrames = 24;

// The three points are offsets in units of scale, so the mark's size follows scale alone; with
// scale 72 the left end sits 0.42 × 72 ≈ 30 px left of centre.
QPainterPath checkMark(QPointF centre, qreal scale) {
    QPainterPath path;
    path.moveTo(centre + QPointF(-0.42, 0.02) * scale);
    path.lineTo(centre + QPointF(-0.12, 0.32) * scale);
    path.lineTo(centre + QPointF(0.44, -0.28) * scale);
    return path;
}

// GIF keeps one bit of transparency: snap every pixel to opaque or clear. The app scales
// the frames down smoothly, which softens the edges again.
QImage withBinaryAlpha(QImage image) {
    // Threshold at 128: a pixel with alpha 127 becomes fully clear, one with alpha 128 keeps its
    // colour at alpha 255. The channels are read straight because logoFrame paints into
    // non-premultiplied ARGB32.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(line[x]);
            line[x] = pixel.alpha() < 128 ? qRgba(0, 0, 0, 0)
                                          : qRgba(pixel.red(), pixel.green(), pixel.blue(), 255);
        }
    }
    return image;
}

QImage logoFrame(int index) {
    QImage image(kFrameSize, kFrameSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kFrameSize / 2.0, kFrameSize / 2.0);

    // The disc breathes a little while the arc runs around it.
    const qreal phase = 2.0 * std::numbers::pi * index / kFrames;
    // The radius swings between 57 and 63 px over the cycle, largest at frame 6 where the phase is
    // π/2.
    const qreal radius = 60.0 + 3.0 * std::sin(phase);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSeed);
    painter.drawEllipse(centre, radius, radius);

    QPen check(Qt::white, 15.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(check);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(checkMark(centre, 72.0));

    // Radius 84 keeps the 11 px arcs clear of the disc: the arc's inner edge at 78.5 px stays
    // outside the disc's largest edge at 63 px.
    const QRectF orbit(centre.x() - 84, centre.y() - 84, 168, 168);
    // Qt arc angles are in sixteenths of a degree and run counter-clockwise, so the negative start
    // turns the arcs clockwise; frame 2 starts at -30 degrees, that is -480.
    const int start = -index * (360 / kFrames) * 16;
    painter.setPen(QPen(kSeedLight, 11.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(orbit, start, 110 * 16);
    painter.setPen(QPen(kSeed, 11.0, Qt::SolidLine, Qt::RoundCap));
    // The shorter arc starts half a turn after the longer one, so the two travel opposite each
    // other.
    painter.drawArc(orbit, start + 180 * 16, 40 * 16);
    painter.end();
    return withBinaryAlpha(image);
}

// Letters set one by one along an arc, centred on the given angle (degrees, 90 = top).
void drawTextOnArc(QPainter& painter, QPointF centre, qreal radius, qreal centreAngle, const QString& text,
                   bool alongTop) {
    // Two passes: the first measures the whole text, the second places each letter along the arc.
    const QFontMetricsF metrics(painter.font());
    const qreal spacing = 0.6 * metrics.averageCharWidth();
    qreal total = 0;
    for (const QChar letter : text) {
        total += metrics.horizontalAdvance(letter) + spacing;
    }
    // Spacing belongs only between letters, so the one added after the last letter is taken off
    // before centring.
    total -= spacing;
    // Arc length over radius gives radians, turned into degrees; 184 px of text on radius 184
    // spans about 57.3 degrees.
    const qreal totalAngle = total / radius * 180.0 / std::numbers::pi;
    // Along the top, reading order runs toward smaller angles, so the walk starts at the larger
    // end; along the bottom it starts at the smaller end and climbs.
    qreal angle = alongTop ? centreAngle + totalAngle / 2.0 : centreAngle - totalAngle / 2.0;
    for (const QChar letter : text) {
        const qreal advance = metrics.horizontalAdvance(letter);
        const qreal letterAngle = (advance / 2.0) / radius * 180.0 / std::numbers::pi;
        const qreal middle = alongTop ? angle - letterAngle : angle + letterAngle;
        const qreal radians = middle * std::numbers::pi / 180.0;
        painter.save();
        // The y term is subtracted because screen y grows downward while angles grow
        // counter-clockwise with 90 at the top.
        painter.translate(centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians));
        // At the top centre (90) the rotation is 0 and at the bottom centre (270) it is -360, so
        // both middle letters stand upright and the rest tilt along the tangent.
        painter.rotate(alongTop ? 90.0 - middle : -90.0 - middle);
        const qreal baseline = alongTop ? metrics.capHeight() / 2.0 : metrics.capHeight() / 2.0;
        // Starting half an advance to the left puts the letter's middle on the arc point.
        painter.drawText(QPointF(-advance / 2.0, baseline), QString(letter));
        painter.restore();
        const qreal step = (advance + spacing) / radius * 180.0 / std::numbers::pi;
        angle += alongTop ? -step : step;
    }
}

QImage certifiedBadge(const QString& fontFamily) {
    constexpr int size = 512;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPointF centre(size / 2.0, size / 2.0);

    // Scalloped rim.
    QPainterPath rim;
    constexpr int scallops = 36;
    // 361 points, one per degree, with the radius moving between 236 and 252 to give 36 bumps; the
    // last point repeats the first.
    for (int i = 0; i <= 360; ++i) {
        const qreal radians = i * std::numbers::pi / 180.0;
        const qreal r = 244.0 + 8.0 * std::cos(scallops * radians);
        const QPointF point(centre.x() + r * std::cos(radians), centre.y() + r * std::sin(radians));
        i == 0 ? rim.moveTo(point) : rim.lineTo(point);
    }
    rim.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSeed);
    painter.drawPath(rim);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 230), 4.0));
    painter.drawEllipse(centre, 218.0, 218.0);
    painter.setPen(QPen(QColor(255, 255, 255, 230), 2.0));
    painter.drawEllipse(centre, 150.0, 150.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kSeedDeep);
    painter.drawEllipse(centre, 146.0, 146.0);

    painter.setPen(QPen(Qt::white, 30.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(checkMark(centre + QPointF(0, 4), 170.0));

    QFont font(fontFamily);
    font.setPixelSize(38);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Both texts sit on radius 184, between the rings at 150 and 218; the longer bottom line uses
    // a smaller size.
    drawTextOnArc(painter, centre, 184.0, 90.0, QStringLiteral("CERTIFIED"), true);
    font.setPixelSize(26);
    painter.setFont(font);
    drawTextOnArc(painter, centre, 184.0, 270.0, QStringLiteral("KELVARION VOUCHLY+"), false);

    // Two small stars between the words.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Angles 180 and 0 are the left and right ends of the text circle, the gaps between the two
    // words.
    for (const qreal angle : {180.0, 0.0}) {
        const qreal radians = angle * std::numbers::pi / 180.0;
        painter.drawEllipse(
            QPointF(centre.x() + 184.0 * std::cos(radians), centre.y() - 184.0 * std::sin(radians)), 7.0,
            7.0);
    }
    painter.end();
    return image;
}
} // namespace

// Exit code 2 means wrong argument count, 1 means the font failed to load or a save failed; frame
// saving stops at the first failure and the badge is then not drawn.
int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        qCritical("usage: brand_assets <frames-folder> <badge.png> <Roboto-Bold.ttf>");
        return 2;
    }
    const int fontId = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[3]));
    if (fontId < 0) {
        qCritical("cannot load the font");
        return 1;
    }
    // If the font registers no family, value(0) yields an empty name.
    const QString family = QFontDatabase::applicationFontFamilies(fontId).value(0);
    const QString frames = QString::fromLocal8Bit(argv[1]);
    // Frames are named frame_00 to frame_23, zero-padded to two digits so they sort in playing
    // order.
    for (int index = 0; index < kFrames; ++index) {
        if (!logoFrame(index).save(frames +
                                   QStringLiteral("/frame_%1.png").arg(index, 2, 10, QLatin1Char('0')))) {
            return 1;
        }
    }
    return certifiedBadge(family).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
