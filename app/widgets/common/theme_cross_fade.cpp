/*
 * Covers a widget with a child that paints a grab of its current look, runs the caller's change
 * underneath, then animates that picture's opacity from 1 to 0 and deletes it. The cover ignores
 * the mouse, so input keeps reaching the live widget during the fade.
 */
#include "widgets/common/theme_cross_fade.h"

#include <QPainter>
#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace vouchly::widgets {

namespace {
// The old picture on top of the widget, growing transparent.
class FadingSnapshot : public QWidget {
public:
    FadingSnapshot(QWidget* over, QPixmap picture) : QWidget(over), _picture(std::move(picture)) {
        setObjectName(u"themeCrossFade"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(over->rect());
    }
    void setOpacity(qreal opacity) {
        _opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setOpacity(_opacity);
        painter.drawPixmap(0, 0, _picture);
    }

private:
    QPixmap _picture;
    qreal _opacity = 1.0;
};
} // namespace

void crossFade(QWidget* widget, const std::function<void()>& change, int durationMs) {
    // A hidden widget has nothing on screen to fade from, and a zero or negative time means no
    // fade, so the change is applied at once.
    if (!widget->isVisible() || durationMs <= 0) {
        change();
        return;
    }
    // The grab must be taken before change() so the picture holds the old look; raise() puts the
    // cover above the widget's other children.
    auto* snapshot = new FadingSnapshot(widget, widget->grab());
    snapshot->show();
    snapshot->raise();
    change();

    // Parented to the snapshot, so the deleteLater on finished removes the animation along with
    // it.
    auto* fade = new QVariantAnimation(snapshot);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setDuration(durationMs);
    fade->setEasingCurve(QEasingCurve::Linear);
    QObject::connect(fade, &QVariantAnimation::valueChanged, snapshot,
                     [snapshot](const QVariant& value) { snapshot->setOpacity(value.toReal()); });
    QObject::connect(fade, &QVariantAnimation::finished, snapshot, &QObject::deleteLater);
    fade->start();
}

} // namespace vouchly::widgets
