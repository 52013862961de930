#include "app/AccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QShortcutEvent>

namespace vexlor::gui {

namespace {

// The enabled, visible button of `window` itself whose access key is `key`, or nullptr.
QAbstractButton* OwnButton(QWidget* window, const QKeySequence& key) {
    if (!window) return nullptr;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() == window && button->isVisible() && button->isEnabled() &&
            QKeySequence::mnemonic(button->text()) == key)
            return button;
    }
    return nullptr;
}

class OwnButtonsFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return QObject::eventFilter(watched, event);
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!shortcut->isAmbiguous()) return false;
        QAbstractButton* button = OwnButton(QApplication::activeWindow(), shortcut->key());
        if (!button) return false;
        button->animateClick();
        return true;
    }
};

// Lets Alt pressed and released alone select the menu bar, as on every desktop.
class AltSelectsMenuBar : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void InstallAccessKeys(QMainWindow* window, QMenuBar* bar) {
    qApp->installEventFilter(new OwnButtonsFirst(window));

    auto* style = new AltSelectsMenuBar;
    style->setParent(bar);
    bar->setStyle(style);

    // F10 does what Alt alone does: the menu bar hears a lone Alt go down and up.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, window, [window] {
        QKeyEvent down(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(window, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(window, &up);
    });
}

}  // namespace vexlor::gui
