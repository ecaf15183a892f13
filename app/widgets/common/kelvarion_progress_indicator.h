#pragma once

#include <QWidget>

class QLabel;
class QMovie;

namespace vouchly::widgets {

// The app's animated logo, shown wherever something is loading: scaled to fit a square
// box of the given side and centred in it.
class KelvarionProgressIndicator : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kAnimationPath = ":/assets/kelvarion_logo_animated.gif";

    explicit KelvarionProgressIndicator(int size = 50, QWidget* parent = nullptr);

protected:
    // The animation runs only while the indicator is on screen.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void _showFrame();

    int _size;
    QLabel* _image;
    QMovie* _movie;
};

} // namespace vouchly::widgets
