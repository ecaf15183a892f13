#include "screens/home/home_screen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vouchly::screens {

HomeScreen::HomeScreen(QWidget* parent) : QWidget(parent), _contentArea(new QWidget(this)) {
    setObjectName(QStringLiteral("homeScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* titleBar = new QLabel(QStringLiteral("Kelvarion Vouchly+"), this);
    titleBar->setObjectName(QStringLiteral("homeTitleBar"));
    titleBar->setMargin(16);
    QFont font = titleBar->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    titleBar->setFont(font);
    layout->addWidget(titleBar);

    _contentArea->setObjectName(QStringLiteral("homeContentArea"));
    auto* contentLayout = new QVBoxLayout(_contentArea);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_contentArea, 1);
}

void HomeScreen::setContent(QWidget* content) {
    if (_content) {
        _content->hide();
        _content->deleteLater();
    }
    _content = content;
    _contentArea->layout()->addWidget(content);
    content->show();
}

} // namespace vouchly::screens
