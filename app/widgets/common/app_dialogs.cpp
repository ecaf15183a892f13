/*
 * Builds the app's modal dialogs on one class, AppDialog: a frameless, translucent QDialog
 * parented to its context's top window and painted as a rounded card. The card holds a title, the
 * content and a row of buttons, each of which closes the dialog with a fixed result. present()
 * dims the window with a Scrim child and centres the card over it, and done() removes the scrim
 * again. presentUntilClosed() awaits finished and then deletes the dialog. The show helpers wrap
 * plain strings with dialogText and size the dialog from the window.
 */
#include "widgets/common/app_dialogs.h"

#include "widgets/common/app_theme.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <qcorosignal.h>

using namespace Qt::StringLiterals;

namespace vouchly::widgets {

namespace {
constexpr int kCornerRadius = 28;
constexpr int kPadding = 24;
constexpr qreal kTitlePixelSize = 16.0;
constexpr qreal kScrimOpacity = 0.32;

// Without a context the size comes from the primary screen's available area, or is 1280 x 800 when
// no screen exists.
QSize windowSizeOf(QWidget* context) {
    if (context) {
        return context->window()->size();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() : QSize(1280, 800);
}

// Dims the window under a dialog; follows the window's size while the dialog is open.
class Scrim : public QWidget {
public:
    explicit Scrim(QWidget* window) : QWidget(window) {
        setObjectName(u"dialogScrim"_s);
        // The filter on the window lets the scrim follow each resize; raise puts it above the
        // window's other children.
        window->installEventFilter(this);
        setGeometry(window->rect());
        raise();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        }
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent*) override {
        QColor scrim = currentColorScheme().scrim;
        scrim.setAlphaF(float(kScrimOpacity));
        QPainter(this).fillRect(rect(), scrim);
    }
    // Swallows clicks: the window under a dialog is not reachable, and a click on the
    // dimmed area does not close the dialog either.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

bool isText(QWidget* content) {
    // dialogText() marks its scroll area with the dialogText property, so strings passed to the
    // show helpers count as text, as does a bare QLabel.
    return qobject_cast<QLabel*>(content) || content->property("dialogText").toBool();
}

AppDialog* confirmationDialog(QWidget* context, QWidget* content, const QString& title,
                              const QString& confirmLabel, const QString& cancelLabel) {
    // Confirmation dialogs always get the text size, whatever the content.
    auto* dialog = new AppDialog(context, title, content, textDialogSize(windowSizeOf(context)));
    dialog->setObjectName(u"confirmationDialog"_s);
    dialog->addButton(confirmLabel, QDialog::Accepted, AppDialog::ButtonKind::Text,
                      u"confirmationDialogConfirm"_s);
    dialog->addButton(cancelLabel, QDialog::Rejected, AppDialog::ButtonKind::Text,
                      u"confirmationDialogCancel"_s);
    return dialog;
}

AppDialog* okDialog(QWidget* context, QWidget* content, const QString& title, const QString& buttonLabel) {
    const QSize window = windowSizeOf(context);
    auto* dialog = new AppDialog(context, title, content,
                                 isText(content) ? textDialogSize(window) : pageDialogSize(window));
    dialog->setObjectName(u"okDialog"_s);
    dialog->addButton(buttonLabel, QDialog::Accepted, AppDialog::ButtonKind::FilledSecondary,
                      u"okDialogButton"_s);
    return dialog;
}
} // namespace

QSize textDialogSize(const QSize& window) {
    // Example: a 1920 x 1080 window gives min(800, 960) x min(600, 324) = 800 x 324; a 1000 x 700
    // window gives 500 x 210.
    return {std::min(800, qRound(window.width() * 0.5)), std::min(600, qRound(window.height() * 0.3))};
}

QSize pageDialogSize(const QSize& window) {
    // Example: a 1920 x 1080 window gives 1536 x 648.
    return {qRound(window.width() * 0.8), qRound(window.height() * 0.6)};
}

// With a null context the dialog has no parent, so present() shows it without a scrim and without
// centring. The translucent background keeps the corners outside the painted card transparent.
AppDialog::AppDialog(QWidget* context, const QString& title, QWidget* content, const QSize& size)
    : QDialog(context ? context->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      _title(new QLabel(title, this)), _buttons(new QHBoxLayout) {
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(title);
    setFixedSize(size);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding - 4);
    layout->setSpacing(16);

    _title->setObjectName(u"dialogTitle"_s);
    _title->setTextFormat(Qt::PlainText);
    _title->setWordWrap(true);
    _title->setFont(appFont(kTitlePixelSize, QFont::Bold));
    layout->addWidget(_title);

    // The content becomes a child of the dialog and is deleted with it; stretch 1 gives it all the
    // height that the title and the buttons leave.
    content->setParent(this);
    layout->addWidget(content, 1);

    _buttons->setSpacing(8);
    // The leading stretch pushes the buttons to the right, in the order they are added.
    _buttons->addStretch();
    layout->addLayout(_buttons);
}

AppDialog::~AppDialog() {
    _removeScrim();
}

QPushButton* AppDialog::addButton(const QString& text, int result, ButtonKind kind,
                                  const QString& objectName) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    // Without auto-default, a focused button does not become the default one that Enter presses.
    button->setAutoDefault(false);
    if (kind == ButtonKind::Text) {
        // Text buttons are flat and pick up the stylesheet's :flat rules. Other kinds set variant
        // to "secondary", which the app stylesheet colours with the secondary scheme colours.
        button->setFlat(true);
    } else {
        button->setProperty("variant", u"secondary"_s);
    }
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    _buttons->addWidget(button);
    return button;
}

void AppDialog::present() {
    if (QWidget* window = parentWidget()) {
        _scrim = new Scrim(window);
        const QPoint centre = window->mapToGlobal(window->rect().center());
        // Example: a window whose centre maps to (960, 540) and an 800 x 324 dialog give the
        // top-left corner (560, 378).
        move(centre - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
}

QCoro::Task<int> AppDialog::presentUntilClosed() {
    present();
    // The dialog goes only after the answer has been read: QCoro delivers the signal
    // through a queued call that a deleted dialog would never receive.
    const int result = co_await qCoro(this, &QDialog::finished);
    deleteLater();
    co_return result;
}

void AppDialog::reject() {
    // Escape and the window system's close end up here.
    if (_closableByEscape) {
        QDialog::reject();
    }
}

void AppDialog::done(int result) {
    _removeScrim();
    QDialog::done(result);
}

void AppDialog::_removeScrim() {
    // The QPointer turns null once the scrim is deleted, whether by an earlier call or together
    // with its window, so the destructor's call after done() does nothing.
    if (_scrim) {
        delete _scrim.data();
    }
}

void AppDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme& colors = currentColorScheme();
    painter.setPen(QPen(colors.outlineVariant, 1.0));
    painter.setBrush(colors.surfaceContainerHigh);
    // Shrinking the rect by half a pixel keeps the 1 px outline on pixel centres inside the
    // widget, so the edge is not clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
}

QWidget* dialogText(const QString& text) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"dialogContent"_s);
    scroll->setProperty("dialogText", true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A resizable widget keeps the page as wide as the viewport, and with the horizontal bar off,
    // long lines wrap instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text, page);
    label->setObjectName(u"dialogText"_s);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The stretches above and below centre the label vertically while it fits; a taller text makes
    // the page grow and the area scroll.
    layout->addStretch();
    layout->addWidget(label);
    layout->addStretch();
    scroll->setWidget(page);
    page->setAutoFillBackground(false); // setWidget turned it on
    return scroll;
}

QCoro::Task<bool> showConfirmationDialog(QWidget* context, QString content, QString title,
                                         QString confirmLabel, QString cancelLabel) {
    co_return co_await showConfirmationDialog(context, dialogText(content), std::move(title),
                                              std::move(confirmLabel), std::move(cancelLabel));
}

QCoro::Task<bool> showConfirmationDialog(QWidget* context, QWidget* content, QString title,
                                         QString confirmLabel, QString cancelLabel) {
    AppDialog* dialog = confirmationDialog(context, content, title, confirmLabel, cancelLabel);
    // Only the confirm button closes with Accepted, so cancel, or Escape once made closable, gives
    // false.
    co_return co_await dialog->presentUntilClosed() == QDialog::Accepted;
}

QCoro::Task<> showOkDialog(QWidget* context, QString content, QString title, QString buttonLabel) {
    co_await showOkDialog(context, dialogText(content), std::move(title), std::move(buttonLabel));
}

QCoro::Task<> showOkDialog(QWidget* context, QWidget* content, QString title, QString buttonLabel) {
    co_await okDialog(context, content, title, buttonLabel)->presentUntilClosed();
}

} // namespace vouchly::widgets
