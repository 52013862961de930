/*
 * Builds the About box from an AboutBox: its title, its lines joined by newlines and its button
 * text. A small and a large painted model picture go beside them in a fixed-size grid on a black
 * palette.
 */
#include "app/FrmAbout.h"

#include "app/AppIcon.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace vexlor::gui {

FrmAbout::FrmAbout(const AboutBox& box, QWidget* parent) : QWidget(parent) {
    setObjectName("frmAbout");
    // Its own small window without a close box; the main window stays usable beside it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromStdString(box.title));
    setWindowIcon(AppIcon());
    setAutoFillBackground(true);
    // Button and ButtonText are set as well, so the one button also shows white on black.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Button, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::white);
    setPalette(palette);

    auto* icon = new QLabel(this);
    icon->setPixmap(ModelPicture(32));
    auto* picture = new QLabel(this);
    picture->setPixmap(ModelPicture(120));
    QStringList lines;
    for (const std::string& line : box.lines) lines << QString::fromStdString(line);
    auto* text = new QLabel(lines.join('\n'), this);
    text->setObjectName("lblAbout");
    text->setWordWrap(true);
    // With word wrap on, the fixed width makes long lines break instead of widening the box.
    text->setFixedWidth(260);
    auto* okay = new QPushButton(QString::fromStdString(box.okButton), this);
    okay->setObjectName("cmdOkay");
    okay->setDefault(true);
    connect(okay, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(text, 0, 1, Qt::AlignTop);
    layout->addWidget(picture, 0, 2);
    layout->addWidget(okay, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Closing through the button then also deletes the widget, so each box shown is freed when it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);

    // The size must be final before centring, since the move uses the centre of rect().
    adjustSize();
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

}  // namespace vexlor::gui
