#pragma once

#include <QPointer>
#include <QWidget>

namespace vouchly::screens {

// The frame around every screen but sign-in: it stays while only its content area
// changes between frame routes.
class HomeScreen : public QWidget {
    Q_OBJECT
public:
    explicit HomeScreen(QWidget* parent = nullptr);

    // Takes ownership; the previous content is deleted.
    void setContent(QWidget* content);
    QWidget* content() const { return _content; }

private:
    QWidget* _contentArea;
    QPointer<QWidget> _content;
};

} // namespace vouchly::screens
