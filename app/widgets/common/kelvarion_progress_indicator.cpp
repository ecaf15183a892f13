/*
 * Plays the animated logo in a label inside a fixed square and scales each decoded frame itself in
 * _showFrame. The movie starts on the first show, pauses when the widget is hidden and resumes on
 * the next show, so a hidden indicator advances no frames.
 */
#include "widgets/common/kelvarion_progress_indicator.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::widgets {

KelvarionProgressIndicator::KelvarionProgressIndicator(int size, QWidget* parent)
    : QWidget(parent), _size(size), _image(new QLabel(this)),
      _movie(new QMovie(QString::fromLatin1(kAnimationPath), QByteArray(), this)) {
    setObjectName(u"kelvarionProgressIndicator"_s);
    setFixedSize(size, size);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _image->setAlignment(Qt::AlignCenter);
    layout->addWidget(_image);
    // Frames are scaled here rather than by the decoder: smoothly, and sharp on high-density screens.
    connect(_movie, &QMovie::frameChanged, this, &KelvarionProgressIndicator::_showFrame);
}

void KelvarionProgressIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A paused movie resumes from the frame where it stopped. Otherwise the movie is not running
    // yet and start begins it.
    if (_movie->state() == QMovie::Paused) {
        _movie->setPaused(false);
    } else {
        _movie->start();
    }
}

void KelvarionProgressIndicator::hideEvent(QHideEvent* event) {
    _movie->setPaused(true);
    QWidget::hideEvent(event);
}

void KelvarionProgressIndicator::_showFrame() {
    const qreal ratio = devicePixelRatioF();
    // For a size of 50 at ratio 2, the frame is scaled to fit 100 x 100 with its aspect ratio
    // kept. Tagging it with ratio 2 then shows it at 50 logical pixels.
    QPixmap frame = _movie->currentPixmap().scaled(QSize(_size, _size) * ratio, Qt::KeepAspectRatio,
                                                   Qt::SmoothTransformation);
    frame.setDevicePixelRatio(ratio);
    _image->setPixmap(frame);
}

} // namespace vouchly::widgets
