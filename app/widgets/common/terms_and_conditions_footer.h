#pragma once

#include <QLabel>

namespace vouchly::widgets {

// "By continuing, you agree to" the terms, the privacy policy "and" the user master
// licence, each a link that opens the page in the system's browser.
class TermsAndConditionsFooter : public QLabel {
    Q_OBJECT
public:
    explicit TermsAndConditionsFooter(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();
};

} // namespace vouchly::widgets
