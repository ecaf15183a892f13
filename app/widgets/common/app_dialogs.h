#pragma once

#include <QCoroTask>
#include <QDialog>
#include <QPointer>
#include <QSize>
#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace vouchly::widgets {

// Size of a dialog showing a text: half the window's width and 30 % of its height, at
// most 800 x 600.
QSize textDialogSize(const QSize& window);
// Size of a dialog showing a whole page: 80 % of the window's width and 60 % of its
// height, with no maximum.
QSize pageDialogSize(const QSize& window);

// The app's modal dialog: a rounded card centred over the window, which is dimmed while it
// is open. Top to bottom: the title in bold, the content centred in the remaining space,
// and the buttons at the right. Only its buttons close it: not Escape, not a click
// outside, not the window system's close, unless setClosableByEscape(true).
class AppDialog : public QDialog {
    Q_OBJECT
public:
    // context: any widget of the window the dialog belongs to. Takes ownership of content.
    AppDialog(QWidget* context, const QString& title, QWidget* content, const QSize& size);
    ~AppDialog() override;

    enum class ButtonKind { Text, FilledSecondary };
    // A button that closes the dialog with the given result.
    QPushButton* addButton(const QString& text, int result, ButtonKind kind, const QString& objectName);
    void setClosableByEscape(bool closable) { _closableByEscape = closable; }

    // Shows the dialog modally, without blocking.
    void present();

    // Shows the dialog modally and completes with its result once it is closed; the
    // dialog then deletes itself.
    QCoro::Task<int> presentUntilClosed();

    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void done(int result) override;

private:
    void _removeScrim();

    QLabel* _title;
    QHBoxLayout* _buttons;
    QPointer<QWidget> _scrim;
    bool _closableByEscape = false;
};

// A plain text as dialog content: wrapped, centred, scrolling when it does not fit.
QWidget* dialogText(const QString& text);

// Asks a question; true when the confirm button closed the dialog, false for cancel.
// The content is a text.
QCoro::Task<bool> showConfirmationDialog(QWidget* context, QString content, QString title,
                                         QString confirmLabel, QString cancelLabel);
// The same with any view as content.
QCoro::Task<bool> showConfirmationDialog(QWidget* context, QWidget* content, QString title,
                                         QString confirmLabel, QString cancelLabel);

// Shows a message with one button and completes when the dialog is closed. A text
// content gets the text size; any other view (a whole page) the larger page size.
QCoro::Task<> showOkDialog(QWidget* context, QString content, QString title, QString buttonLabel);
QCoro::Task<> showOkDialog(QWidget* context, QWidget* content, QString title, QString buttonLabel);

} // namespace vouchly::widgets
